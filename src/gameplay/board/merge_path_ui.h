#pragma once

#include <functional>
#include <vector>

#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

// The strip that slides in with an item's line of five levels, and offers to sell or discard the item.
class MergePathUI final : public Component {
 public:
  // How far above its place the strip waits, in canvas units.
  static constexpr float kHiddenHeight = 160;
  static constexpr int kNotForSale = -1;

  // Fills the strip and shows it. `selected` is a level, from 1. A price of 0 offers to discard.
  void set(const std::vector<SpriteRef>& ics, int selected, int price);
  void show();
  void hide();
  void Reset();
  bool isShown() const { return shown_; }
  // For both buttons.
  void setOnSellEvent(const std::function<void()>& onSell);

  Handle<RectTransform> container;
  std::vector<Handle<Image>> icons;
  Handle<Text> priceText;
  Handle<SceneObject> sellButton, discardButton;
  Handle<RectTransform> indicator;

 private:
  void Slide(float from, float to);

  bool shown_ = false;
  Tween slide_;
};

}  // namespace Vorne::Client
