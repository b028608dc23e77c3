/*
 * Builds the modules, runs them in a fixed order each frame and winds them down on quitting. Run
 * paces real time around Simulate and FinishFrame, which can also be called directly. Pausing
 * stops frames but keeps pumping the scheduler, so that pending tasks can still finish. Quit
 * likewise pumps it until the held writes are done or the grace period ends.
 */
#include "platform/engine.h"

#include <thread>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/device/input.h"
#include "platform/device/preferences.h"
#include "platform/device/profile.h"
#include "platform/device/protected_storage.h"
#include "platform/device/screen.h"
#include "platform/physics/physics.h"
#include "platform/render/pipeline.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"

namespace Vorne {

namespace {

constexpr double kQuitGraceSeconds = 2;
// A stall is not played out in one leap.
constexpr double kLongestFrameSeconds = 0.1;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

// Each module may use those above it.
struct Engine::Modules {
  // Members are built in the order of their declaration below and destroyed in reverse, so the
  // renderer finds the window's context current and is gone before the window. Moving a member
  // changes both orders.
  explicit Modules(const Def& def)
      : random(def.seed),
        preferences(Profile::Get().PathOf("preferences.json"), Profile::Get().Writer()),
        secrets(Profile::Get().PathOf("secrets.json"), def.keyringService),
        window(def.window ? std::make_unique<Window>(*def.window) : nullptr),
        renderer(window ? std::make_unique<Renderer>(def.forceMultisampling) : nullptr),
        audio(def.audio) {
    screen.FitTo(window ? window->PixelSize() : def.undrawnSize);
  }

  Scheduler scheduler;
  Random random;
  Preferences preferences;
  ProtectedStorage secrets;
  Screen screen;
  Input input;
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  Pipeline pipeline;
  AudioOutput audio;
  Physics physics;
  Tweens tweens;
  EventSystem events;
  Resources resources;
  World world;
};

Engine::Engine(const Def& def) : modules_(std::make_unique<Modules>(def)) {}

Engine::~Engine() {
  // Done here, while every module still exists; left to the members' destructors, objects would be
  // freed as modules disappear around them.
  modules_->world.Clear();
  modules_->scheduler.Abandon();
}

Window* Engine::GetWindow() { return modules_->window.get(); }

// Needs an engine that was given a window.
void Engine::Run() {
  Window& window = *modules_->window;
  const Clock& clock = Clock::Get();
  double lastFrame = clock.Seconds(), due = lastFrame;
  for (auto state = window.PollEvents(); !state.quitRequested; state = window.PollEvents()) {
    modules_->screen.FitTo(window.PixelSize());
    SetFocus(state.focused);
    SetPaused(state.minimized);
    const double now = clock.Seconds();
    // The clamp limits only what is simulated: after a stall of 3 s the world moves on by 0.1 s
    // and the other 2.9 s are dropped.
    Simulate(float(std::min(now - std::exchange(lastFrame, now), kLongestFrameSeconds)));
    FinishFrame(true);
    // Counting from the previous due time keeps sleeping errors from adding up. A late frame
    // restarts the schedule at now, so no burst of short frames follows. Sleep then gets a time of
    // zero or less and returns at once.
    due = std::max(due + 1.0 / modules_->screen.targetFrameRate, now);
    Sleep(due - clock.Seconds());
  }
  Quit([] { Sleep(0.005); });
}

void Engine::Simulate(float seconds) {
  Modules& m = *modules_;
  if (paused_) return m.scheduler.Pump();
  m.world.BeginFrame(seconds);
  m.input.BeginFrame();
  m.events.Process();
  m.scheduler.Pump();
  m.world.RunStartsAndUpdates();
  m.scheduler.Run(Scheduler::Phase::NextFrame);
  // Tweens and updates move objects before physics, whose step picks up their new places; layout
  // comes after all of them, so that drawing shows this frame's state.
  m.tweens.Advance(seconds);
  m.physics.Advance(seconds);
  UpdateLayout();
  m.audio.Update();
}

void Engine::FinishFrame(bool draw) {
  if (paused_) return;
  if (draw && modules_->window) {
    Draw();
    modules_->window->Present();
  }
  modules_->scheduler.Run(Scheduler::Phase::EndOfFrame);
  modules_->world.EndFrame();
}

void Engine::Draw() { Renderer::Get().DrawFrame(PaintUi); }

// Needs a window, since the renderer is made only with one. Layout is redone to take in changes
// made after the last Simulate. Nothing is presented, so the window does not change.
Bitmap Engine::Screenshot() {
  UpdateLayout();
  Draw();
  return Renderer::Get().ReadFrame();
}

void Engine::SetFocus(bool hasFocus) {
  // The scene is told only of changes. The engine starts focused, so a first SetFocus(true) is
  // silent.
  if (std::exchange(focused_, hasFocus) != hasFocus) modules_->world.TellFocus(hasFocus);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  modules_->audio.SetPaused(paused);
  modules_->world.TellPause(paused);
}

void Engine::HoldQuitFor(const Task<>& write) {
  // Drops finished writes, so that the list does not grow with each save.
  std::erase_if(heldWrites_, [](const Task<>& held) { return held.IsDone(); });
  // Held through a second task, so that the write's own error is logged as soon as it is dropped.
  heldWrites_.push_back(WhenDone(write));
}

void Engine::Quit(const std::function<void()>& wait) {
  modules_->audio.SetPaused(true);
  // Told before the check for writes, so that a write held in answer to this is waited for too.
  modules_->world.TellQuit();
  const double deadline = Clock::Get().Seconds() + kQuitGraceSeconds;
  const auto writing = [this] {
    return std::any_of(heldWrites_.begin(), heldWrites_.end(),
                       [](const Task<>& held) { return !held.IsDone(); });
  };
  while (writing() && Clock::Get().Seconds() < deadline) {
    wait();
    // Lets waiting tasks go on; without it the wait alone might never see a write finish.
    modules_->scheduler.Pump();
  }
}

}  // namespace Vorne
