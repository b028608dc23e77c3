#pragma once

#include <utility>

#include "platform/core/random.h"
#include "support/in_process_transport.h"

namespace Vorne::Testing {

// Spoils backend calls at random. The seed decides which, and how.
class Saboteur {
 public:
  Saboteur(double probability, uint64_t seed) : probability_(probability), random_(seed) {}

  // For InProcessTransport::hook.
  InProcessTransport::Fault FaultFor();
  // Whether the game should end here, and whether without warning.
  bool EndsTheGame();
  bool Crashes() { return random_.Chance(0.5); }

  // Lets through the calls that `send` starts.
  auto Sparing(const auto& send) {
    const double probability = std::exchange(probability_, 0);
    auto task = send();
    probability_ = probability;
    return task;
  }

  bool IsActive() const { return probability_ > 0; }
  int Faults() const { return faults_; }

 private:
  double probability_;
  RandomStream random_;
  int faults_ = 0;
};

}  // namespace Vorne::Testing
