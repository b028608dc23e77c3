#pragma once

#include <string>

#include "platform/core/event.h"

namespace Vorne::Client {

enum class TimerState { None, Started, Paused, Stopped, Finished };

// A countdown that its owner advances once per frame. A handler must not destroy it.
class Timer {
 public:
  static constexpr double kSameDuration = -1;

  Timer(std::string name, double durationInSeconds)
      : name_(std::move(name)), totalSeconds_(durationInSeconds) {}
  virtual ~Timer() = default;

  Event<> OnTimerStarted, OnTimerPaused, OnTimerStopped, OnTimerFinished;
  // Every step: the seconds left, the fraction elapsed and the time left as text.
  Event<double, double, const std::string&> OnDisplayTimer;

  const std::string& Name() const { return name_; }
  double TotalSeconds() const { return totalSeconds_; }
  TimerState State() const { return state_; }
  double LeftTime() const;
  double ScaledTime() const { return currentTime_ / totalSeconds_; }
  // "1d 02h 05m", "01h 01m" or "1m 00s".
  std::string FormattedTime() const;

  // From zero, also after a pause.
  virtual void Start();
  virtual void Pause();
  virtual void Stop();
  virtual void OnUpdate(float deltaTime);
  // Raises no event.
  void Restart(double newDuration);

 private:
  std::string name_;
  double totalSeconds_, currentTime_ = 0;
  TimerState state_ = TimerState::None;
};

}  // namespace Vorne::Client
