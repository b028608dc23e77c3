#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/ambient.h"
#include "platform/core/event.h"

namespace Vorne {

class AudioSource;

// Where the sources are heard.
class AudioOutput final : public Ambient<AudioOutput> {
 public:
  enum class Kind {
    Silent,
    // Falls back to silence when there is no sound device.
    Speakers,
    // Mixes only when asked, through Capture().
    Loopback
  };

  explicit AudioOutput(Kind kind);
  ~AudioOutput();

  // Raised by every Play, heard or not.
  Event<const AudioSource&> played;

  // Once a frame: passes the levels on, and starts the sources whose clip has become ready.
  void Update();
  void SetPaused(bool paused);
  // The next stretch of a loopback's mix, in mono and unlimited, so that clipping shows.
  std::vector<float> Capture(float seconds);

 private:
  friend class AudioSource;
  struct Device;

  void Prepare(const AudioClipRef& clip);
  void Start(const AudioSource& source);
  void Stop(const AudioSource& source);

  // Null while silent.
  std::unique_ptr<Device> device_;
};

}  // namespace Vorne
