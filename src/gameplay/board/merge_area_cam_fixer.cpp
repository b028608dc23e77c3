/*
 * Refits the camera and the board whenever the aspect differs from the last one fitted.
 */
#include "gameplay/board/merge_area_cam_fixer.h"

#include <fmt/core.h>

#include "platform/core/log.h"

namespace Vorne::Client {

void MergeAreaCamFixer::Update() {
  if (cam && cam->Aspect() != fittedAspect_) Fit();
}

void MergeAreaCamFixer::Fit() {
  if (!cam) return;
  fittedAspect_ = cam->Aspect();
  Log::Info(fmt::format("cam.r{}", fittedAspect_));
  cam->orthographicSize = kHalfWidth / fittedAspect_;
  Log::Info("Merge cam ratio fixed");
  // Aspect 0.5 gives a size of 12 and z = 6; aspect 1 gives 6 and 0.
  playground->SetPosition({0, 0, cam->orthographicSize - kHalfWidth});
}

}  // namespace Vorne::Client
