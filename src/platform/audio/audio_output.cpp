/*
 * Plays sources through OpenAL, or merely raises the event when no device is open. Prepare has a
 * clip synthesised on another thread, Start marks the source's voice as waiting, and Update gives
 * the voice its buffer once that is ready. A clip must be prepared before its source starts, since
 * BufferOf looks it up with at(). Voices are keyed by the source's address and Update reads
 * through it, so Stop must come before a source is destroyed.
 */
#include "platform/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <future>
#include <map>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"

namespace Vorne {

namespace {

// Without a sound device, OpenAL Soft and the ALSA library that it loads print nine lines of their own where
// one of ours says it all. Both are quietened through their own switches: OpenAL Soft's log level, which it
// reads once, unless the player has set it; and ALSA's error handler, for the opening alone.
class QuietOpening {
 public:
  QuietOpening() {
    // Both statements hang on the if: the flag records that the variable is ours, so that the
    // destructor leaves a player's own setting alone.
    if (!std::getenv(kLogLevel)) setenv(kLogLevel, "0", 0), setLevel_ = true;
    alsa_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    // Without the library or the symbol the pointer stays null, and ALSA's handler is left alone.
    if (alsa_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(alsa_, "snd_lib_error_set_handler"));
    if (setHandler_) setHandler_(Silent);
  }
  ~QuietOpening() {
    // Null brings back ALSA's default handler. This has to precede dlclose, after which the
    // function's address may no longer be valid.
    if (setHandler_) setHandler_(nullptr);
    if (alsa_) dlclose(alsa_);
    if (setLevel_) unsetenv(kLogLevel);
  }
  QuietOpening(const QuietOpening&) = delete;
  QuietOpening& operator=(const QuietOpening&) = delete;

 private:
  static constexpr char kLogLevel[] = "ALSOFT_LOGLEVEL";
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                           ...);
  using SetHandler = int (*)(Handler);

  static void Silent(const char*, int, const char*, int, const char*, ...) {}

  bool setLevel_ = false;
  void* alsa_ = nullptr;
  SetHandler setHandler_ = nullptr;
};

}  // namespace

struct AudioOutput::Device {
  struct Sound {
    std::future<std::vector<float>> samples;
    ALuint buffer = 0;
  };
  struct Voice {
    ALuint id = 0;
    // True from Start until Update has found the clip's buffer and played it.
    bool waiting = false;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  std::map<AudioClipRef, Sound> sounds;
  std::map<const AudioSource*, Voice> voices;

  ~Device() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. Both need the context, which is therefore released and destroyed only afterwards.
    for (auto& [source, voice] : voices) alDeleteSources(1, &voice.id);
    for (auto& [clip, sound] : sounds) alDeleteBuffers(1, &sound.buffer);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  // 0 while the clip is still being synthesised. A loopback waits for it, to be the same every run.
  ALuint BufferOf(const AudioClipRef& clip) {
    Sound& sound = sounds.at(clip);
    // get() empties the future, so a buffer that exists must be tested first. The wait of zero
    // only polls; a loopback skips it and blocks in get() instead.
    if (!sound.buffer &&
        (loopback || sound.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
      const std::vector<float> samples = sound.samples.get();
      alGenBuffers(1, &sound.buffer);
      // OpenAL copies the samples, so the vector may go at the end of this block.
      alBufferData(sound.buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                   ALsizei(samples.size() * sizeof(float)), kSampleRate);
    }
    return sound.buffer;
  }
};

AudioOutput::AudioOutput(Kind kind) {
  if (kind == Kind::Silent) return;
  constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,           ALC_FREQUENCY, kSampleRate,
                                        ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,     0};
  auto opened = std::make_unique<Device>();
  opened->loopback = kind == Kind::Loopback;
  {
    const QuietOpening quiet;
    opened->device = opened->loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (opened->device)
      opened->context = alcCreateContext(opened->device, opened->loopback ? kLoopbackFormat : nullptr);
  }
  // device_ is set only when every step worked; otherwise `opened` closes whatever it holds as it
  // goes out of scope, and the null device_ makes the other methods silent.
  if (opened->context && alcMakeContextCurrent(opened->context))
    device_ = std::move(opened);
  else
    Log::Warning("There is no sound device; playing silently.");
}

// Defined here because unique_ptr needs the complete Device to destroy it.
AudioOutput::~AudioOutput() = default;

void AudioOutput::Prepare(const AudioClipRef& clip) {
  if (!device_ || device_->sounds.contains(clip)) return;
  // The raw pointer stays valid because the map's key shares ownership of the clip, and the future
  // beside it, destroyed first, waits for the thread to finish.
  device_->sounds[clip].samples = std::async(std::launch::async, [played = clip.get()] {
    // Half a second makes 22050 samples, all zero to begin with.
    std::vector<float> samples(size_t(std::lround(double(played->seconds) * kSampleRate)));
    played->synthesize(samples);
    return samples;
  });
}

void AudioOutput::Start(const AudioSource& source) {
  played.Raise(source);
  if (!device_) return;
  Device::Voice& voice = device_->voices[&source];
  if (!voice.id) alGenSources(1, &voice.id);
  voice.waiting = true;
  // Updating at once lets a clip that is ready start without waiting for the next frame.
  Update();
}

void AudioOutput::Stop(const AudioSource& source) {
  if (!device_) return;
  // Deleting a source also stops it. The clip's buffer stays in `sounds` for the next Start.
  if (auto entry = device_->voices.extract(&source)) alDeleteSources(1, &entry.mapped().id);
}

void AudioOutput::Update() {
  if (!device_) return;
  for (auto& [source, voice] : device_->voices) {
    // The gain is set before the check for a buffer, so voices already playing follow level
    // changes; loop and pitch are read only when a voice starts.
    alSourcef(voice.id, AL_GAIN, source->Gain());
    const ALuint buffer = voice.waiting ? device_->BufferOf(source->clip) : 0;
    if (!buffer) continue;
    voice.waiting = false;
    // OpenAL rejects a new buffer on a source that is playing or paused, as it may be after a
    // repeated Start.
    alSourceStop(voice.id);
    alSourcei(voice.id, AL_BUFFER, ALint(buffer));
    alSourcei(voice.id, AL_LOOPING, source->loop);
    alSourcef(voice.id, AL_PITCH, source->pitch);
    alSourcePlay(voice.id);
  }
}

void AudioOutput::SetPaused(bool paused) {
  // A loopback advances only in Capture, so it has nothing running to pause.
  if (device_ && !device_->loopback)
    paused ? alcDevicePauseSOFT(device_->device) : alcDeviceResumeSOFT(device_->device);
}

std::vector<float> AudioOutput::Capture(float seconds) {
  if (!device_ || !device_->loopback)
    throw InvalidOperationException("Only a loopback output can be captured.");
  // Brings gains up to date and waits for pending clips, so that they are in this stretch.
  Update();
  std::vector<float> mix(size_t(seconds * kSampleRate));
  // The count is in frames, which in mono equals the number of floats.
  alcRenderSamplesSOFT(device_->device, mix.data(), ALCsizei(mix.size()));
  return mix;
}

}  // namespace Vorne
