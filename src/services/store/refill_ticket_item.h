#pragma once

#include "kit/backend/economy_records.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

// The store page's row that sells a refill ticket for coins.
class RefillTicketItem final : public Component {
 public:
  // Takes markup.
  Handle<Text> ticketPrice;
  Handle<Button> ticketBuyButton, ticketHelpButton;

  // Without an item the buy button is off.
  void Set(Roz::StoreItemRef item);

 private:
  void OnEnable() override;
  Task<> OnBuyTicketButtonClicked();
  void OnAskHelpButtonClicked();

  Roz::StoreItemRef StoreItem;
};

}  // namespace Vorne::Client
