#pragma once

#include "platform/scene/animator.h"
#include "platform/ui/image.h"

namespace Vorne::Client {

// The looks of a spawn box.
class SpawnBox final : public Component {
 public:
  static constexpr const char* kFillClip = "SpawnButtonFill";
  static constexpr float kDisabledAlpha = 0.3f;

  void setEnabled(bool b);
  void setDisable();
  // Plays the fill animation, which ends with the box enabled.
  void refill();
  // Answers a press that threw an item.
  void Shake();

  Handle<Image> icon, iconWhite, disabledImage, enabledImage, enabledFillImage;
  Handle<Animator> animator;
};

}  // namespace Vorne::Client
