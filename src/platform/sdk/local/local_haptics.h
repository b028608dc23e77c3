#pragma once

#include "platform/sdk/haptics.h"
#include "platform/sdk/local/journal.h"

namespace Vorne::Sdk {

// A desktop has no vibration motor: each buzz becomes a line of the journal.
class LocalHaptics final : public Haptics {
 public:
  static constexpr const char* kName = "haptics";

  explicit LocalHaptics(Journal& journal) : journal_(journal) {}

  void Initialize() override { ready_ = true; }
  void Play(HapticPreset preset) override { Buzz(preset == HapticPreset::Success ? "Success" : "Failure"); }
  void Vibrate() override { Buzz("Vibrate"); }
  void SetFocus(bool hasFocus) override { focused_ = hasFocus; }

 private:
  void Buzz(const char* pattern) {
    if (ready_ && focused_) journal_.Write(kName, pattern);
  }

  Journal& journal_;
  bool ready_ = false, focused_ = true;
};

}  // namespace Vorne::Sdk
