/*
 * Lays out the strip that shows an item's levels and its sell and discard buttons. A fixed, masked
 * window holds a container with the paper, the indicator and the row of icons; MergePathUI gets
 * the container to move, so the strip slides while the window stays put.
 */
#include "content/board/merge_path_template.h"

#include "content/board/board_layout.h"
#include "content/theme/controls.h"
#include "gameplay/board/board_layers.h"
#include "platform/ui/canvas.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

// Must match the top level in the item templates.
constexpr int kLevels = 5;
constexpr float kHeight = MergePathUI::kHiddenHeight;

LabelledButton AddStripButton(SceneObject& row, std::string name, const ButtonStyle& style) {
  const LabelledButton added = AddButton(row, std::move(name), Place::Center({270, kSmallestButton}), style);
  added.button.Object().tag = kMergePathButtonTag;
  added.button.Object().SetActive(false);
  return added;
}

}  // namespace

MergePathUI& AddMergePath(SceneObject& hud) {
  // Puts the window's upper edge exactly on the panel's edge. A height of 207 canvas units, for
  // example, is 2 board units, and the middle would be 7.52 - 1 = 6.52.
  const float middle = BoardLayout::kPanelEdge - kHeight / 2 / BoardLayout::kCanvasPerUnit;
  SceneObject& window = AddRect(hud, "MergePathUI", BoardLayout::Around({0, middle}, {1200, kHeight}));
  window.Add<RectMask>();
  auto& strip = window.Add<MergePathUI>();

  SceneObject& container = AddRect(window, "Strip");
  strip.container = container.Rectangle();
  // Its upper corners stay out of sight.
  DressAsSlab(AddRect(container, "Paper", Place::Fill({.top = -60})), {.radius = 52, .lip = 6});
  // Added before the row, so that it lies behind the icons, and outside it, so that the layout
  // does not place it. At 138 it shows 10 units around an icon of 118.
  Image& marker = AddRounded(container, "Indicator", Place::Center(Vec2(138)), kOrange, 38);
  AddRounded(marker.Object(), "Glow", Place::Fill(Insets::All(6)), Lighter(kGold, 0.7f), 32).bottomColor =
      kGold;
  strip.indicator = marker.Rectangle();

  SceneObject& row = AddRect(container, "Row", Place::Fill({.bottom = 10}));
  row.Add<LayoutGroup>(LayoutGroup::Def{.direction = LayoutGroup::Direction::Horizontal,
                                        .spacing = 16,
                                        .alignment = Anchor::kCenter,
                                        .stretch = false});
  for (int level = 1; level <= kLevels; ++level) {
    // Arrows stand between levels and are not stored, so icons[0] is level 1.
    if (level > 1) AddIcon(row, "Arrow", Place::Center({28, 44}), Art("merge_arrow"));
    strip.icons.emplace_back(AddIcon(row, "Level" + std::to_string(level), Place::Center(Vec2(118))));
  }
  // With the spacing on both sides this sets the buttons 16 + 4 + 16 = 36 units from the last
  // icon.
  AddRect(row, "Gap", Place::Center(Vec2(4)));

  const LabelledButton sell =
      AddStripButton(row, "Sell", {.label = "0", .icon = Art("coin"), .textSize = 46});
  // Moved to the front of the button's content, so that the verb comes before the price.
  AddText(*sell.label.Object().Parent(), "Verb", Place::Fill(), "Sell", Outlined(46, kGreen))
      .Object()
      .SetSiblingIndex(0);
  strip.sellButton = sell.button.Object();
  strip.priceText = sell.label;
  strip.discardButton = AddStripButton(row, "Discard", {.color = kRed, .icon = Art("trash")}).button.Object();
  // Comes last, once the parts that it may touch are in place.
  strip.Reset();
  return strip;
}

}  // namespace Vorne::Client
