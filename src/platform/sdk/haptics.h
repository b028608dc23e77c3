#pragma once

#include "platform/core/ambient.h"

namespace Vorne::Sdk {

enum class HapticPreset { Success, Failure };

// The device's vibration motor.
class Haptics : public Ambient<Haptics> {
 public:
  virtual ~Haptics() = default;

  virtual void Initialize() = 0;
  virtual void Play(HapticPreset preset) = 0;
  // The plain buzz.
  virtual void Vibrate() = 0;
  // Nothing plays while the app is without focus.
  virtual void SetFocus(bool hasFocus) = 0;
};

}  // namespace Vorne::Sdk
