/*
 * Drives the engine frame by frame on the virtual clock and feeds it touches and keys. Whatever
 * takes game time goes through Step, which passes the frame's time, simulates and then finishes
 * the frame; the waits repeat it until their condition holds or their time is up. Input is queued
 * just before a step, so that the engine meets it in that frame. `finger_` carries the touch point
 * from a press through the moves to the release.
 */
#include "support/engine_harness.h"

#include <algorithm>
#include <sstream>

#include "platform/core/journal.h"
#include "platform/core/worker_thread.h"
#include "platform/render/image_codec.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace Vorne::Testing {

namespace {

Vec2 CenterOf(const SceneObject& object) { return object.Rectangle().ScreenRect().Center(); }

}  // namespace

Engine::Def EngineHarness::Drawn(glm::ivec2 size) {
  return {.window = Window::Def{.size = size, .offscreen = true}, .forceMultisampling = true};
}

// Members are initialised in the order of their declaration: the clock reads `def` before it is
// moved from, and `temporary_` exists before the profile's initialiser fills it.
EngineHarness::EngineHarness(Def def)
    : clock(def.startUnixSeconds),
      def_(std::move(def)),
      profile(def_.profileDirectory.empty() ? temporary_.emplace().Path() : def_.profileDirectory) {
  // A derived override is not reached from a base constructor, so a subclass must do its own share
  // of the start in its constructor.
  EngineHarness::StartEngine();
}

void EngineHarness::QuitEngine() {
  engine->Quit([this] { PassFrameTime(); });
  // This call is virtual, so a subclass also clears what it keeps beside the engine.
  StopEngine();
}

// Both waits come before the clock moves, so work begun in the last frame ends at that frame's
// time.
void EngineHarness::PassFrameTime() {
  Journal::AwaitDisk();
  if (awaitWriters) WorkerThread::AwaitAnswers();
  clock.Advance(kFrameSeconds);
}

void EngineHarness::Step() {
  PassFrameTime();
  engine->Simulate(kFrameSeconds);
  engine->FinishFrame(drawEveryFrame);
}

void EngineHarness::StepFrames(int frames) {
  while (frames-- > 0) Step();
}

// Rounds to whole frames: 0.5 seconds are 30 steps, and less than half a frame is none.
void EngineHarness::Wait(double seconds) { StepFrames(int(std::lround(seconds / kFrameSeconds))); }

void EngineHarness::WaitUntil(const std::function<bool()>& condition, const std::string& what,
                              double seconds) {
  // The condition is tested before the deadline, so one that already holds costs no frame, and one
  // that comes true on the last step still counts. The deadline is in game time.
  for (const double deadline = clock.Seconds() + seconds; !condition(); Step()) {
    if (clock.Seconds() < deadline) continue;
    std::string report = "Waited in vain for " + what + ". The screen shows:";
    for (const std::string& text : VisibleTexts()) report += " [" + text + "]";
    for (const Log::Line& line : log.Lines()) report += "\n  log: " + line.text;
    throw HarnessException(report);
  }
}

SceneObject* EngineHarness::Find(const std::string& path) const {
  SceneObject* object = &World::Get().Root();
  std::istringstream names(path);
  // Each name is sought beneath the object found before it, and the first miss ends the loop with
  // null. An empty path gives the root.
  for (std::string name; object && std::getline(names, name, '/');) object = object->Find(name);
  return object;
}

SceneObject& EngineHarness::WaitFor(const std::string& path) {
  WaitUntil([&] { return Find(path); }, path);
  // No frame passes between the wait and this second search, so it finds what the condition found.
  return *Find(path);
}

std::vector<std::string> EngineHarness::VisibleTexts() const {
  std::vector<std::string> texts;
  for (const VisibleGraphic& item : VisibleGraphics()) {
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    const bool inSight = item.state.alpha > 0 &&
                         !item.state.transform.BoundsOf(item.rect).Intersection(item.state.clip).IsEmpty();
    if (text && inSight && !text->GetText().empty()) texts.push_back(text->GetText());
  }
  return texts;
}

// The whole text must match; a part of a label does not count.
bool EngineHarness::Shows(const std::string& text) const {
  const auto texts = VisibleTexts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool EngineHarness::CanTap(const SceneObject& object) const {
  // A touch lands on a graphic, which may be a button's label or something in front of it. Both
  // sides are therefore compared by the selectable they belong to.
  const Graphic* touched = EventSystem::Get().enabled ? GraphicAt(CenterOf(object)) : nullptr;
  const Selectable* reached = touched ? touched->Object().GetInParent<Selectable>() : nullptr;
  return reached && reached == object.GetInParent<Selectable>() && reached->IsInteractable();
}

void EngineHarness::Tap(const std::string& path) {
  TapWhenReady([&] { return Find(path); }, path);
}
void EngineHarness::Tap(SceneObject& object) {
  // The lookup keeps a handle and not the reference, since the object may go away while the tap
  // waits.
  TapWhenReady([handle = Handle(object)] { return handle.Get(); }, object.name);
}

void EngineHarness::TapWhenReady(const std::function<SceneObject*()>& find, const std::string& what) {
  constexpr double kPatienceSeconds = 10;
  Vec2 center(-1);
  const auto ready = [&] {
    const SceneObject* object = find();
    // Each call stores the new centre and compares it with the last one. A button that slid from y
    // 400 to 412 fails by 12 pixels; at 412 again in the next frame it passes, and `center` is
    // then where to tap.
    return object && glm::distance(std::exchange(center, CenterOf(*object)), CenterOf(*object)) < 1 &&
           CanTap(*object);
  };
  WaitUntil(ready, what + " to be tappable", kPatienceSeconds);
  TapAt(center);
}

void EngineHarness::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void EngineHarness::Press(Vec2 point) {
  Input::Get().Press(0, finger_ = point);
  Step();
}

void EngineHarness::MoveTo(Vec2 point, double seconds) {
  const Vec2 from = finger_;
  // There is at least one move, even for zero seconds. A drag of 0.25 seconds makes 15, the last
  // with a factor of 1, so that the finger ends on the point.
  const int frames = std::max(1, int(std::lround(seconds / kFrameSeconds)));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Get().Move(0, finger_ = Lerp(from, point, float(frame) / float(frames)));
    Step();
  }
}

void EngineHarness::Release() {
  Input::Get().Release(0, finger_);
  Step();
}

void EngineHarness::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void EngineHarness::Type(const std::string& text) {
  Input::Get().Type({.text = text});
  Step();
}

void EngineHarness::PressKey(KeyPress::Key key) {
  Input::Get().Type({.key = key});
  Step();
}

void EngineHarness::SaveScreenshot(const std::string& path) { SavePng(engine->Screenshot(), path); }

}  // namespace Vorne::Testing
