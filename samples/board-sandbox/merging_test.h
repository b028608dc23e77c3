#pragma once

#include "gameplay/board/merge_area.h"
#include "gameplay/board/spawn_box.h"
#include "gameplay/board/spawner_ui.h"

namespace Vorne::Client {

class MergeEffectCam;

// Drives the board without days, orders, counts or backend, and shows a few diagnostics.
class MergingTest final : public Component, public MergeAreaListener {
 public:
  enum class MatrixType { WORLD_TO_OBJECT, OBJECT_TO_WORLD, CAMERA_TO_WORLD };

  struct BoxContent {
    Handle<SpawnBox> ui;
    Handle<SpawnerUI> uiTop;
    // The box's name.
    std::string type;
  };

  void onMerge(MergeItem& item0, MergeItem& item1, const ItemTemplate& targetItem, Vec3 pos) override;
  void onMerge(const std::string& /*itemId*/) { throw NotImplementedException(); }
  void onSpawnButtonClick(const std::string& buttonName, Vec3 pos, bool consecutive) override;
  void onItemClick(MergeItem& item) override { selectedItem = item; }

  void SellSelectedItem();
  void DisableBoxes();
  void RefillBoxes();
  static void SetDiffuse(bool on);
  static void SetShadow(bool on);

  Handle<MergeArea> mergeArea;
  ItemListSO items;
  // Its matrix and orientation are shown.
  Handle<SceneObject> anObject;
  Handle<MergeEffectCam> mergeEffect;
  MatrixType matrixState = MatrixType::OBJECT_TO_WORLD;
  std::vector<BoxContent> boxes;
  // Sixteen, row by row.
  std::vector<Handle<Text>> matrixText;
  Handle<Text> logText, fpsText;
  bool spawnAllLevels = true;
  // Its MeshRenderer's material takes "_CoinTarget".
  Template coinEffect;
  Handle<SceneObject> coinTarget;

 private:
  void Start() override;
  void Update() override;

  void ShowMatrix();
  void CountFrame();
  void LogOrientation();

  std::string logStr;
  Handle<MergeItem> selectedItem;
  // When the frame count is next shown.
  double n = 0;
  int frameC = 0;
};

}  // namespace Vorne::Client
