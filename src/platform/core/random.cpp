/*
 * Turns 64-bit draws into ranges, chances and UUIDs by its own arithmetic, since the standard
 * distributions differ between libraries.
 */
#include "platform/core/random.h"

#include <fmt/core.h>

#include <random>

namespace Vorne {

namespace {

// Keeps the top 53 bits, as many as a double holds exactly, so the result lies in [0, 1).
double Unit(uint64_t bits) { return double(bits >> 11) * 0x1p-53; }

std::string FormatUuid(uint64_t high, uint64_t low) {
  // The literal 4 is the UUID's version, and 0x8000 over 14 random bits sets its variant.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                     ((low >> 48) & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

}  // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomStream::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // In 64 bits the span cannot overflow, even from the lowest int to the highest.
  return int(min + int64_t(Next() % uint64_t(int64_t(maxExclusive) - min)));
}

float RandomStream::Range(float min, float max) { return min + float(Unit(Next())) * (max - min); }
bool RandomStream::Chance(double probability) { return Unit(Next()) < probability; }

std::string RandomStream::Uuid() {
  // Drawn in its own statement, because the order in which arguments are evaluated is not fixed.
  const uint64_t high = Next();
  return FormatUuid(high, Next());
}

uint64_t FreshSeed() {
  std::random_device device;
  return uint64_t(device()) << 32 | device();
}

std::string FreshUuid() { return FormatUuid(FreshSeed(), FreshSeed()); }

}  // namespace Vorne
