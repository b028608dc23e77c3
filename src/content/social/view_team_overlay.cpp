/*
 * Builds the popup that shows one team: its logo and description, a strip of four facts, the
 * roster, and one place for the action buttons. BuildViewTeamOverlay leaves names and figures
 * blank or as "-" and hands their Text objects to ViewTeamOverlay, which also receives
 * BuildViewTeamListItem as the template for roster rows. ViewTeamListItem likewise gets the parts
 * of its own row to fill.
 */
#include "social/teams/view_team_overlay.h"

#include "content/social/social_templates.h"
#include "content/social/social_widgets.h"
#include "content/theme/popup_frame.h"
#include "social/teams/view_team_list_item.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

constexpr float kMargin = 54;

void BuildViewTeamListItem(SceneObject& root) {
  ViewTeamListItem& row = root.Add<ViewTeamListItem>();
  // These four pictures are only handed to the row here; the plate itself starts out in kPaper.
  row.firstMemberBg = PlateSprite(kGold);
  row.secondMemberBg = PlateSprite(Color::Hex(0xBCC8D4));
  row.thirdMemberBg = PlateSprite(Color::Hex(0xE59A5E));
  row.otherMemberBg = PlateSprite(kPanel);

  SceneObject& plate = DressAsPlate(root, 170, PlateSprite(kPaper)).Object();
  row.orderMask = AddImage(plate, "Badge", Place::At(Anchor::kLeft, {26, 4}, {104, 108}));
  row.orderText = AddText(row.orderMask->Object(), "Rank", Place::Fill({.bottom = 8}), "", Line(54));
  // The right inset of 460 keeps long names off the like counter, which reaches 184 + 260 = 444 in
  // from the right edge.
  SceneObject& names = AddNameColumn(plate, {160, 460, 0, 10});
  row.playerName = AddText(names, "Name", Place::Fill(), "", Line(52, Anchor::kLeft));
  row.playerType = AddText(names, "Role", Place::Fill(), "", Line(40, Anchor::kLeft, Darker(kOrange, 0.2f)));
  row.likeCountText =
      AddPillCounter(plate, "Likes", Place::At(Anchor::kRight, {-184, 4}, {260, 108}), Art("like"));
  row.levelText = AddScore(plate, "Day", 150);
}

// Answers the value's Text, which shows "-" until it is given a figure. The caption also names the
// tile's object.
Text& AddFact(SceneObject& facts, const std::string& caption) {
  SceneObject& tile = AddWell(facts, caption, Place::Top(0, 160));
  AddText(tile, "Caption", Place::Top(16, 56, 6), caption, Line(40, Anchor::kCenter, kSoftInk));
  return AddText(tile, "Value", Place::Bottom(14, 76, 10), "-", Line(60));
}

}  // namespace

void BuildViewTeamOverlay(SceneObject& root) {
  const PopupFrame frame = BuildPopupFrame(root, {.title = "Team", .sortingOrder = SortingOrder::kOverlay});
  SceneObject& card = frame.card;
  // Replaces the placement the frame gave the card: here it stretches with its parent, less these
  // margins. Everything below is laid out from the card's edges.
  card.Rectangle().SetPlacement(Place::Fill({44, 44, 190, 130}));
  ViewTeamOverlay& overlay = root.Add<ViewTeamOverlay>();
  overlay.listItemTemplate = BuildViewTeamListItem;
  overlay.closeButton = frame.close;

  overlay.logo = AddIcon(card, "Logo", Place::At(Anchor::kTopLeft, {kMargin, -136}, Vec2(270)));
  SceneObject& about = AddRect(card, "About", Place::Top(116, 320, kMargin));
  // The inset of 300 adds to the margin of `about`, so the text starts at 354, which is 30 past
  // the logo's right edge at 54 + 270 = 324.
  overlay.nameText = AddText(about, "TeamName", Place::Fill({300, 0, 10, 216}), "", Line(72, Anchor::kLeft));
  overlay.descriptionText = AddText(about, "Description", Place::Fill({300, 0, 108, 0}), "",
                                    Paragraph(46, Anchor::kTopLeft, kSoftInk));

  SceneObject& facts = AddStrip(card, "Facts", Place::Top(450, 160, kMargin), 4, 14);
  overlay.capacityText = AddFact(facts, "Members");
  overlay.typeText = AddFact(facts, "Type");
  overlay.minLevelText = AddFact(facts, "Min. level");
  overlay.totalScoreText = AddFact(facts, "Score");

  // The facts end at 450 + 160 = 610, above the roster's top at 636. The bottom inset of 256
  // leaves room for the buttons, whose top is at 62 + 164 = 226.
  SceneObject& well = AddWell(card, "Roster", Place::Fill({kMargin, kMargin, 636, 256}));
  AddImage(well, "Pattern", Place::Fill(Insets::All(14)), Art("food_pattern"), kWood.WithAlpha(0.16f)).tiled =
      true;
  ScrollRect& list = AddScrollList(well, "List", Place::Fill({.top = 7}), 0, {18, 18, 4, 18});
  AddListNotices(list, {.picture = "notices/podium",
                        .title = "No scores yet",
                        .message = "Members appear here once they have finished a day.",
                        .onCard = false});
  overlay.scrollContent = list.content;

  const Placement action = Place::At(Anchor::kBottom, {0, 62}, {560, 164});
  // The place of the buttons, none of which shows for a full team.
  AddText(card, "Full", action, "This team is full", Line(56, Anchor::kCenter, kSoftInk));
  // The three buttons take the same place and none is hidden here, so whoever drives the overlay
  // must show one at most.
  overlay.joinButton = AddButton(card, "Join", action, {.label = "Join", .textSize = 70}).button;
  overlay.leaveButton =
      AddButton(card, "Leave", action, {.label = "Leave", .color = kRed, .textSize = 70}).button;
  overlay.pendingButton =
      AddButton(card, "Pending", action, {.label = "Pending", .color = kWood, .icon = Art("clock")}).button;
}

}  // namespace Vorne::Client
