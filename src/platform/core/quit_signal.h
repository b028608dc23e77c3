#pragma once

#include <csignal>

namespace Vorne {

// SIGINT and SIGTERM, for a program that serves until it is told to stop. Made before any thread starts, it
// blocks them in every thread, so that they come to `Wait` and to nowhere else.
class QuitSignal {
 public:
  QuitSignal();
  // Returns once one of them has come.
  void Wait() const;

 private:
  sigset_t signals_;
};

}  // namespace Vorne
