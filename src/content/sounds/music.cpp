// Both tunes keep to the pentatonic scale on C, as the effects do, so that nothing the player sets off
// clashes with them.

#include "content/sounds/instruments.h"
#include "content/sounds/notation.h"
#include "content/sounds/sound_clips.h"

namespace Vorne::Client::Sounds {

namespace {

// Nothing checks that a melody fills exactly these eight steps; a longer one would sound over the
// start of the next bar.
constexpr int kStepsPerBar = 8;
// Lower than the peak of any sound in effects.cpp, the lowest of which is 0.27, so the music stays
// behind them.
constexpr float kMusicPeak = 0.17f;

// The arrangers index the notes of `bass` up to 1 and those of `voicing` up to 3, so a chord must
// have at least two and four of them.
struct Chord {
  // Its root and fifth; then four notes, lowest first.
  std::string_view bass, voicing;
};

constexpr Chord kC{"C2 G2", "G3 C4 E4 G4"}, kAm{"A2 E2", "A3 C4 E4 G4"}, kF{"F2 C3", "A3 C4 E4 A4"},
    kG{"G2 D2", "G3 D4 G4 A4"}, kDm{"D2 A2", "A3 C4 D4 A4"};

// Each bar is read on its own, so a "-" needs an earlier note in the same bar, and a note can't be
// tied over the bar line.
struct Bar {
  Chord chord;
  std::string_view melody;
};

// clang-format off
constexpr Bar kLobbyTune[] = {
    {kC,  "E5 -  G5 A5 G5 -  E5 D5"}, {kAm, "E5 -  -  -  C5 -  A4 - "},
    {kF,  "C5 -  D5 E5 A5 -  G5 E5"}, {kG,  "D5 -  -  -  -  .  C5 D5"},
    {kC,  "E5 -  G5 A5 C6 -  A5 G5"}, {kAm, "A5 -  -  G5 E5 -  D5 C5"},
    {kF,  "A4 -  C5 E5 D5 -  C5 A4"}, {kC,  "C5 -  -  -  -  -  .  . "},

    {kF,  "A5 -  -  G5 A5 -  C6 - "}, {kC,  "G5 -  -  E5 G5 -  -  - "},
    {kDm, "D5 -  E5 G5 A5 -  G5 E5"}, {kAm, "E5 -  -  -  -  .  E5 G5"},
    {kF,  "A5 -  -  G5 A5 -  D6 C6"}, {kC,  "G5 -  A5 G5 E5 -  C5 - "},
    {kDm, "D5 -  -  E5 D5 -  A4 C5"}, {kG,  "D5 -  -  -  .  G4 A4 C5"},
};

// Three parts of eight bars, which ArrangeGamePlay tells apart by bar number alone. Adding or
// removing a bar shifts the points where the instruments change.
constexpr Bar kGamePlayTune[] = {
    {kC,  "G4 C5 -  C5 E5 -  G5 - "}, {kAm, "A5 G5 -  E5 -  -  C5 - "},
    {kF,  "A4 C5 -  C5 D5 -  E5 C5"}, {kG,  "D5 -  -  G4 -  -  .  . "},
    {kC,  "G4 C5 -  C5 E5 -  G5 - "}, {kAm, "A5 C6 -  A5 G5 -  E5 - "},
    {kG,  "D5 E5 -  G5 E5 D5 A4 - "}, {kC,  "C5 -  -  C5 -  -  .  . "},

    {kF,  "A5 -  A5 G5 A5 -  C6 - "}, {kC,  "G5 -  G5 E5 G5 -  C5 - "},
    {kDm, "D5 -  D5 E5 A5 G5 E5 D5"}, {kC,  "E5 -  -  G5 -  -  .  . "},
    {kF,  "A5 -  A5 G5 A5 -  D6 C6"}, {kAm, "A5 -  G5 E5 -  C5 D5 E5"},
    {kDm, "D5 -  A4 C5 D5 -  E5 - "}, {kG,  "D5 -  -  .  G5 E5 D5 - "},

    {kAm, "E5 -  -  .  A4 C5 E5 - "}, {kF,  "C5 -  -  -  .  .  .  . "},
    {kC,  "G5 -  -  .  C5 E5 G5 - "}, {kG,  "D5 -  -  -  .  .  .  . "},
    {kAm, "E5 -  -  .  A4 C5 E5 G5"}, {kF,  "A5 -  -  .  G5 -  E5 - "},
    {kDm, "D5 -  -  E5 D5 -  C5 - "}, {kG,  "D5 -  -  G4 -  A4 -  . "},
};
// clang-format on

// One bar as the players see it.
struct Stave {
  Track& track;
  int number;
  double start, stepSeconds;
  std::vector<Note> melody, bass, chord;

  // Every second step comes a little late, which gives the lilt.
  double At(int step) const { return start + (step + (step % 2 ? 0.12 : 0)) * stepSeconds; }

