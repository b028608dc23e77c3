/*
 * Sells a refill ticket for coins and points players to the teams panel for help. Set fills the
 * row and decides whether it can be tapped; a tap then checks the balance, sends one purchase
 * until it is answered and announces the outcome. A success raises WalletUpdated, on which views
 * that show the balance rely.
 */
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
#include "services/store/keyed_purchase.h"

namespace Vorne::Client {

void RefillTicketItem::OnEnable() {
  // Shows again an item given earlier; with none yet, this turns the buy button off.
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
  // A balance equal to the price is enough.
  if (game.economyNakamaSystem->Balance(Constants::WALLET_COINS) < Catalogue::CoinPrice(*StoreItem))
    co_return ShowNotice(
        {.message = "You don't have enough coins!", .size = {{1200, 600}}, .sortingOrder = 50});
  // One tap is one ticket, however often it is sent.
  std::optional<RetoldNotice> told;
  // The key is made once per tap, before the first sending, so repeats carry the same one. After
  // this wait the code uses no member of the row.
  const bool bought = co_await PurchaseUntilAnswered(
      game.economyNakamaSystem, StoreItem->Id, Catalogue::PurchaseKey(), Catalogue::kTicketId, [&told] {
        if (!told)
          told.emplace(
              Notice{.message = "Your ticket is on its way!", .size = {{1200, 600}}, .sortingOrder = 50});
      });
  if (!bought) co_return game.UISystem->ShowPopup(PopupType::ErrorPopup);
  if (told) told->Retell("Your ticket has arrived!");
  CustomEvents::Get().WalletUpdated.Raise();
  game.audioSystem->Play(SoundType::SpendCoinsSFX);
}

void RefillTicketItem::OnAskHelpButtonClicked() {
  MainMenuScreen::ScrollCurrentScreenTo(PanelType::TeamsPanel);
}

}  // namespace Vorne::Client
