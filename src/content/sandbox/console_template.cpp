/*
 * Builds the log window with its backdrop and wires up two components on the root: DebugConsole,
 * which gets the list and the function that adds a line, and LogTouchDetect, which gets the
 * console and the backdrop.
 */
#include "content/sandbox/console_template.h"

#include "content/theme/popup_frame.h"
#include "frame/ui/log_touch_detect.h"
#include "platform/ui/canvas.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

void AddLine(SceneObject& list, const Log::Line& line) {
  // Any level other than Info and Warning comes out red. The colours are darkened to stay readable
  // as small text.
  const Color color = line.level == Log::Level::Info
                          ? kInk
                          : Darker(line.level == Log::Level::Warning ? kOrange : kRed, 0.4f);
  AddText(list, "Line", Place::Top(0, 0), line.text, Paragraph(kSmallestText, Anchor::kTopLeft, color));
}

}  // namespace

void BuildDebugConsole(SceneObject& root) {
  RectTransform::Of(root, Place::Fill());
  root.Add<Canvas>(SortingOrder::kConsole);
  root.Add<Selectable>();
  SceneObject& backdrop = AddModalBackdrop(root).Object();
  // Backdrop and window start switched off, but the root stays on, since it carries the detector
  // that has to notice the touches while the console is closed.
  backdrop.SetActive(false);

  SceneObject& window = AddCard(root, "Window", Place::Fill({50, 50, 200, 120}));
  window.SetActive(false);
  SceneObject& well = AddWell(window, "Well", Place::Fill({44, 44, 120, 56}));
  AddRibbon(window, Place::Top(-66, 150, 250), "Log", kBlue);

  auto& console = root.Add<Sdk::DebugConsole>();
  console.window = window;
  console.list = AddScrollList(well, "Lines", Place::Fill({0, 0, 14, 8}));
  console.emptyNotice =
      AddText(well, "Empty", Place::Fill(), "Nothing has been logged.", Line(52, Anchor::kCenter, kSoftInk))
          .Object();
  console.closeButton = AddCloseButton(window);
  console.addLine = AddLine;

  auto& detector = root.Add<LogTouchDetect>();
  detector.console = console;
  detector.bg = backdrop;
}

}  // namespace Vorne::Client
