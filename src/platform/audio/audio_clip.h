#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace Vorne {

inline constexpr int kSampleRate = 44100;

// A mono sound that is synthesised on a worker thread, and only when there is somewhere to play it.
struct AudioClip {
  std::string name;
  float seconds = 0;
  // Fills the silent buffer with samples between -1 and 1. It must touch nothing of the engine.
  std::function<void(std::span<float> samples)> synthesize;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace Vorne
