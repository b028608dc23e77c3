/*
 * Runs one play day in the game scene. Start takes the day from the merge system, wires the board,
 * the order panel and the strip together, and loads the order to go on with. Update then passes
 * time to the board and the orders while running_ holds and no popup is shown. A refill or the
 * day's end clears running_, and OnPopupClosed sets it again unless the day is completed. Payments
 * and saves go through the merge system with the shared record from currentDayData.
 */
#include "gameplay/day/game_manager.h"

#include "frame/startup/data_system.h"
#include "frame/startup/game_coordinator.h"
#include "frame/startup/game_system.h"
#include "frame/ui/ui_system.h"
#include "gameplay/board/merge_area_controller.h"
#include "gameplay/board/merge_path_ui.h"
#include "gameplay/day/day_completed_popup.h"
#include "gameplay/day/merge_system.h"
#include "gameplay/day/order_controller.h"
#include "gameplay/day/order_panel_ui.h"
#include "gameplay/tutorial/ftue_system.h"
#include "platform/core/clock.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"

namespace Vorne::Client {

namespace {

constexpr int kLevels = 5;
// The tutorial's merge happens within these borders.
constexpr Rect kTutorialBorder{-3, 0.5f, 3, 3};

struct CurrentDay {
  DayRef day;
};

MergeSystem& Session() { return *GameCoordinator::Instance().mergeSystem; }
FtueSystem& Tutorial() { return *GameCoordinator::Instance().FtueSystem(); }

}  // namespace

// Defined here because the header only declares OrderController, and unique_ptr needs the full
// type to destroy it.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

DayRef& GameManager::currentDayData() { return World::Get().Shared<CurrentDay>().day; }

void GameManager::OnEnable() {
  if (!Tutorial().IsFtueFinished())
    WhileEnabled(Tutorial().OnFtueStepChanged, [this](int step) { OnFtueStepChanged(step); });
}

void GameManager::Start() {
  // Set before the init calls, so that currentDayData already answers this day while they run.
  const DayRef day = currentDayData() = Session().GetDay();
  currentDay = day->dayNumber;

  mergeAreaController->init(*this);
  orderPanel->init(*this);
  orderController = std::make_unique<OrderController>(*this, *orderPanel, *mergeAreaController);
  updatebles = {mergeAreaController.Get(), orderController.get()};
  mergePathUI->Reset();
  mergePathUI->setOnSellEvent([this] { mergeAreaController->sellSelectedItem(); });

  orderController->loadCurrentOrder(day->currentOrderIndex);
  // A completed day still gets its board and orders set up, but running_ stays false and Update
  // passes them no time.
  if (day->isCompleted) return;
  if (!Tutorial().IsFtueFinished()) Tutorial().NextStep();
  running_ = true;
}

void GameManager::OnFtueStepChanged(int step) {
  MergeArea& board = mergeAreaController->getMergeArea();
  if (step == 1) {
    // The old borders are kept for step 2, which relies on step 1 having run.
    normalBorder = std::exchange(board.borders, kTutorialBorder);
    // An item caught in its flight may have fallen beyond them.
    board.GatherWithinBorders();
  }
  if (step == 2) board.borders = normalBorder;
}

void GameManager::Update() {
  if (showFPS) UpdateFpsReadout();
  CloseMergePathOnTouch();
  // The combo does not run out behind a popup.
  if (!running_ || GameCoordinator::Instance().UISystem->ShowsPopup()) return;
  // Background time counts once: after 30 seconds away, the next step is 30 seconds plus the
  // frame's own time. The return above comes first, so that time waits while a popup is open.
  const auto step = float(World::Get().DeltaTime() + std::exchange(totalBackgroundTime, 0));
  for (IUpdateble* updateble : updatebles) updateble->onUpdate(step);
}

void GameManager::UpdateFpsReadout() {
  ++framesCounted_;
  // The mark starts at 0, so the first call writes 1; later counts cover at least a second.
  if (World::Get().Time() < nextFpsMark_) return;
  fpsText->SetText(std::to_string(std::exchange(framesCounted_, 0)));
  nextFpsMark_ = World::Get().Time() + 1;
}

void GameManager::CloseMergePathOnTouch() {
  const std::vector<Touch>& touches = Input::Get().Touches();
  if (touches.empty() || touches[0].phase != TouchPhase::Began || !mergePathUI->isShown()) return;
  const SceneObject* selected = EventSystem::Get().Selected();
  // Touching an object with this tag leaves the strip open, so that its press is not cut short by
  // the slide.
  if (!selected || selected->tag != "MergePathButton") mergePathUI->hide();
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    appBackgroundedTime = Clock::Get().Seconds();
    SaveProgress();
  } else {
    totalBackgroundTime = Clock::Get().Seconds() - appBackgroundedTime;
  }
}

