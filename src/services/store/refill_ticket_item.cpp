#include "services/store/refill_ticket_item.h"

#include "frame/menu/main_menu_screen.h"
#include "frame/startup/audio_system.h"
#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/general_popup.h"
#include "frame/ui/ui_system.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/systems/custom_logger.h"
#include "services/store/catalogue.h"

namespace Vorne::Client {

void RefillTicketItem::OnEnable() {
  Set(StoreItem);
  WhileEnabled(ticketBuyButton->onClick, [this] { OnBuyTicketButtonClicked(); });
  WhileEnabled(ticketHelpButton->onClick, [this] { OnAskHelpButtonClicked(); });
}

void RefillTicketItem::Set(Roz::StoreItemRef item) {
  StoreItem = std::move(item);
  ticketBuyButton->interactable = StoreItem != nullptr;
  if (StoreItem)
    ticketPrice->SetText(fmt::format("{0}\n<size=50>each</size>", Catalogue::CoinPrice(*StoreItem)));
}

Task<> RefillTicketItem::OnBuyTicketButtonClicked() {
  const GameCoordinator& game = GameCoordinator::Instance();
  if (game.economyNakamaSystem->Balance(Constants::WALLET_COINS) < Catalogue::CoinPrice(*StoreItem))
    co_return ShowNotice(
        {.message = "You don't have enough coins!", .size = {{1200, 600}}, .sortingOrder = 50});
  try {
    co_await game.economyNakamaSystem->PurchaseStoreItemAsync(StoreItem->Id, Constants::GetStoreType(), {},
                                                              Catalogue::PurchaseKey());
  } catch (const std::exception& error) {
    game.logger->ErrorFormat("Couldn't buy a ticket, {0}", Roz::LogChannel::Inventory, Describe(error));
    // Perhaps only the reply was lost. The economy reads the wallet again, and the counters follow.
    co_return game.UISystem->ShowPopup(PopupType::ErrorPopup);
  }
  CustomEvents::Get().WalletUpdated.Raise();
  game.audioSystem->Play(SoundType::SpendCoinsSFX);
}

void RefillTicketItem::OnAskHelpButtonClicked() {
  MainMenuScreen::ScrollCurrentScreenTo(PanelType::TeamsPanel);
}

}  // namespace Vorne::Client
