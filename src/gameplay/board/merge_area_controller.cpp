/*
 * Turns what the board reports into changes of the day and of the screen. A press on a box checks
 * the tutorial, the box and the room on the board, and then spends a use, draws an item by weight
 * and throws it. A merge is handled twice, when it begins and when PlayMerge calls OnMerged, and
 * once the tutorial is over the order is matched again both times. `init` has to run first, since
 * it builds the spawners and makes this object the board's listener.
 */
#include "gameplay/board/merge_area_controller.h"

#include <algorithm>
#include <utility>

#include "frame/startup/audio_system.h"
#include "frame/startup/game_coordinator.h"
#include "frame/startup/vorne_fps.h"
#include "frame/ui/custom_events.h"
#include "gameplay/board/area_limit_bar_ui.h"
#include "gameplay/board/merge_path_ui.h"
#include "gameplay/board/merge_sequence.h"
#include "gameplay/board/spawn_box.h"
#include "gameplay/board/spawner_ui.h"
#include "gameplay/day/game_manager.h"
#include "gameplay/day/merge_analytics_system.h"
#include "gameplay/tutorial/ftue_system.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace Vorne::Client {

namespace {

constexpr int kMaxItems = 50;
constexpr int kFtueSpawnStep = 0, kFtueMergeStep = 1;

FtueSystem& Tutorial() { return *GameCoordinator::Instance().FtueSystem(); }
AudioSystem& Audio() { return *GameCoordinator::Instance().audioSystem; }
MergeAnalyticsSystem& Analytics() { return *GameCoordinator::Instance().analytics; }

void PlayOneOf(const std::vector<SoundType>& sounds) {
  Audio().Play(sounds[Random::Get().Range(0, int(sounds.size()))]);
}

}  // namespace

// Weights of 50, 30 and 20 become running sums of 50, 80 and 100, which ItemFor compares with a
// draw.
void MergeAreaController::SpawnerObject::setData(SpawnerBoxDataRef boxData) {
  data = std::move(boxData);
  probList.clear();
  float sum = 0;
  for (const auto& [item, weight] : data->probabilities) probList.push_back({item, sum += float(weight)});
}

bool MergeAreaController::SpawnerObject::useItem() {
  if (data->currentCount <= 0) return false;
  ui->setCount(--data->currentCount);
  if (data->currentCount == 0) box->setDisable();
  return true;
}

void MergeAreaController::SpawnerObject::refill() {
  ui->refill(data->currentCount);
  box->refill();
}

void MergeAreaController::SpawnerObject::updateUI() {
  if (data->isAvailable)
    ui->setCount(data->currentCount);
  else
    ui->disable();
  box->setEnabled(data->isAvailable && data->currentCount > 0);
}

// The search stops short of the last entry, which is therefore the answer when no sum before it
// exceeds the draw. With sums of 50, 80 and 100, a draw of 49 gives the first item, 50 the second
// and 95 the third. An empty list has no such entry, hence the throw.
const std::string& MergeAreaController::SpawnerObject::ItemFor(int draw) const {
  if (probList.empty()) throw InvalidOperationException(data->name + " has no items to spawn.");
  return std::find_if(probList.begin(), probList.end() - 1,
                      [&](const ProbListIt& entry) { return entry.prob > float(draw); })
      ->item;
}

void MergeAreaController::init(GameManager& manager) {
  game = manager;
  Day& day = *GameManager::currentDayData();
  createSpawners(day.spawnerBoxDataDic);
  mergeArea->setItemList(itemList);
  mergeArea->maxItem = kMaxItems;
  mergeArea->pickupDelay = 0.4f;
  mergeArea->setListener(this);
  // The board lists each item in the day again as it creates it.
  if (Tutorial().IsFtueFinished()) SpawnInitialItems(std::exchange(day.itemIdsOnScene, {}));
  updateLimitBar();
  // The handle is copied and tested at each call, so a delay that changes after the board has gone
  // is ignored.
  delayUpdated_ = CustomEvents::Get().OnDelayUpdated.Subscribe([area = mergeArea](int milliseconds) {
    if (area) area->pickupDelay = float(milliseconds) / 1000;
  });
}

void MergeAreaController::onUpdate(float) { mergeArea->onUpdate(); }

void MergeAreaController::onMerge(MergeItem& item0, MergeItem& item1, const ItemTemplate& targetItem,
                                  Vec3 pos) {
  // The callback carries its own copy of the type, so it does not rely on `targetItem` outliving
  // this call.
  PlayMerge(*mergeArea, *mergeEffect, item0, item1, targetItem, pos,
            [this, type = targetItem.mergeObject.type] { OnMerged(type); });
  // The order may have counted on one of the two.
  if (Tutorial().IsFtueFinished()) checkIsOrderReady();
}

void MergeAreaController::OnMerged(const std::string& resultType) {
  PlayOneOf({SoundType::ItemMergeSFX_1, SoundType::ItemMergeSFX_2, SoundType::ItemMergeSFX_3});
  Audio().Vibrate(Sdk::HapticPreset::Success);
  updateLimitBar();
  if (Tutorial().IsFtueFinished()) {
    checkIsOrderReady();
    Analytics().ItemMerged(resultType, VorneFPS::FPS());
  } else if (Tutorial().CurrentStep() == kFtueMergeStep) {
    // In the tutorial the whole order is declared ready without a look at the board.
    onOrderReady(currentOrder.ItemsIDs);
    Tutorial().NextStep();
  }
}

