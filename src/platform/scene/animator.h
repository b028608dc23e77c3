#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/component.h"

namespace Vorne {

// Plays one of a few named clips. A disabled animator leaves its objects as they are.
class Animator final : public Component {
 public:
  struct Clip {
    float seconds = 1;
    // Poses the objects for a progress from 0 to 1.
    std::function<void(float)> pose;
    // The clip that follows; its own name makes a loop.
    std::string next = {};
  };

  void AddClip(const std::string& name, Clip clip) { clips_[name] = std::move(clip); }
  // Plays the clip from its start.
  void Play(const std::string& name);
  // A trigger leads to the clip of the same name.
  void SetTrigger(const std::string& name) { Play(name); }

 private:
  void Update() override;

  std::map<std::string, Clip> clips_;
  std::string playing_;
  float elapsed_ = 0;
};

}  // namespace Vorne
