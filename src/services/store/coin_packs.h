#pragma once

#include "services/store/catalogue.h"
#include "services/store/product_view.h"

namespace Vorne::Client {

class CoinItem final : public ProductView {};

// The store page's block of coin packs, with a fixed number of slots.
class CoinPacks final : public Component {
 public:
  std::vector<Handle<CoinItem>> coinItems;

  // Slots beyond the items are hidden, and items beyond the slots are not shown.
  void Set(Catalogue::Items items);
  // Whether a slot shows a product that the app store did not know.
  bool LacksPrices() const;

 private:
  Catalogue::Items CoinsPacks;
};

}  // namespace Vorne::Client
