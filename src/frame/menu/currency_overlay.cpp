/*
 * Shows the wallet's balances, read from the economy system through Held. Coins go through
 * coinCounter, which animates a change, while likes, stars and tickets are written straight into
 * their texts. The WalletUpdated subscription lasts only while the bar is enabled, so OnEnable
 * reads everything afresh to make up for changes it did not hear of.
 */
#include "frame/menu/currency_overlay.h"

#include "frame/menu/main_menu_screen.h"
#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/safe_area.h"
#include "kit/backend/economy_nakama_system.h"
#include "platform/ui/canvas.h"

namespace Vorne::Client {

namespace {

int64_t Held(const char* currency) {
  return GameCoordinator::Instance().economyNakamaSystem->Balance(currency);
}

}  // namespace

void CurrencyOverlay::OnEnable() {
  WhileEnabled(coinsBtn->onClick, [this] { OnCoinBtnClicked(); });
  WhileEnabled(starsBtn->onClick, [this] { OnStarsBtnClicked(); });
  WhileEnabled(likesBtn->onClick, [this] { OnLikesBtnClicked(); });
  WhileEnabled(CustomEvents::Get().WalletUpdated, [this] { OnWalletUpdated(); });
  // Show, not CountTo: a bar that has just appeared should not count on from an old number.
  coinCounter->Show(Held(Constants::WALLET_COINS));
  ShowUncountedAmounts();
}

Task<> CurrencyOverlay::CoverUnsafeStrip() {
  co_await NextFrame();
  // Only the top edge moves: a strip of 90 puts it 90 above its anchor, and the other three edges
  // stay as they were.
  bg->SetOffsets(bg->OffsetMin(),
                 {bg->OffsetMax().x, Handle(bg->Object().GetInParent<SafeArea>())->StripAbove()});
}

void CurrencyOverlay::SetCurrenciesToShow(bool coins, bool likes, bool stars, bool tickets) {
  coinsText->Object().Parent()->SetActive(coins);
  likesText->Object().Parent()->SetActive(likes);
  starsText->Object().Parent()->SetActive(stars);
  refillTickets->Object().Parent()->SetActive(tickets);
}

void CurrencyOverlay::LieBeneathPopups() { Object().Get<Canvas>()->sortingOrder = sortingOrderInMenu; }

void CurrencyOverlay::OnWalletUpdated() {
  coinCounter->CountTo(Held(Constants::WALLET_COINS));
  ShowUncountedAmounts();
}

void CurrencyOverlay::ShowUncountedAmounts() {
  likesText->SetText(std::to_string(Held(Constants::WALLET_LIKES)));
  starsText->SetText(std::to_string(Held(Constants::WALLET_STARS)));
  refillTickets->SetText(std::to_string(Held(Constants::WALLET_TICKETS)));
}

void CurrencyOverlay::OnCoinBtnClicked() { MainMenuScreen::ScrollCurrentScreenTo(PanelType::InventoryPanel); }

}  // namespace Vorne::Client
