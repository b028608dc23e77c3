/*
 * Counts elapsed seconds up towards a total and reports what is left through events. Time moves
 * only in OnUpdate and only in the Started state, so pausing or stopping is just a change of
 * state.
 */
#include "frame/startup/timer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace Vorne::Client {

double Timer::LeftTime() const { return std::max(totalSeconds_ - currentTime_, 0.0); }

std::string Timer::FormattedTime() const {
  // Whole seconds, rounded down. 93900 seconds give 1565 minutes, 26 hours and 1 day, which reads
  // "1d 02h 05m".
  const auto seconds = int64_t(LeftTime()), minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
  if (days > 0) return fmt::format("{}d {:02}h {:02}m", days, hours % 24, minutes % 60);
  if (hours > 0) return fmt::format("{:02}h {:02}m", hours, minutes % 60);
  return fmt::format("{}m {:02}s", minutes, seconds % 60);
}

void Timer::Start() {
  if (state_ == TimerState::Started) return;
  Restart(kSameDuration);
  OnTimerStarted.Raise();
}

void Timer::Pause() {
  if (state_ == TimerState::Started) state_ = TimerState::Paused;
  OnTimerPaused.Raise();
}

void Timer::Stop() {
  if (state_ != TimerState::Started && state_ != TimerState::Paused) return;
  state_ = TimerState::Stopped;
  OnTimerStopped.Raise();
}

void Timer::Restart(double newDuration) {
  state_ = TimerState::Started;
  currentTime_ = 0;
  // kSameDuration keeps the total as it was; any other value replaces it for later starts too.
  if (newDuration != kSameDuration) totalSeconds_ = newDuration;
}

void Timer::OnUpdate(float deltaTime) {
  if (state_ != TimerState::Started) return;
  currentTime_ += deltaTime;
  const bool timeIsUp = totalSeconds_ <= currentTime_;
  // Set before the events, so a handler sees Finished and can start the timer again from there.
  // The last display event, with 0 seconds left, comes before OnTimerFinished.
  if (timeIsUp) state_ = TimerState::Finished;
  OnDisplayTimer.Raise(LeftTime(), ScaledTime(), FormattedTime());
  if (timeIsUp) OnTimerFinished.Raise();
}

}  // namespace Vorne::Client
