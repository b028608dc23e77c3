#pragma once

#include "frame/ui/views.h"
#include "gameplay/tutorial/ftue_data.h"

namespace Vorne::Client {

class BaseFtueStep;

// Holds one view per step of the tutorial, in hierarchy order.
class FtueOverlay final : public BaseOverlay {
 public:
  OverlayType type() const override { return OverlayType::FtueOverlay; }

  void ShowStep(const FtueData& data, Callback onShowCompleted);
  void HideStep(const FtueData& data, Callback onHideCompleted);

 private:
  void Awake() override;

  std::vector<Handle<BaseFtueStep>> _ftueSteps;
};

}  // namespace Vorne::Client
