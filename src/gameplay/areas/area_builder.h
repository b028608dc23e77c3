#pragma once

#include <array>

#include "gameplay/areas/area.h"
#include "platform/render/camera.h"

namespace Vorne::Client {

// Holds the area being restored, in the main scene, and the picture of it that the home page shows. Progress
// is not stored: each new builder starts at the first area.
class AreaBuilder final : public Component {
 public:
  static constexpr std::array kAreaList{AreaType::JapaneseRestaurantArea, AreaType::CoffeeShopArea};

  Handle<Camera> camera3d;
  // How many units the picture shows across, whatever the screen's aspect.
  float viewWidth = 10;
  // Of the screen's size; empty while the builder is disabled.
  std::shared_ptr<RenderTexture> renderTexture;

  // Null until the first area has loaded.
  Area* currentArea() const { return currentArea_.Get(); }

  // Completes one task: the area's next step or, after its last, the move to the next area.
  void NextStep();
  float GetProgress() const { return currentArea_ ? currentArea_->GetProgress() : 0; }
  std::string GetProgressString() const { return currentArea_ ? currentArea_->GetProgressString() : ""; }

  // The present area stays until the new one has loaded.
  void CreateArea(int index);
  void LoadNextArea();

 private:
  void OnEnable() override;
  void Update() override { FitToScreen(); }
  void OnDisable() override;
  void FitToScreen();

  int currentAreaIndex_ = 0;
  Handle<Area> currentArea_;
};

}  // namespace Vorne::Client
