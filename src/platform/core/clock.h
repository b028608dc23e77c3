#pragma once

#include <atomic>

#include "platform/core/ambient.h"

namespace Vorne {

class Clock : public Ambient<Clock> {
 public:
  virtual ~Clock() = default;
  // Monotonic real time since the clock was made. It runs on while the app is paused.
  virtual double Seconds() const = 0;
  // Calendar time: seconds since 1970-01-01 UTC.
  virtual double UnixSeconds() const = 0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  double Seconds() const override;
  double UnixSeconds() const override;

 private:
  double startSeconds_;
};

// Stands still until it is advanced, so that tests and tools run as fast as the machine allows.
class VirtualClock final : public Clock {
 public:
  static constexpr double kDefaultStart = 1'800'000'000;  // 2027-01-15 08:00 UTC

  explicit VirtualClock(double startUnixSeconds = kDefaultStart) : start_(startUnixSeconds) {}
  double Seconds() const override { return seconds_; }
  double UnixSeconds() const override { return start_ + seconds_; }
  void Advance(double seconds) { seconds_ = seconds_ + seconds; }
  // As the device's clock set forward or back: the calendar moves, the monotonic time does not.
  void MoveCalendar(double seconds) { start_ = start_ + seconds; }

 private:
  std::atomic<double> start_;
  std::atomic<double> seconds_ = 0;
};

}  // namespace Vorne
