#include "frame/menu/coin_counter.h"

#include <cmath>

#include "platform/scene/world.h"
#include "platform/ui/ui_tweens.h"

namespace Vorne::Client {

namespace {

constexpr double kCountsPerSecond = 1.25;
constexpr Color kFalling{1, 0, 0}, kRising{0, 1, 0};

}  // namespace

void CoinCounter::Show(int64_t coins) {
  if (!coinColor_) coinColor_ = Label().color;
  if (count_) Emphasize(*coinColor_, 1);
  count_ = false;
  currentCoins_ = double(coins);
  Print();
}

void CoinCounter::CountTo(int64_t coins) {
  if (!coinColor_) coinColor_ = Label().color;
  startCoins_ = currentCoins_;
  countTarget_ = double(coins);
  if (startCoins_ == countTarget_) return;
  count_ = true;
  Emphasize(countTarget_ < startCoins_ ? kFalling : kRising, 1.15f);
}

void CoinCounter::Update() {
  if (!count_) return;
  const double distance = countTarget_ - startCoins_;
  currentCoins_ += World::Get().DeltaTime() * kCountsPerSecond * distance;
  if (distance * (currentCoins_ - countTarget_) >= 0)
    Show(int64_t(countTarget_));
  else
    Print();
}

void CoinCounter::Emphasize(Color color, float scale) {
  Tweens::Get().Kill(Object());
  TweenColor(Label(), color, 0.25f);
  TweenScale(Object(), scale, 0.15f);
}

void CoinCounter::Print() { Label().SetText(std::to_string(std::llround(currentCoins_))); }

Text& CoinCounter::Label() const { return *Handle(Object().Get<Text>()); }

}  // namespace Vorne::Client
