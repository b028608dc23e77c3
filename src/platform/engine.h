#pragma once

// The engine: one of each module, and the order in which a frame runs them.
//
// A program first makes what the engine stands on (a Clock, a Host and a Profile, real or made for a test),
// then an Engine. Game code reaches a module by its Get(): World::Get(), Input::Get(), Physics::Get().
// Destroying the engine frees every object and unfinished task, so that another can be started.

#include <memory>
#include <optional>

#include "platform/audio/audio_output.h"
#include "platform/core/ambient.h"
#include "platform/core/bitmap.h"
#include "platform/core/task.h"
#include "platform/device/window.h"

namespace Vorne {

class Engine final : public Ambient<Engine> {
 public:
  struct Def {
    uint64_t seed = 1;
    // Without one nothing is drawn, while layout, input and physics still run.
    std::optional<Window::Def> window = {};
    // The window's size when there is none.
    glm::ivec2 undrawnSize{1080, 2160};
    bool forceMultisampling = false;
    AudioOutput::Kind audio = AudioOutput::Kind::Silent;
    // Empty keeps secrets out of the desktop's keyring.
    std::string keyringService = {};
  };

  explicit Engine(const Def& def);
  ~Engine();

  // Runs in real time, sleeping between frames, until the player quits.
  void Run();

  // A frame in two halves, for those who drive the engine themselves: input and UI events, finished tasks,
  // start hooks, updates, frame routines, tweens, physics, layout; then drawing and end-of-frame routines.
  void Simulate(float seconds);
  void FinishFrame(bool draw);
  // Draws the present state and reads it back.
  Bitmap Screenshot();
  // Null while undrawn.
  Window* GetWindow();

  void SetFocus(bool hasFocus);
  // While paused, finished tasks still run but no frame does.
  void SetPaused(bool paused);

  // Lets a write that is under way finish before the program ends.
  void HoldQuitFor(const Task<>& write);
  // Tells the scene, then gives the held writes up to 2 s. `wait` lets a little time pass.
  void Quit(const std::function<void()>& wait);

 private:
  struct Modules;
  void Draw();

  std::unique_ptr<Modules> modules_;
  std::vector<Task<>> heldWrites_;
  bool focused_ = true, paused_ = false;
};

}  // namespace Vorne