void GameManager::OnApplicationQuit() { SaveProgress(); }

// The game may not come back. The tutorial's progress is not worth keeping: it starts over on its day as that
// was made, which was kept then.
void GameManager::SaveProgress() {
  // orderController is null until Start has set the day, so a pause before that saves nothing.
  if (orderController && Tutorial().IsFtueFinished()) Session().OnDayExited(currentDayData());
}

void GameManager::showMergePath(const std::string& item, bool sellable) {
  if (!Tutorial().IsFtueFinished()) return;
  std::vector<SpriteRef> icons;
  for (int level = 1; level <= kLevels; ++level)
    icons.push_back(GameCoordinator::Instance().dataSystem->GetItemIcon(ItemOfLevel(item, level)));
  const int level = ItemLevel(item);
  // For R2A1L3 the third of the five icons is marked and the price is 3 - 1 = 2. Level 1 has a
  // price of 0, which turns the offer into discarding.
  mergePathUI->set(icons, level, sellable ? SalePrice(level) : MergePathUI::kNotForSale);
}

void GameManager::commitOrderPrize(int rewards) {
  Session().PayAndSave(*currentDayData(), rewards, MergeSystem::Earning::Order);
}

void GameManager::commitSoldItemPrize(const std::string&, int prize) {
  Session().PayAndSave(*currentDayData(), prize, MergeSystem::Earning::Sale);
}

void GameManager::refillSpawner(SpawnerBoxDataRef spawnerObj) {
  running_ = false;
  // This object may be gone when the answer comes; the handle then tests false and the answer is
  // dropped.
  const Handle<GameManager> self = this;
  Session().RefillSpawner(
      std::move(spawnerObj),
      [self](const SpawnerBoxDataRef& box) {
        if (self) self->onSpanwerRefill(box);
      },
      [self] {
        if (self) self->OnPopupClosed();
      });
}

void GameManager::onSpanwerRefill(const SpawnerBoxDataRef& spawneData) {
  OnPopupClosed();
  mergeAreaController->updateSpawner(*spawneData);
}

// A completed day must not start running again when a popup closes.
void GameManager::OnPopupClosed() { running_ = !currentDayData()->isCompleted; }

void GameManager::onDayComplete() {
  running_ = false;
  const DayRef day = currentDayData();
  Session().OnDayCompleted(day);
  // The lambda holds the day itself, so the popup's numbers come from this record even if
  // currentDayData has changed by then.
  GameCoordinator::Instance().UISystem->ShowPopup(
      PopupType::DayCompletedPopup, [day, self = Handle<GameManager>(this)](IPopup& popup) {
        popup.As<Popups::DayCompletedPopup>().SetContent(std::to_string(day->dayNumber),
                                                         std::to_string(day->likesObtained),
                                                         std::to_string(day->totalDayReward), [self] {
                                                           if (self) self->goBackMenu();
                                                         });
      });
}

void GameManager::goBackMenu() { GameCoordinator::Instance().gameSystem->FinishGame(); }

void GameManager::showSettings() {
  // A completed day has gone through OnDayCompleted, and must not be handed over again as one left
  // unfinished.
  if (currentDayData()->isCompleted) return;
  Session().OnDayExited(currentDayData());
  goBackMenu();
}

}  // namespace Vorne::Client
