/*
 * Moves the shown number along a straight line from _startCoins to _countTarget, frame by frame,
 * until Show ends the count and puts colour and scale back.
 */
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
  // Read before the first tint, or red or green would be taken for the resting colour.
  if (!coinColor) coinColor = Label().color;
  if (_count) Emphasize(*coinColor, 1);
  _count = false;
  _currentCoins = double(coins);
  Print();
}

void CoinCounter::CountTo(int64_t coins) {
  if (!coinColor) coinColor = Label().color;
  _startCoins = _currentCoins;
  _countTarget = double(coins);
  if (_startCoins == _countTarget) return;
  _count = true;
  Emphasize(_countTarget < _startCoins ? kFalling : kRising, 1.15f);
}

void CoinCounter::Update() {
  if (!_count) return;
  const double distance = _countTarget - _startCoins;
  _currentCoins += World::Get().DeltaTime() * kCountsPerSecond * distance;
  // Works in both directions: falling from 100 to 60, a step to 58 gives -40 * -2 = 80, and the
  // count ends at exactly 60.
  if (distance * (_currentCoins - _countTarget) >= 0)
    Show(int64_t(_countTarget));
  else
    Print();
}

void CoinCounter::Emphasize(Color color, float scale) {
  Tweens::Get().Kill(Object());
  TweenColor(Label(), color, 0.25f);
  TweenScale(Object(), scale, 0.15f);
}

void CoinCounter::Print() { Label().SetText(std::to_string(std::llround(_currentCoins))); }

Text& CoinCounter::Label() const { return *Handle(Object().Get<Text>()); }

}  // namespace Vorne::Client
