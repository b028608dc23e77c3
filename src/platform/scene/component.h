#pragma once

#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/task.h"
#include "platform/scene/handle.h"

namespace Vorne {

class SceneObject;

// Behaviour attached to a scene object.
//
// When a tree of objects becomes active, Awake runs on all of it (once per component), then OnEnable on
// all of it, parents first. Start runs once before the first Update. OnDisable runs before OnDestroy. An
// error that escapes a hook goes to the engine log.
//
// A destroyed component stays as inert memory while one of its member coroutines runs: after a wait, ask
// IsAlive() (or test a handle) before touching the scene.
class Component : public Mortal, public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;

  // Throws StaleHandleException once destroyed.
  SceneObject& Object() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The default takes the component off the update list, so an override must not call it.
  virtual void Update() { updates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Subscribes until this component is next disabled.
  template <class... Args, class Handler>
  void WhileEnabled(Event<Args...>& event, Handler handler) {
    subscriptions_.push_back(event.Subscribe(std::move(handler)));
  }

  // The waits of a frame routine. If the component is disabled or destroyed meanwhile, the routine ends
  // there, as a cancelled task.
  Task<> NextFrame();
  Task<> EndOfFrame();
  Task<> WaitSeconds(double seconds);
  // Any other wait, under the same rule.
  Task<> Routine(Task<> wait);

 private:
  friend class SceneObject;
  friend class World;

  void Wake();
  // Calls OnEnable or OnDisable if the state asks for it.
  void Refresh();
  void End();

  SceneObject* object_ = nullptr;
  std::vector<Subscription> subscriptions_;
  unsigned timesDisabled_ = 0;
  bool enabled_ = true, awake_ = false, running_ = false, started_ = false, updates_ = true, listed_ = false;
};

}  // namespace Vorne
