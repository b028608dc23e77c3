#pragma once

// A small synthesiser. Sounds are laid onto a track one by one, at times given in seconds.

#include <array>
#include <span>

#include "platform/core/random.h"

namespace Vorne::Client::Sounds {

// One sine of an instrument: its frequency as a multiple of the note's, and how soon it falls to a third.
struct Partial {
  double ratio = 1, level = 0, decaySeconds = 1;
};

// Something struck or plucked.
struct Instrument {
  double attackSeconds;
  std::array<Partial, 4> partials;
};

// A sound whose pitch slides while it swells and dies away.
struct Sweep {
  double fromHz, toHz, seconds, level = 1, attackSeconds = 0.004;
};

class Track {
 public:
  // What rings past the end of a loop is heard at its start, so the two join without a seam.
  enum class Kind { OneShot, Loop };

  Track(std::span<float> samples, Kind kind) : samples_(samples), kind_(kind) {}

  // The note is damped after `heldSeconds`.
  void Strike(double at, const Instrument& instrument, double hertz, double level, double heldSeconds = 4);
  // A pure tone: pops, bubbles and drums.
  void Tone(double at, const Sweep& sweep);
  // Noise around a pitch: shakers and whooshes.
  void Hiss(double at, const Sweep& sweep);

  // Last of all: adds the echoes of a small room and scales the loudest sample to `peak`.
  void Finish(float room, float peak);

 private:
  template <class Next>
  void Mix(double at, double seconds, Next next);
  void AddRoom(float level);

  std::span<float> samples_;
  Kind kind_;
  RandomStream noise_{1};
};

}  // namespace Vorne::Client::Sounds
