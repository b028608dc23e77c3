#pragma once

#include "kit/backend/economy_records.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

// What a coin pack and an offer have in common: an app-store product with its price and its buy button.
class ProductView : public Component {
 public:
  Handle<Button> buybutton;
  Handle<Text> price, amount;

  virtual void Set(Roz::StoreItemRef item);

 private:
  void OnEnable() override;
  static void OnBuyButtonClicked(const std::string& sku);

  Roz::StoreItemRef item_;
};

}  // namespace Vorne::Client
