#pragma once

#include <map>
#include <typeindex>

#include "platform/core/ambient.h"
#include "platform/scene/scene_object.h"

namespace Vorne {

// Owns the scene tree (the current scene and the objects that outlive it), runs its hooks and keeps game
// time.
class World final : public Ambient<World> {
 public:
  World();
  ~World();

  SceneObject& Root() { return root_; }
  // The parent of the current scene's objects.
  SceneObject& Scene() { return *scene_; }
  // The parent of the objects that survive a scene change.
  SceneObject& Persistent() { return *persistent_; }
  void DontDestroyOnLoad(SceneObject& object) { object.SetParent(Persistent()); }

  // Replaces the current scene with the template registered as "Scenes/" + name.
  void LoadScene(const std::string& name);
  Task<> LoadSceneAsync(std::string name);

  // The first such component on an active object, or null.
  template <class T>
  T* FindByType() {
    return root_.GetInChildren<T>();
  }

  // The one T of this run of the engine, made on first use: the home of process-wide game state.
  template <class T>
  T& Shared() {
    auto& slot = shared_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // Game time in seconds. It stands still while the app is paused; Clock has real time.
  float DeltaTime() const { return deltaTime_; }
  double Time() const { return time_; }
  int64_t FrameCount() const { return frameCount_; }

  // Driven by the engine.
  void BeginFrame(float deltaTime);
  void RunStartsAndUpdates();
  void EndFrame() { graveyard_.clear(); }
  void TellFocus(bool hasFocus);
  void TellPause(bool paused);
  void TellQuit();
  // Disables everything while it can all still be reached, then destroys it.
  void Clear();

 private:
  friend class Component;
  friend class SceneObject;

  void List(Component& component);
  void Bury(std::unique_ptr<SceneObject> object) { graveyard_.push_back(std::move(object)); }
  void Broadcast(const std::function<void(Component&)>& hook);

  std::map<std::type_index, std::shared_ptr<void>> shared_;
  SceneObject root_{"World"};
  Handle<SceneObject> persistent_, scene_;
  std::vector<Handle<Component>> updated_;
  std::vector<std::unique_ptr<SceneObject>> graveyard_;
  float deltaTime_ = 0;
  double time_ = 0;
  int64_t frameCount_ = 0;
};

}  // namespace Vorne
