#pragma once

#include "gameplay/day/item_ui.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

// One customer with their order.
class OrderUI final : public Component {
 public:
  void setPrize(int prize);
  void addItem(const std::string& item, SpriteRef sprite);
  // Each entry marks one slot of its id.
  void setReadyItems(std::vector<std::string> readyItems);
  void setReady(bool ready);
  void setImage(SpriteRef sprite);
  // The send button.
  void onClick();
  void onItemClick(const std::string& itemID);

  Handle<Image> customerImage;
  Handle<SceneObject> container;
  // Its root has an ItemUI and a Button.
  Template orderItemPref;
  Handle<Text> prizeText;
  Handle<SceneObject> sendButton;
  std::vector<Handle<ItemUI>> itemList;
  std::function<void()> onDeliverClickListener;
  std::function<void(const std::string&)> onItemClickListener;

 private:
  bool isReady = false;
};

}  // namespace Vorne::Client
