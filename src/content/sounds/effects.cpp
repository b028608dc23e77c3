/*
 * Composes the game's short sound effects. Each public function picks a name, a length, a peak and
 * a composing lambda, and Effect wraps them into an AudioClip whose samples are synthesised only
 * when its stored function is called. Run plays a line of text notes on one instrument, while
 * Spawn and Merge each give a family of sounds that differ in pitch.
 */
#include "content/sounds/instruments.h"
#include "content/sounds/notation.h"
#include "content/sounds/sound_clips.h"

namespace Vorne::Client::Sounds {

namespace {

// What `synthesize` needs is captured by value, because it outlives this call inside the clip.
// Finish fades the last fifth of the clip and anything past `seconds` is cut off, so a longer tune
// needs a longer clip.
AudioClipRef Effect(std::string name, float seconds, float peak, std::function<void(Track&)> compose) {
  const auto synthesize = [=](std::span<float> samples) {
    Track track(samples, Track::Kind::OneShot);
    compose(track);
    // A short sound stays dry, so that it is crisp.
    track.Finish(seconds < 0.3f ? 0 : 0.3f, peak);
  };
  return std::make_shared<AudioClip>(AudioClip{std::move(name), seconds, synthesize});
}

// The notes one after another, each left to ring.
void Run(Track& track, double at, double stepSeconds, const Instrument& instrument, std::string_view tune,
         double level = 1) {
  // `note.steps` is not read, so a "-" merely delays what follows, just as a "." does. How long a
  // note rings is up to the instrument's decay, within Strike's default of 4 seconds.
  for (const Note& note : ReadNotes(tune))
    track.Strike(at + note.step * stepSeconds, instrument, note.hertz, level);
}

// A cork leaving a bottle.
AudioClipRef Spawn(std::string name, double hertz) {
  return Effect(std::move(name), 0.18f, 0.36f, [=](Track& track) {
    track.Tone(0, {hertz, 2.8 * hertz, 0.11});
    track.Strike(0, kWoodBlock, 1.5 * hertz, 0.35);
    track.Hiss(0.01, {1200, 3000, 0.13, 0.2, 0.03});
  });
}

// A bubble that bursts into sparkles.
AudioClipRef Merge(std::string name, double bubbleHertz, std::string_view sparkles) {
  return Effect(std::move(name), 0.85f, 0.42f, [=](Track& track) {
    track.Tone(0, {bubbleHertz, 3 * bubbleHertz, 0.1, 1.4});
    // Both instruments play the same tune at the same times, so they blend into one: a marimba
    // with a glint of bell.
    Run(track, 0.05, 0.055, kMarimba, sparkles, 0.7);
    Run(track, 0.05, 0.055, kBell, sparkles, 0.25);
    track.Hiss(0.1, {4000, 6500, 0.35, 0.07, 0.06});
  });
}

}  // namespace

AudioClipRef UIButtonClickSFX() {
  return Effect("UIButtonClickSFX", 0.1f, 0.27f, [](Track& track) {
    track.Tone(0, {520, 820, 0.06, 1, 0.003});
    track.Strike(0, kWoodBlock, 1175, 0.3);
  });
}

AudioClipRef UIPopupShownSFX() {
  return Effect("UIPopupShownSFX", 0.5f, 0.28f, [](Track& track) {
    track.Hiss(0, {500, 2600, 0.24, 1, 0.1});
    track.Tone(0.03, {300, 700, 0.14, 0.5, 0.03});
    Run(track, 0.12, 0.06, kMarimba, "G5 C6", 0.4);
  });
}

AudioClipRef RefillSpawnerSFX() {
  return Effect("RefillSpawnerSFX", 1.3f, 0.42f, [](Track& track) {
    // The bubbles climb as in a bottle that fills.
    for (const Note& note : ReadNotes("C4 E4 D4 G4 E4 A4 C5 D5"))
      track.Tone(note.step * 0.055, {note.hertz, 2 * note.hertz, 0.09});
    // The last bubble starts at 7 * 0.055 = 0.385 seconds and ends at 0.475, just as the bells
    // come in.
    Run(track, 0.47, 0.04, kBell, "C6 E6 G6", 0.4);
  });
}

AudioClipRef SpendCoinsSFX() {
  return Effect("SpendCoinsSFX", 0.7f, 0.36f, [](Track& track) {
    track.Strike(0, kWoodBlock, 330, 0.8);
    // The rests widen towards the end, so the coins slow down: they fall on steps 0, 2, 3, 5, 8
    // and 12, the last at 0.01 + 12 * 0.028 = 0.346 seconds.
    Run(track, 0.01, 0.028, kCoin, "C7 . A6 D7 . G6 . . A6 . . . E6", 0.6);
  });
}

AudioClipRef TeamMessageReceivedSFX() {
  return Effect("TeamMessageReceivedSFX", 0.6f, 0.32f,
                [](Track& track) { Run(track, 0, 0.1, kMarimba, "A5 D6"); });
}

AudioClipRef TeamMessageSentSFX() {
  return Effect("TeamMessageSentSFX", 0.26f, 0.3f, [](Track& track) {
    track.Tone(0, {440, 1500, 0.2, 1, 0.04});
    track.Hiss(0, {900, 4200, 0.24, 0.6, 0.07});
  });
}

AudioClipRef TeamJoinRequestReceivedSFX() {
  return Effect("TeamJoinRequestReceivedSFX", 1.3f, 0.36f, [](Track& track) {
    // A knock, then the doorbell.
    Run(track, 0, 0.11, kWoodBlock, "G4 G4");
    Run(track, 0.27, 0.22, kBell, "E6 C6", 0.6);
  });
}

AudioClipRef TeamJoinRequestDeniedSFX() {
  return Effect("TeamJoinRequestDeniedSFX", 0.8f, 0.34f,
                [](Track& track) { Run(track, 0, 0.13, kMarimba, "G4 E4 C4"); });
}

AudioClipRef AreaFullToSpawnSFX() {
  return Effect("AreaFullToSpawnSFX", 0.4f, 0.42f, [](Track& track) {
    for (const Note& note : ReadNotes("E4 C4")) {
      track.Tone(note.step * 0.14, {note.hertz, 0.6 * note.hertz, 0.17, 1, 0.008});
      // A third harmonic at a quarter of the level, falling by the same ratio but sooner, gives
      // the pure tone some edge.
      track.Tone(note.step * 0.14, {3 * note.hertz, 1.8 * note.hertz, 0.1, 0.25, 0.008});
    }
  });
}

AudioClipRef OrderReadySFX() {
  return Effect("OrderReadySFX", 1.2f, 0.36f, [](Track& track) {
    // The bell on the kitchen's pass.
    Run(track, 0, 0.13, kBell, "G6 G6");
    Run(track, 0, 0.13, kCoin, "G6 C7", 0.3);
  });
}

AudioClipRef OrderSentSFX() {
  return Effect("OrderSentSFX", 1.4f, 0.46f, [](Track& track) {
    track.Hiss(0, {600, 3600, 0.3, 0.8, 0.1});
    Run(track, 0.02, 0.07, kMarimba, "C5 E5 G5 A5 C6");
    // Steps of 0.015 seconds make this almost a chord. It starts together with the marimba's last
    // note, at 0.02 + 4 * 0.07 = 0.3 seconds.
    Run(track, 0.3, 0.015, kBell, "C5 G5 E6", 0.35);
    Run(track, 0.36, 0.06, kCoin, "G6 C7 A6 D7 C7", 0.25);
  });
}

AudioClipRef ComboTimerSFX() {
  // It starts with six seconds left, and ticks twice as fast for the last two.
  return Effect("ComboTimerSFX", 6, 0.34f, [](Track& track) {
    Run(track, 0, 0.5, kWoodBlock, "C6 G5 C6 G5 C6 G5 C6 G5", 0.75);
    // Seven ticks from 4 to 5.5 seconds; the eighth place, at 5.75, stays silent.
    Run(track, 4, 0.25, kWoodBlock, "D6 A5 D6 A5 E6 C6 E6");
  });
}

// The three variants start near C4, E4 and G4, the notes of a C major chord.
AudioClipRef ItemSpawnSFX_1() { return Spawn("ItemSpawnSFX_1", 262); }
AudioClipRef ItemSpawnSFX_2() { return Spawn("ItemSpawnSFX_2", 330); }
AudioClipRef ItemSpawnSFX_3() { return Spawn("ItemSpawnSFX_3", 392); }

AudioClipRef ItemMergeSFX_1() { return Merge("ItemMergeSFX_1", 220, "E5 G5 C6"); }
AudioClipRef ItemMergeSFX_2() { return Merge("ItemMergeSFX_2", 262, "G5 A5 D6"); }
AudioClipRef ItemMergeSFX_3() { return Merge("ItemMergeSFX_3", 294, "A5 C6 E6"); }

}  // namespace Vorne::Client::Sounds
