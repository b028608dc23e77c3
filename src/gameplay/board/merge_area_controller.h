#pragma once

#include "gameplay/board/merge_area.h"
#include "gameplay/day/day.h"
#include "gameplay/day/i_updateble.h"

namespace Vorne::Client {

class GameManager;
class MergeEffectCam;
class SpawnBox;
class SpawnerUI;

// Joins the board to the day: spawn boxes and their counts, merges, sales and the order's readiness. It sits
// on the object of GameManager.
class MergeAreaController final : public Component, public MergeAreaListener, public IUpdateble {
 public:
  // An item of a box, with the sum of the weights up to and including its own.
  struct ProbListIt {
    std::string item;
    float prob;
  };

  // One spawn box: its looks and its record in the day.
  struct SpawnerObject {
    void setData(SpawnerBoxDataRef boxData);
    // Spends a use; false when there is none.
    bool useItem();
    bool isReadyToFill() const { return data->currentCount == 0; }
    void refill();
    void updateUI();
    // The item for a draw from 0 to 99. A draw beyond the weights gives the last.
    const std::string& ItemFor(int draw) const;

    Handle<SpawnBox> box;
    Handle<SpawnerUI> ui;
    SpawnerBoxDataRef data;
    std::vector<ProbListIt> probList;
  };

  // Builds the boxes and, after the tutorial, the board from the current day.
  void init(GameManager& manager);
  void onUpdate(float deltaTime) override;
  MergeArea& getMergeArea() const { return *mergeArea; }

  void onMerge(MergeItem& item0, MergeItem& item1, const ItemTemplate& targetItem, Vec3 pos) override;
  void onSpawnButtonClick(const std::string& buttonName, Vec3 pos, bool consecutive) override;
  void onItemClick(MergeItem& item) override;

  void setOrder(const Order& order);
  // Tells `onOrderReady` which of the order's items lie on the board.
  void checkIsOrderReady();
  // Takes one item off the board for each that the order asks for.
  void deliverCurrentOrder();

  void createSpawners(const std::vector<SpawnerBoxDataRef>& boxDatas);
  void SpawnInitialItems(std::vector<std::string> itemIds);
  void spawnFTUEItems();
  // That box has been refilled.
  void updateSpawner(const SpawnerBoxData& spawnerData);
  void updateLimitBar();

  void sellSelectedItem();

  Handle<MergeArea> mergeArea;
  ItemListSO itemList;
  Handle<MergeEffectCam> mergeEffect;
  // Both in the order of the day's boxes.
  std::vector<Handle<SpawnerUI>> spawnerUI;
  std::vector<Handle<SpawnBox>> spawnBoxes;

  // A copy of the order on show.
  Order currentOrder;
  std::function<void(std::vector<std::string> readyItems)> onOrderReady;

 private:
  void OnMerged(const std::string& resultType);
  SpawnerObject& SpawnerNamed(const std::string& name);

  Handle<GameManager> game;
  std::map<std::string, SpawnerObject> spawnerDic;
  // The tutorial's two items have been thrown.
  bool _onSpawnButtonClicked = false;
  Handle<MergeItem> selectedMergeItem;
  Subscription delayUpdated_;
};

}  // namespace Vorne::Client
