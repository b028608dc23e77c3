/*
 * Keeps game time, swaps scenes and runs component hooks over one object tree. Components enter
 * updated_ through List; RunStartsAndUpdates walks that list and then prunes it, while Broadcast
 * visits the active tree directly. Both run hooks inside Log::Guard.
 */
#include "platform/scene/world.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/core/waits.h"
#include "platform/scene/resources.h"

namespace Vorne {

World::World() : persistent_(root_.CreateChild("Persistent")), scene_(root_.CreateChild("Scene")) {}
World::~World() { Clear(); }

void World::Clear() {
  // The destructor clears again, and after an earlier Clear this handle may be empty.
  if (scene_) scene_->SetActive(false);
  root_.SetActive(false);
  root_.DestroyChildren();
  EndFrame();
}

void World::LoadScene(const std::string& name) {
  const Template* build = Resources::Get().Find<Template>("Scenes/" + name);
  // Checked before anything is destroyed, so an unknown name leaves the current scene in place.
  if (!build) throw ArgumentException("There is no scene named " + name);
  scene_->Destroy();
  // Built inactive and stored first, so that hooks run by the activation find the new scene
  // through Scene().
  scene_ = root_.Instantiate(*build, name, false);
  scene_->SetActive(true);
}

Task<> World::LoadSceneAsync(std::string name) {
  co_await Yield();
  LoadScene(name);
}

void World::BeginFrame(float deltaTime) {
  deltaTime_ = deltaTime;
  time_ += deltaTime;
  ++frameCount_;
}

void World::List(Component& component) {
  if (!std::exchange(component.listed_, true)) updated_.push_back(component);
}

// Both loops go by index, because hooks add to the list.
void World::RunStartsAndUpdates() {
  for (size_t i = 0; i < updated_.size(); ++i) {
    Component* component = updated_[i].Get();
    if (component && component->running_ && !std::exchange(component->started_, true))
      Log::Guard([&] { component->Start(); });
  }
  // A new component listed during this loop has not started yet, so its first Update waits for the
  // next call.
  for (size_t i = 0; i < updated_.size(); ++i) {
    Component* component = updated_[i].Get();
    if (component && component->running_ && component->started_) Log::Guard([&] { component->Update(); });
  }
  // Resetting listed_ here lets List add a dropped component again later.
  std::erase_if(updated_, [](const Handle<Component>& component) {
    return !component || !(component->listed_ = component->running_ && component->updates_);
  });
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
  for (Component* component : root_.ActiveComponents())
    if (component->running_) Log::Guard([&] { hook(*component); });
}

void World::TellFocus(bool hasFocus) {
  Broadcast([=](Component& c) { c.OnApplicationFocus(hasFocus); });
}
void World::TellPause(bool paused) {
  Broadcast([=](Component& c) { c.OnApplicationPause(paused); });
}
void World::TellQuit() {
  Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace Vorne
