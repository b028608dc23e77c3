/*
 * Feeds the merge board from its spawn buttons and refreshes the diagnostic texts on each update.
 * Start gives the board its items and registers this component as its listener; from then on
 * clicks and merges arrive as callbacks, while Update advances the board by hand. Text added to
 * logStr is shown at the end of the next Update, which also empties it.
 */
#include "./merging_test.h"

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include <utility>

#include "gameplay/board/merge_sequence.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/screen.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/pipeline.h"
#include "platform/scene/world.h"

namespace Vorne::Client {

void MergingTest::Start() {
  Screen::Get().targetFrameRate = 60;
  mergeArea->setItemList(items);
  mergeArea->setListener(this);
  SetDiffuse(true);
  SetShadow(true);
}

void MergingTest::Update() {
  ShowMatrix();
  mergeArea->onUpdate();
  CountFrame();
  LogOrientation();
  logText->SetText(std::exchange(logStr, {}));
}

// Composes the id of the new item. A button whose name ends in B, with draws of 1 and 3, gives
// R2B1L3. Box names have to differ, since each match adds its letter to the id.
void MergingTest::onSpawnButtonClick(const std::string& buttonName, Vec3 pos, bool) {
  std::string id = "R2";
  for (const BoxContent& box : boxes) {
    if (box.type != buttonName) continue;
    box.ui->Shake();
    id += buttonName.back();
  }
  id += std::to_string(Random::Get().Range(1, 4));
  id += "L" + std::to_string(spawnAllLevels ? Random::Get().Range(1, 6) : 1);
  Log::Info("itemId:" + id);
  mergeArea->spawnItemNew(mergeArea->getItemPrefByType(id), mergeArea->container->InverseTransformPoint(pos));
}

void MergingTest::onMerge(MergeItem& item0, MergeItem& item1, const ItemTemplate& targetItem, Vec3 pos) {
  PlayMerge(*mergeArea, *mergeEffect, item0, item1, targetItem, pos);
}

void MergingTest::SellSelectedItem() {
  if (!selectedItem || selectedItem->isMerging) return;
  SceneObject& effect = World::Get().Scene().Instantiate(coinEffect, "Coins");
  effect.SetPosition(selectedItem->Object().Position());
  // The shader adds the target before it applies the model matrix, so the target is given in the
  // effect's own space. The effect therefore has to be placed first.
  effect.Get<MeshRenderer>()->material->parameters["_CoinTarget"] =
      Vec4(effect.InverseTransformPoint(coinTarget->Position()), 0);
  effect.DestroyAfter(4);
  mergeArea->DestroyItem(*selectedItem);
}

void MergingTest::DisableBoxes() {
  for (const BoxContent& box : boxes) box.ui->setDisable();
}

void MergingTest::RefillBoxes() {
  for (const BoxContent& box : boxes) {
    box.ui->refill();
    box.uiTop->refill(30);
  }
}

// Both are 0 for on, so that a scene which never sets them has both.
void MergingTest::SetDiffuse(bool on) { Pipeline::Get().globals["_IsDiffuse"] = on ? 0.f : 1.f; }
void MergingTest::SetShadow(bool on) { Pipeline::Get().globals["_IsShadow"] = on ? 0.f : 1.f; }

void MergingTest::ShowMatrix() {
  // In the camera state the texts keep their last values.
  if (matrixState == MatrixType::CAMERA_TO_WORLD) return;
  const Mat4 toWorld = anObject->LocalToWorld();
  const Mat4 matrix = matrixState == MatrixType::OBJECT_TO_WORLD ? toWorld : glm::inverse(toWorld);
  // glm indexes the column first, so entry 7 is read as matrix[3][1]: column 3 of row 1.
  for (int i = 0; i < 16; ++i) matrixText[i]->SetText(fmt::format("{:.1f}", matrix[i % 4][i / 4]));
}

void MergingTest::CountFrame() {
  if (const double now = World::Get().Time(); now > n) {
    fpsText->SetText(std::to_string(std::exchange(frameC, 0)));
    // Counted from now and not from the old deadline, so one long frame delays the next readout
    // instead of causing several in a row.
    n = now + 1;
  }
  ++frameC;
}

void MergingTest::LogOrientation() {
  const Quat q = anObject->Rotation();
  // The cross product gives the axis of the tilt. Its length is the sine of the angle: 0 when
  // upright, 1 at 90 degrees and 0 again upside down.
  const Vec3 up = q * kUp, cross = glm::cross(up, kUp);
  logStr += fmt::format("\nx:{:.2f} y:{:.2f} z:{:.2f}", up.x, up.y, up.z);
  logStr += fmt::format("\nq x:{:.2f} y:{:.2f} z:{:.2f} w:{:.2f}", q.x, q.y, q.z, q.w);
  logStr += fmt::format("\nangle:{:.1f}", AngleBetween(up, kUp));
  logStr += fmt::format("\ncross:({:.2f}, {:.2f}, {:.2f})", cross.x, cross.y, cross.z);
}

}  // namespace Vorne::Client
