#pragma once

#include <optional>

#include "platform/core/clock.h"
#include "platform/device/input.h"
#include "platform/device/profile.h"
#include "platform/engine.h"
#include "platform/scene/world.h"
#include "support/fake_host.h"
#include "support/log_capture.h"
#include "support/temp_directory.h"

namespace Vorne::Testing {

// What was asked of the harness is something a player could not have done, or never came to pass.
struct HarnessException : Exception {
  explicit HarnessException(const std::string& message) : Exception(message, "HarnessException") {}
};

// Runs the engine on the virtual clock and acts on it as a player does, by input events at places on the
// screen. A covered, off-screen or disabled button therefore cannot be pressed.
class EngineHarness {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  struct Def {
    Engine::Def engine = {};
    // A temporary one when empty.
    std::string profileDirectory = {};
    double startUnixSeconds = VirtualClock::kDefaultStart;
  };

  // An engine that draws without a display, for screenshots.
  static Engine::Def Drawn(glm::ivec2 size = {1080, 2160});

  EngineHarness() : EngineHarness(Def{}) {}
  explicit EngineHarness(Def def);
  virtual ~EngineHarness() = default;

  // Ends the engine without warning, as a crash would; the clock, the host and the profile stay.
  virtual void StopEngine() { engine.reset(); }
  virtual void StartEngine() { engine.emplace(def_.engine); }
  // Quits as closing the window does, then ends the engine.
  void QuitEngine();

  // Nothing is drawn unless `drawEveryFrame` is set.
  virtual void Step();
  void StepFrames(int frames);
  void Wait(double seconds);
  // Throws, naming `what`, if the condition does not come true in time.
  void WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 30);

  template <class T>
  T Await(const Task<T>& task) {
    WaitUntil([&] { return task.IsDone(); }, "a task to finish");
    return task.Result();
  }

  // Active objects along a path of names, each anywhere beneath the last: "ErrorPopup/Close". Null if absent.
  SceneObject* Find(const std::string& path) const;
  // Waits for it to appear.
  SceneObject& WaitFor(const std::string& path);
  // Every text on the screen, back to front.
  std::vector<std::string> VisibleTexts() const;
  bool Shows(const std::string& text) const;

  // Whether a touch at the object's centre would reach it, and it would respond.
  bool CanTap(const SceneObject& object) const;
  // Waits for the object to be there, at rest and tappable; throws if it never is.
  void Tap(const std::string& path);
  void Tap(SceneObject& object);

  // In screen pixels.
  void TapAt(Vec2 point);
  void Press(Vec2 point);
  void MoveTo(Vec2 point, double seconds);
  void Release();
  void Drag(Vec2 from, Vec2 to, double seconds = 0.25);

  void Type(const std::string& text);
  void PressKey(KeyPress::Key key);

  void SaveScreenshot(const std::string& path);

  LogCapture log;
  VirtualClock clock;
  FakeHost host;
  bool drawEveryFrame = false;
  // Whether each frame waits for the profile's writer to end what the game awaits of it. Only a test whose
  // disk stalls on purpose goes on without.
  bool awaitWriters = true;

 protected:
  // Once the profile's journals are on the disk, so that a run does not depend on how fast the disk is.
  virtual void PassFrameTime();

 private:
  void TapWhenReady(const std::function<SceneObject*()>& find, const std::string& what);

  Def def_;
  // Made only where no profile is given, so that a run on a profile of its own leaves nothing behind when
  // it is killed.
  std::optional<TempDirectory> temporary_;
  Vec2 finger_{0};

 public:
  Profile profile;
  std::optional<Engine> engine;
};

}  // namespace Vorne::Testing
