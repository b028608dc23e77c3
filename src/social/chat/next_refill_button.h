#pragma once

#include "frame/startup/timer.h"
#include "frame/ui/custom_events.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

// Counts down to the moment when the player may ask for tickets again.
class NextRefillButton final : public Component {
 public:
  Handle<Text> time;
  Handle<Button> watchAd;
  VoidEvent RefillReady;

  void SetTime(int64_t seconds);
  // No video shortens the wait, so `watchAd` is not bound to it.
  void OnWatchAd() {}
  bool IsCounting() const { return _refillTimer && _refillTimer->State() == TimerState::Started; }

 private:
  void Update() override;
  void OnDisable() override { _refillTimer.reset(); }

  std::shared_ptr<Timer> _refillTimer;
};

}  // namespace Vorne::Client
