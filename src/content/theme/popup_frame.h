#pragma once

#include "content/theme/controls.h"

namespace Vorne::Client {

// Sorting orders of the canvases. Callers raise single popups further.
namespace SortingOrder {
inline constexpr int kScreen = 0;
inline constexpr int kTutorial = 10;
inline constexpr int kOverlay = 20;
inline constexpr int kPopup = 40;
// Above the refill popup, which shows it.
inline constexpr int kWalletBar = 60;
inline constexpr int kLoading = 500;
inline constexpr int kSandboxSheet = 2000;
inline constexpr int kConsole = 3000;
}  // namespace SortingOrder

// Dims everything beneath and takes its touches, also while the view is scaled down or sliding in.
Image& AddModalBackdrop(SceneObject& root);

struct PopupFrameDef {
  std::string title = {};
  Vec2 size{1040, 900};
  int sortingOrder = SortingOrder::kPopup;
};

struct PopupFrame {
  // The ribbon covers its top 90 units.
  SceneObject& card;
  // Its parent is the ribbon.
  Text& title;
  Button& close;
};

// Makes a template's root a popup: a paper card under a ribbon, with a close button, over a dimmed backdrop.
PopupFrame BuildPopupFrame(SceneObject& root, const PopupFrameDef& def);

}  // namespace Vorne::Client
