/*
 * Opens the debug console on three touches, following the console's own visibility event.
 */
#include "frame/ui/log_touch_detect.h"

#include "platform/device/input.h"

namespace Vorne::Client {

void LogTouchDetect::OnEnable() {
  WhileEnabled(console->onVisibilityChanged, [this](bool open) {
    consoleOpen_ = open;
    bg->SetActive(open);
  });
}

void LogTouchDetect::Update() {
  // Runs every frame, so without the flag fingers that stay down would toggle the console again
  // and again.
  if (!consoleOpen_ && Input::Get().Touches().size() == 3) console->Toggle();
}

}  // namespace Vorne::Client
