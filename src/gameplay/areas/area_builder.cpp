/*
 * Loads one area at a time and has a camera draw it into a texture of the screen's size. Completed
 * tasks advance the area's steps and, once these are used up, the builder moves along kAreaList.
 */
#include "gameplay/areas/area_builder.h"

#include "frame/startup/game_coordinator.h"
#include "frame/startup/resources_system.h"
#include "platform/device/screen.h"

namespace Vorne::Client {

void AreaBuilder::OnEnable() {
  CreateArea(currentAreaIndex_);
  renderTexture = std::make_shared<RenderTexture>(
      RenderTexture{.format = RenderTexture::Format::ColorWithDepth, .still = true});
  camera3d->target = renderTexture;
  // Writes to the texture, so it must exist by now.
  FitToScreen();
}

void AreaBuilder::FitToScreen() {
  const glm::ivec2 size = Screen::Get().Size();
  renderTexture->width = size.x;
  renderTexture->height = size.y;
  // The orthographic size is half the height shown. With a width of 10 and an aspect of 0.5 it is
  // 10 / 2 / 0.5 = 10, so the view is 20 high and 10 wide.
  camera3d->orthographicSize = viewWidth / 2 / camera3d->Aspect();
}

void AreaBuilder::OnDisable() {
  renderTexture = nullptr;
  if (camera3d) camera3d->target = nullptr;
}

void AreaBuilder::NextStep() {
  if (!currentArea_) return;
  currentArea_->HasStepsLeft() ? currentArea_->NextStep() : LoadNextArea();
}

void AreaBuilder::LoadNextArea() {
  // After the last area this does nothing.
  if (currentAreaIndex_ + 1 < int(kAreaList.size())) CreateArea(++currentAreaIndex_);
}

void AreaBuilder::CreateArea(int index) {
  const std::string name = NameOf(kAreaList.at(index));
  GameCoordinator::Instance().resourcesSystem->LoadTemplateFromResources(
      "Areas/" + name, [self = Handle(*this), name](const Template& area) {
        // The builder may have been destroyed while the template was loading.
        if (!self) return;
        if (self->currentArea_) self->currentArea_->Object().Destroy();
        self->currentArea_ = self->Object().Instantiate(area, name).Get<Area>();
      });
}

}  // namespace Vorne::Client
