/*
 * Reads the standard clocks as seconds in a double; the steady clock's epoch is arbitrary, so
 * Seconds subtracts the reading stored at construction.
 */
#include "platform/core/clock.h"

#include <chrono>

namespace Vorne {

namespace {

template <class Source>
double Read() {
  return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

RealClock::RealClock() : startSeconds_(Read<std::chrono::steady_clock>()) {}
double RealClock::Seconds() const { return Read<std::chrono::steady_clock>() - startSeconds_; }
double RealClock::UnixSeconds() const { return Read<std::chrono::system_clock>(); }

}  // namespace Vorne
