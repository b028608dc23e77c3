/*
 * Registers a day's four templates under their resource names and builds two of them itself, the
 * game scene and the screen above it. The scene takes the board first, because the manager's area
 * controller, merge path and limit bar come from the board's parts, and then gives the same
 * manager the order panel.
 */
#include "content/day/day_content.h"

#include "content/board/board_scene.h"
#include "content/day/day_completed_template.h"
#include "content/day/hud_layout.h"
#include "content/day/order_panel.h"
#include "content/day/tutorial_template.h"
#include "content/theme/popup_frame.h"
#include "frame/menu/header_overlay.h"
#include "frame/menu/screens.h"
#include "gameplay/day/game_manager.h"
#include "platform/scene/resources.h"

namespace Vorne::Client {

namespace {

void BuildGameScene(SceneObject& scene) {
  const BoardParts board = BuildBoard(scene);
  SceneObject& host = scene.CreateChild("GameManager");
  GameManager& game = host.Add<GameManager>();
  game.mergeAreaController = AddBoardController(host, board);
  game.mergePathUI = board.mergePathUI;
  game.areaLimitBar = board.areaLimitBar;
  game.orderPanel = AddOrderPanel(scene);
  // The text hangs on the panel's object, not the scene's, so it belongs to the panel's canvas.
  game.fpsText =
      AddText(game.orderPanel->Object(), "Fps", Place::At(Anchor::kBottomLeft, {24, 10}, {160, 56}), "",
              Theme::Outlined(44, Theme::kWood, Anchor::kLeft));
}

// The day's own panel lies in the scene, so the screen holds only the header's back button.
void BuildGameplayScreen(SceneObject& root) {
  RectTransform::Of(root, Place::Fill());
  root.Add<GameplayScreen>();
  // Shares its height with the bar that the order panel draws, so the back button lines up with
  // it.
  SceneObject& header = AddRect(root, "HeaderOverlay", Place::Top(0, HudLayout::kHeaderHeight));
  header.Add<HeaderOverlay>().backButton =
      AddLeaveButton(header, "Back", Anchor::kLeft, Art("back"), Theme::kBlue);
}

}  // namespace

void RegisterDay() {
  Resources& resources = Resources::Get();
  resources.Register<Template>("Scenes/GameScene", BuildGameScene);
  resources.Register<Template>("Screens/GameplayScreen", BuildGameplayScreen);
  resources.Register<Template>("Overlays/FtueOverlay", BuildFtueOverlay);
  resources.Register<Template>("Popups/DayCompletedPopup", BuildDayCompletedPopup);
}

}  // namespace Vorne::Client
