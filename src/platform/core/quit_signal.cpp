/*
 * Blocks the signals in the constructing thread, from which later threads inherit the mask, and
 * collects them with sigwait.
 */
#include "platform/core/quit_signal.h"

#include <pthread.h>

namespace Vorne {

QuitSignal::QuitSignal() {
  sigemptyset(&signals_);
  sigaddset(&signals_, SIGINT);
  sigaddset(&signals_, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
}

void QuitSignal::Wait() const {
  int received;
  sigwait(&signals_, &received);
}

}  // namespace Vorne