  void Play(int step, const Instrument& instrument, double hertz, double level, double steps) const {
    track.Strike(At(step), instrument, hertz, level, steps * stepSeconds);
  }
  void PlayMelody(const Instrument& instrument, double level, double pitch = 1) const {
    // The extra 0.6 of a step lets a note ring on into the next, and notes on the late, odd steps
    // are a fifth softer.
    for (const Note& note : melody)
      Play(note.step, instrument, note.hertz * pitch, note.step % 2 ? 0.8 * level : level, note.steps + 0.6);
  }
  void Shake(int step, double level) const { track.Hiss(At(step), {5200, 6200, 0.1, level, 0.016}); }
  void Drum(int step, double level) const { track.Tone(At(step), {120, 50, 0.16, level, 0.006}); }
};

// A kalimba over a rolling harp.
void ArrangeLobby(const Stave& stave) {
  stave.PlayMelody(kKalimba, 0.62);
  if (stave.number >= 8) stave.PlayMelody(kBell, 0.09, 2);
  // Indexes into the chord's four notes: for kC the harp plays G3 C4 E4 G4 C4 E4 G4 E4.
  constexpr int kRoll[kStepsPerBar] = {0, 1, 2, 3, 1, 2, 3, 2};
  for (int step = 0; step < kStepsPerBar; ++step) {
    stave.Play(step, kHarp, stave.chord[kRoll[step]].hertz, step % 4 ? 0.16 : 0.22, 2);
    stave.Shake(step, step % 4 == 2 ? 0.1 : 0.04);
  }
  for (int voice : {0, 2}) stave.Play(0, kPad, stave.chord[voice].hertz, 0.07, kStepsPerBar);
  stave.Play(0, kBass, stave.bass[0].hertz, 0.46, 4.6);
  // At 80 beats per minute the fifth starts 5.12 steps into the bar and is held to 7.72, so its
  // release is over just before the next bar's root.
  stave.Play(5, kBass, stave.bass[1].hertz, 0.32, 2.6);
  stave.Play(6, kWoodBlock, 784, 0.13, 1);
}

// A marimba over off-beat strums. The last eight bars ease off, so that a long day does not tire the ear.
void ArrangeGamePlay(const Stave& stave) {
  const bool calm = stave.number >= 16;
  stave.PlayMelody(calm ? kKalimba : kMarimba, calm ? 0.7 : 0.95);
  // Integer division makes this true for bars 8 to 15, the middle part, where a bell doubles the
  // marimba an octave higher.
  if (stave.number / 8 == 1) stave.PlayMelody(kBell, 0.1, 2);
  for (int step : {2, 5, 6}) {
    if (calm && step == 5) continue;
    // A strum reaches one string after another.
    double at = stave.At(step);
    // `at` grows before each strike, so the four strings sound 9, 18, 27 and 36 milliseconds after
    // the step.
    for (const Note& string : stave.chord)
      stave.track.Strike(at += 0.009, kHarp, string.hertz, step == 5 ? 0.06 : 0.11, 0.5 * stave.stepSeconds);
  }
  stave.Play(0, kBass, stave.bass[0].hertz, 0.48, 2);
  stave.Play(3, kBass, stave.bass[0].hertz, 0.3, 0.5);
  stave.Play(4, kBass, stave.bass[1].hertz, 0.42, 2);
  for (int step = 0; step < kStepsPerBar; ++step) stave.Shake(step, step % 2 ? 0.11 : 0.06);
  for (int step : {0, 4}) stave.Drum(step, calm ? 0.15 : 0.3);
  if (!calm)
    for (int step : {2, 6}) stave.Play(step, kWoodBlock, 1047, 0.16, 1);
  if (stave.number % 4 == 3) stave.Play(7, kWoodBlock, 784, 0.2, 1);
}

// `tune` is captured as a span, not as a copy of the bars, so it must refer to bars that outlive
// the clip, as the constexpr arrays above do.
AudioClipRef Loop(std::string name, std::span<const Bar> tune, double beatsPerMinute, float room,
                  void (*arrange)(const Stave&)) {
  // Two steps make a beat: at 80 beats per minute a step lasts 30 / 80 = 0.375 seconds and a bar 3
  // seconds.
  const double stepSeconds = 30 / beatsPerMinute, barSeconds = kStepsPerBar * stepSeconds;
  const auto synthesize = [=](std::span<float> samples) {
    Track track(samples, Track::Kind::Loop);
    for (int number = 0; const Bar& bar : tune) {
      arrange({track, number, number * barSeconds, stepSeconds, ReadNotes(bar.melody),
               ReadNotes(bar.chord.bass), ReadNotes(bar.chord.voicing)});
      ++number;
    }
    track.Finish(room, kMusicPeak);
  };
  // The length is a whole number of bars, so that what Track wraps round from the end to the start
  // stays in time. The lobby's 16 bars of 3 seconds make 48.
  return std::make_shared<AudioClip>(
      AudioClip{std::move(name), float(double(tune.size()) * barSeconds), synthesize});
}

}  // namespace

AudioClipRef LobbyMusic() { return Loop("LobbyMusic", kLobbyTune, 80, 0.5f, ArrangeLobby); }

AudioClipRef GamePlayMusic() { return Loop("GamePlayMusic", kGamePlayTune, 112, 0.3f, ArrangeGamePlay); }

}  // namespace Vorne::Client::Sounds
