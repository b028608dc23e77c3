/*
 * Builds the tournaments popup: a picture beside fixed "Coming soon!" words, two tabs, and a
 * scrolling list below them. BuildTournamentsOverlay wires the close button, the tabs, the list's
 * content and the row template into TournamentsOverlay. The template is handed over as a function,
 * so no row is made here.
 */
#include "social/leaderboards/tournaments_overlay.h"

#include "content/social/social_templates.h"
#include "content/social/social_widgets.h"
#include "content/theme/popup_frame.h"

namespace Vorne::Client {

using namespace Theme;
using namespace Overlay;

namespace {

void BuildTournamentsListItem(SceneObject& root) {
  root.Add<TournamentsListItem>();
  SceneObject& plate = DressAsPlate(root, 164, PlateSprite(kPaper)).Object();
  // The text between the icons is inset to clear both: the hat ends at 30 + 104 = 134, before 164,
  // and the trophy reaches 34 + 96 = 130 in from the right, within 160.
  AddIcon(plate, "Hat", Place::At(Anchor::kLeft, {30, 5}, Vec2(104)), Art("chef_hat"));
  AddText(plate, "Seat", Place::Fill({164, 160, 0, 10}), "Open seat", Line(52, Anchor::kLeft, kSoftInk));
  AddIcon(plate, "Prize", Place::At(Anchor::kRight, {-34, 5}, Vec2(96)), Art("trophy")).color.a = 0.45f;
}

// The overlay colours a tab pure green or white; a glaze of wood brings both into the theme.
Button& AddGlazedTab(SceneObject& tabs, const std::string& label) {
  const LabelledButton tab = AddTab(tabs, label + "Tab", Place::Top(0, kSmallestButton), label);
  Image& coloured = dynamic_cast<Image&>(*tab.button.targetGraphic);
  // Drops the gradient's lower colour, so that a single colour lies beneath the glaze.
  coloured.bottomColor.reset();
  // With opacities of 0.55 at the top and 0.65 at the bottom, 45% to 35% of the tab's own colour
  // shows through, so a change of colour stays visible.
  AddRounded(coloured.Object(), "Glaze", Place::Fill(), Lighter(kWood, 0.15f).WithAlpha(0.55f)).bottomColor =
      Darker(kWood, 0.3f).WithAlpha(0.65f);
  return tab.button;
}

}  // namespace

void BuildTournamentsOverlay(SceneObject& root) {
  constexpr float kMargin = 54;
  const PopupFrame frame = BuildPopupFrame(
      root, {.title = "Tournaments", .size = {1130, 1800}, .sortingOrder = SortingOrder::kOverlay});
  SceneObject& card = frame.card;
  TournamentsOverlay& overlay = root.Add<TournamentsOverlay>();
  overlay.listItemTemplate = BuildTournamentsListItem;
  overlay.closeButton = frame.close;

  // The picture ends 130 + 336 = 466 below the card's top and the words at 160 + 300 = 460, both
  // clear of the tabs at 506.
  AddIcon(card, "Podium", Place::At(Anchor::kTopLeft, {kMargin, -130}, {420, 336}), Art("notices/podium"));
  SceneObject& words = AddRect(card, "Words", Place::At(Anchor::kTopRight, {-kMargin, -160}, {570, 300}));
  AddText(words, "Title", Place::Top(0, 100), "Coming soon!", Line(76, Anchor::kLeft));
  AddText(words, "Message", Place::Fill({.top = 106}),
          "No tournament is running yet. Keep your knives sharp!", Paragraph(46, Anchor::kTopLeft, kSoftInk));

  SceneObject& tabs = AddStrip(card, "Tabs", Place::Top(506, kSmallestButton, kMargin), 2);
  overlay.battleTabButton = AddGlazedTab(tabs, "Battle");
  overlay.teamTabButton = AddGlazedTab(tabs, "Team");

  SceneObject& well = AddWell(card, "Seats", Place::Fill({kMargin, kMargin, 662, 66}));
  overlay.scrollContent = AddScrollList(well, "List", Place::Fill({.top = 7}), 0, {18, 18, 4, 18}).content;
}

}  // namespace Vorne::Client
