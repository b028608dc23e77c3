#pragma once

// The game scene's controller. It joins the board to the orders, drives both while the day runs, stands
// still during a refill and ends the day after its last order.

#include "gameplay/day/day.h"
#include "gameplay/day/i_updateble.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Vorne {
class Text;
}

namespace Vorne::Client {

class AreaLimitBarUI;
class MergeAreaController;
class MergePathUI;
class OrderController;
class OrderPanelUI;

class GameManager final : public Component {
 public:
  GameManager();
  ~GameManager() override;

  // The day being played, or the last one once its scene is left. Null before the first.
  static DayRef& currentDayData();

  // Shows the item's line of five levels; a sellable one comes with its price.
  void showMergePath(const std::string& item, bool sellable);
  void commitOrderPrize(int rewards);
  void commitSoldItemPrize(const std::string& itemId, int prize);

  // Stops the day until the box is refilled or the offer is closed.
  void refillSpawner(SpawnerBoxDataRef spawnerObj);
  void onSpanwerRefill(const SpawnerBoxDataRef& spawneData);
  void OnPopupClosed();

  void onDayComplete();
  void goBackMenu();
  // Leaves the day unfinished.
  void showSettings();

  bool running() const { return running_; }

  int currentDay = 0;
  Handle<OrderPanelUI> orderPanel;
  Handle<MergePathUI> mergePathUI;
  Handle<MergeAreaController> mergeAreaController;
  Handle<AreaLimitBarUI> areaLimitBar;
  bool showFPS = false;
  Handle<Text> fpsText;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void OnFtueStepChanged(int step);
  void UpdateFpsReadout();
  void CloseMergePathOnTouch();
  void SaveProgress();

  std::unique_ptr<OrderController> orderController;
  std::vector<IUpdateble*> updatebles;
  bool running_ = false;
  double appBackgroundedTime = 0, totalBackgroundTime = 0;
  int framesCounted_ = 0;
  double nextFpsMark_ = 0;
  // The board's borders, kept while the tutorial narrows them.
  Rect normalBorder;
};

}  // namespace Vorne::Client
