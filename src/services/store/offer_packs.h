#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "services/store/catalogue.h"
#include "services/store/product_view.h"

namespace Vorne::Client {

class OfferItem final : public ProductView {
 public:
  Handle<Text> title;

  void Set(Roz::StoreItemRef item) override;
};

// The store page's block of special offers. Its object's parent has the LayoutElement that makes room for it.
class OfferPacks final : public Component {
 public:
  // Of the container: what its heading takes, and the room that is left around it.
  static constexpr float kHeadingHeight = 164, kMargin = 100;

  // Builds an OfferItem.
  Template offerTemplate;
  Handle<RectTransform> container;
  // The parent of the offers.
  Handle<SceneObject> holder;

  // An offer that is already shown keeps its place, and new ones follow.
  void Populate(const Catalogue::Items& items);

 private:
  void OnEnable() override;

  // By store item id.
  std::map<std::string, Handle<OfferItem>> _currentOffers;
};

}  // namespace Vorne::Client
