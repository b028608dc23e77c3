#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Vorne::Client {

// Springs its UI object into place whenever it appears.
class Entrance final : public Component {
 public:
  // Where it starts from.
  struct Def {
    float seconds = 0.25f;
    float scale = 1;
    Vec2 offset{0};
  };

  explicit Entrance(const Def& def) : def_(def) {}

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { tween_.Kill(); }

  Def def_;
  Vec2 rest_{0};
  Tween tween_;
};

}  // namespace Vorne::Client
