#pragma once

#include <cstdint>
#include <string>

#include "platform/core/ambient.h"

namespace Vorne {

// A seeded generator whose sequence is the same with every compiler and standard library.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  // Uniform in [min, maxExclusive); min when that range is empty.
  int Range(int min, int maxExclusive);
  // Uniform in [min, max].
  float Range(float min, float max);
  bool Chance(double probability);
  std::string Uuid();

 private:
  uint64_t state_;
};

// The game's random source.
class Random final : public RandomStream, public Ambient<Random> {
 public:
  using RandomStream::RandomStream;
};

// A seed from the operating system.
uint64_t FreshSeed();
// A random UUID drawn wholly from the operating system, for identities that must not be guessed.
std::string FreshUuid();

}  // namespace Vorne
