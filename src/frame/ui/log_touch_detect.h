#pragma once

#include "platform/sdk/local/debug_console.h"

namespace Vorne::Client {

// Opens the debug console at a touch of three fingers.
class LogTouchDetect final : public Component {
 public:
  Handle<Sdk::DebugConsole> console;
  // Shown while the console is open.
  Handle<SceneObject> bg;

 private:
  void OnEnable() override;
  void Update() override;

  bool consoleOpen_ = false;
};

}  // namespace Vorne::Client
