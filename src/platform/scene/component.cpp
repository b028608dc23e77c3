/*
 * Drives a component's hooks from its state. Wake runs Awake once, when the object is first active
 * in its hierarchy; Refresh compares the wanted state with running_ and calls OnEnable or
 * OnDisable on a change; End calls OnDestroy if Awake ran. The wait helpers go through Routine,
 * which cancels after a disable.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/core/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace Vorne {

SceneObject& Component::Object() const {
  if (!IsAlive()) throw StaleHandleException();
  return *object_;
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

Task<> Component::NextFrame() { return Routine(Yield()); }
Task<> Component::WaitSeconds(double seconds) { return Routine(Delay(seconds)); }

Task<> Component::EndOfFrame() {
  auto outcome = std::make_shared<Detail::OutcomeOf<void>>();
  Scheduler::Get().At(Scheduler::Phase::EndOfFrame, [outcome] { outcome->Complete(); });
  return Routine(Task<>(outcome));
}

Task<> Component::Routine(Task<> wait) {
  // A count, not a flag, so that being disabled and enabled again during the wait still cancels.
  const unsigned timesDisabled = timesDisabled_;
  co_await wait;
  if (!IsAlive() || timesDisabled != timesDisabled_) throw OperationCanceledException();
}

void Component::Wake() {
  if (awake_ || !IsAlive() || !object_->IsActiveInHierarchy()) return;
  awake_ = true;
  Log::Guard([this] { Awake(); });
}

void Component::Refresh() {
  const bool wanted = IsAlive() && awake_ && enabled_ && object_->IsActiveInHierarchy();
  if (wanted == running_) return;
  // Set before the hooks, so a hook that calls SetEnabled compares against the new state.
  running_ = wanted;
  if (running_) {
    World::Get().List(*this);
    Log::Guard([this] { OnEnable(); });
  } else {
    ++timesDisabled_;
    subscriptions_.clear();
    Log::Guard([this] { OnDisable(); });
  }
}

void Component::End() {
  if (awake_) Log::Guard([this] { OnDestroy(); });
}

}  // namespace Vorne
