#include "social/chat/next_refill_button.h"

#include "platform/scene/world.h"

namespace Vorne::Client {

void NextRefillButton::SetTime(int64_t seconds) {
  _refillTimer = std::make_shared<Timer>("RefillTimer", double(seconds));
  _refillTimer->OnDisplayTimer.Add([this](double, double, const std::string& left) { time->SetText(left); });
  _refillTimer->OnTimerFinished.Add([this] { RefillReady.Raise(); });
  _refillTimer->Start();
}

void NextRefillButton::Update() {
  // A copy, since the timer's end disables this component, which drops the timer.
  if (const auto timer = _refillTimer) timer->OnUpdate(World::Get().DeltaTime());
}

}  // namespace Vorne::Client
