/*
 * Lays out the popup that offers an area's next step and hands its live parts to the TaskPopup
 * component. The title and the progress text start out blank here.
 */
#include "content/restaurant/restaurant.h"
#include "content/theme/popup_frame.h"
#include "gameplay/areas/task_popup.h"

namespace Vorne::Client {

void BuildTaskPopup(SceneObject& root) {
  const PopupFrame frame = BuildPopupFrame(root, {.size = {1040, 1120}});
  TaskPopup& popup = root.Add<TaskPopup>();
  popup.title = frame.title;
  popup.closeButton = frame.close;

  Image& fill = AddProgressBar(frame.card, "Progress", Place::Top(160, 96, 110));
  popup.areaProgressFillImage = fill;
  popup.areaProgressText = AddText(frame.card, "ProgressText", Place::Top(160, 96), "", Theme::Outlined(58));
  // Sits over the left end of the bar: the bar's middle is 208 below the card's top, the star's
  // 204.
  AddIcon(frame.card, "Star", Place::Around(Anchor::kTopLeft, {130, -204}, {150, 150}), Art("star"));

  // Ends 840 below the top of the 1120 high card; the button starts at 885.
  SceneObject& task = AddWell(frame.card, "Task", Place::Top(310, 530, 70));
  AddIcon(task, "Shop", Place::At(Anchor::kTop, {0, -30}, {480, 350}), Art("shop_front"));
  AddText(task, "Hint", Place::Bottom(30, 110, 30), "Add the next piece to your place!", Theme::Line(50));

  popup.taskButton1 = AddButton(frame.card, "Build", Place::At(Anchor::kBottom, {0, 65}, {560, 170}),
                                {.label = "Build", .icon = Art("check"), .textSize = 72})
                          .button;
}

}  // namespace Vorne::Client
