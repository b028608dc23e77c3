#pragma once

#include "frame/menu/coin_counter.h"
#include "frame/ui/views.h"
#include "platform/ui/button.h"

namespace Vorne::Client {

// The wallet bar.
class CurrencyOverlay final : public BaseOverlay {
 public:
  Handle<Button> coinsBtn, starsBtn, likesBtn;
  // Each text's parent is its whole field.
  Handle<Text> coinsText, starsText, likesText, refillTickets;
  Handle<CoinCounter> coinCounter;
  Handle<RectTransform> bg;
  // In a day the bar lies above the popup that shows it; in the menu it belongs under whatever opens there.
  int sortingOrderInMenu = 0;

  OverlayType type() const override { return OverlayType::CurrencyOverlay; }

  void SetCurrenciesToShow(bool coins, bool likes, bool stars, bool tickets);
  void LieBeneathPopups();
  void OnWalletUpdated();
  void OnCoinBtnClicked();
  // These two fields lead nowhere.
  void OnStarsBtnClicked() {}
  void OnLikesBtnClicked() {}

 private:
  void Awake() override { CoverUnsafeStrip(); }
  void OnEnable() override;
  float SlideDistance() const override { return 200; }

  Task<> CoverUnsafeStrip();
  void ShowUncountedAmounts();
};

}  // namespace Vorne::Client
