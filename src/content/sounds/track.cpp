#include "content/sounds/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Vorne::Client::Sounds {

namespace {

constexpr double kStep = 1.0 / kSampleRate;
constexpr double kRadiansPerHertz = 2 * std::numbers::pi * kStep;
constexpr double kReleaseSeconds = 0.09;

// From 0 to 1 without a corner at either end, since a corner is heard as a click.
double Ramp(double t) { return t >= 1 ? 1 : t * t * (3 - 2 * t); }

double LevelAt(const Sweep& sweep, double t) {
  const double left = 1 - t / sweep.seconds;
  return sweep.level * Ramp(t / sweep.attackSeconds) * left * left;
}

double HertzAt(const Sweep& sweep, double t) {
  return sweep.fromHz * std::pow(sweep.toHz / sweep.fromHz, t / sweep.seconds);
}

// A delay whose output is dulled and fed back, as between two walls.
class Echo {
 public:
  explicit Echo(size_t samples) : line_(samples) {}

  float Pass(float input) {
    float& slot = line_[position_];
    dulled_ += 0.45f * (slot - dulled_);
    slot = input + 0.74f * dulled_;
    if (++position_ == line_.size()) position_ = 0;
    return dulled_;
  }

 private:
  std::vector<float> line_;
  size_t position_ = 0;
  float dulled_ = 0;
};

}  // namespace

// `next` gets the time since the sound began, once for each sample in order.
template <class Next>
void Track::Mix(double at, double seconds, Next next) {
  float* const samples = samples_.data();
  const size_t size = samples_.size();
  size_t position = size_t(at * kSampleRate);
  for (double t = 0; t < seconds; t += kStep) {
    if (position >= size) {
      if (kind_ == Kind::OneShot) return;
      position -= size;
    }
    samples[position++] += float(next(t));
  }
}

void Track::Strike(double at, const Instrument& instrument, double hertz, double level, double heldSeconds) {
  for (const Partial& partial : instrument.partials) {
    if (partial.level == 0) continue;
    const double seconds = std::min(heldSeconds, 5 * partial.decaySeconds) + kReleaseSeconds;
    // A shrinking turn of the point (x, y) per sample traces a dying sine, far cheaper than std::sin.
    const double shrink = std::exp(-kStep / partial.decaySeconds);
    const double angle = hertz * partial.ratio * kRadiansPerHertz;
    const double cosine = shrink * std::cos(angle), sine = shrink * std::sin(angle);
    double x = level * partial.level, y = 0;
    Mix(at, seconds, [&](double t) {
      const double turnedX = x * cosine - y * sine;
      y = x * sine + y * cosine;
      x = turnedX;
      return y * Ramp(t / instrument.attackSeconds) * Ramp((seconds - t) / kReleaseSeconds);
    });
  }
}

void Track::Tone(double at, const Sweep& sweep) {
  double phase = 0;
  Mix(at, sweep.seconds, [&](double t) {
    phase += HertzAt(sweep, t) * kRadiansPerHertz;
    return std::sin(phase) * LevelAt(sweep, t);
  });
}

void Track::Hiss(double at, const Sweep& sweep) {
  // A state-variable band-pass filter, which is stable up to about 7 kHz.
  double low = 0, band = 0;
  Mix(at, sweep.seconds, [&](double t) {
    const double tuning = HertzAt(sweep, t) * kRadiansPerHertz;
    low += tuning * band;
    band += tuning * (noise_.Range(-1.f, 1.f) - low - 0.7 * band);
    return band * LevelAt(sweep, t);
  });
}

void Track::AddRoom(float level) {
  // Prime lengths, so that the echoes never line up into a ring.
  Echo walls[] = {Echo(1129), Echo(1361), Echo(1607), Echo(1879), Echo(2213)};
  const auto reflect = [&](float dry) {
    float wet = 0;
    for (Echo& wall : walls) wet += wall.Pass(dry);
    return wet / float(std::size(walls));
  };
  if (kind_ == Kind::Loop)
    for (float sample : samples_.last(std::min<size_t>(samples_.size(), 2 * kSampleRate))) reflect(sample);
  for (float& sample : samples_) sample += level * reflect(sample);
}

void Track::Finish(float room, float peak) {
  AddRoom(room);
  if (kind_ == Kind::OneShot) {
    const size_t fade = samples_.size() / 5;
    for (size_t i = 0; i < fade; ++i)
      samples_[samples_.size() - 1 - i] *= float(Ramp(double(i) / double(fade)));
  }
  float loudest = 0;
  for (float sample : samples_) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : samples_) sample *= peak / loudest;
}

}  // namespace Vorne::Client::Sounds