void MergeAreaController::setOrder(const Order& order) {
  currentOrder = order;
  checkIsOrderReady();
}

// `onOrderReady` must be set by now: calling an empty std::function throws.
void MergeAreaController::checkIsOrderReady() {
  onOrderReady(mergeArea->checkItemsIfExist(currentOrder.ItemsIDs));
}

void MergeAreaController::deliverCurrentOrder() {
  for (const Item& item : currentOrder.items) mergeArea->RemoveItemByType(item.id);
  updateLimitBar();
}

// Boxes, counters and records are paired by index, and `at` throws when there are fewer boxes or
// counters than records. Presses look a spawner up by the name of the box's object, so that must
// equal the record's name.
void MergeAreaController::createSpawners(const std::vector<SpawnerBoxDataRef>& boxDatas) {
  for (size_t i = 0; i < boxDatas.size(); ++i) {
    SpawnerObject& spawner = spawnerDic[boxDatas[i]->name];
    spawner.setData(boxDatas[i]);
    spawner.box = spawnBoxes.at(i);
    spawner.ui = spawnerUI.at(i);
    spawner.updateUI();
  }
}

MergeAreaController::SpawnerObject& MergeAreaController::SpawnerNamed(const std::string& name) {
  // Unlike operator[], this cannot add an empty spawner that has no box behind it.
  const auto entry = spawnerDic.find(name);
  if (entry == spawnerDic.end()) throw ArgumentException("There is no spawn box named " + name);
  return entry->second;
}

void MergeAreaController::SpawnInitialItems(std::vector<std::string> itemIds) {
  for (const std::string& id : itemIds) {
    if (!mergeArea->HasTemplate(id)) {
      Log::Warning("The saved item " + id + " is unknown and was skipped.");
      continue;
    }
    const float x = Random::Get().Range(-4.5f, 4.5f);
    const float z = Random::Get().Range(-6.5f, 6.5f);
    mergeArea->spawnItemInitial(mergeArea->getItemPrefByType(id), {x, 1, z});
  }
}

void MergeAreaController::onSpawnButtonClick(const std::string& buttonName, Vec3 pos, bool consecutive) {
  if (!Tutorial().IsFtueFinished()) {
    // A press at another step returns before the flag is set; at the spawn step only the first
    // press gets through.
    if (Tutorial().CurrentStep() != kFtueSpawnStep || std::exchange(_onSpawnButtonClicked, true)) return;
    mergeArea->cancelConsecutiveSpawn();
    spawnFTUEItems();
    return Tutorial().NextStep();
  }

  SpawnerObject& spawner = SpawnerNamed(buttonName);
  if (!spawner.data->isAvailable) return;
  // Only a fresh press refills. The repeats of a held box that has run dry fail in `useItem` at
  // the latest, so holding never starts a refill.
  if (spawner.isReadyToFill() && !consecutive) {
    game->refillSpawner(spawner.data);
    return mergeArea->cancelConsecutiveSpawn();
  }
  // Tested before `useItem`, so a full board costs the box nothing.
  if (mergeArea->getCurrentItemCount() >= mergeArea->maxItem) {
    Audio().Play(SoundType::AreaFullToSpawnSFX);
    Audio().Vibrate(Sdk::HapticPreset::Failure);
    // A held box would otherwise be refused aloud in every frame.
    return mergeArea->cancelConsecutiveSpawn();
  }
  if (!spawner.useItem()) return;

  const std::string& id = spawner.ItemFor(Random::Get().Range(0, 100));
  // The box reports a world position, while the board throws from one in board space.
  mergeArea->spawnItemNew(mergeArea->getItemPrefByType(id), mergeArea->container->InverseTransformPoint(pos));
  spawner.box->Shake();
  PlayOneOf({SoundType::ItemSpawnSFX_1, SoundType::ItemSpawnSFX_2, SoundType::ItemSpawnSFX_3});
  Analytics().ItemSpawned(id, buttonName, VorneFPS::FPS());
  updateLimitBar();
}

void MergeAreaController::spawnFTUEItems() {
  for (const float x : {-2.f, 2.f})
    mergeArea->spawnItemNew(mergeArea->getItemPrefByType("R2A1L2"), {-3.28f, 0, -8.76f}, {x, 1, 2});
  updateLimitBar();
}

void MergeAreaController::updateSpawner(const SpawnerBoxData& spawnerData) {
  SpawnerNamed(spawnerData.name).refill();
}

void MergeAreaController::updateLimitBar() {
  game->areaLimitBar->set(mergeArea->getCurrentItemCount(), mergeArea->maxItem);
}

void MergeAreaController::onItemClick(MergeItem& item) {
  selectedMergeItem = item;
  game->showMergePath(item.mergeObject.type, true);
}

void MergeAreaController::sellSelectedItem() {
  if (!selectedMergeItem || selectedMergeItem->isMerging) return;
  // The id is copied because the item is destroyed before the price is looked up.
  const std::string id = selectedMergeItem->mergeObject.type;
  mergeArea->DestroyItem(*std::exchange(selectedMergeItem, {}));
  if (const int price = SalePrice(ItemLevel(id)); price > 0) game->commitSoldItemPrize(id, price);
  updateLimitBar();
  game->mergePathUI->hide();
  // The sold item may have been one that the order counted on.
  checkIsOrderReady();
}

}  // namespace Vorne::Client
