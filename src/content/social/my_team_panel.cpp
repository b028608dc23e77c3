/*
 * Builds the team's chat page: a band with the logo and name at the top, a bar of actions at the
 * bottom, and a scrolling list between them. MyTeamPanel receives handles to the parts, and three
 * row builders as templates for messages, requests to join and requests for tickets. The order of
 * adding decides what covers what: the list first, then the notice, then the band and the bar. In
 * the bar, the help button shares its place with a countdown, and the chat button shares its place
 * with the input.
 */
#include "social/chat/my_team_panel.h"

#include "content/social/social_templates.h"
#include "content/social/social_widgets.h"
#include "frame/menu/scroll_rect_nested.h"
#include "platform/ui/canvas.h"
#include "social/chat/chat_message_list_item.h"
#include "social/chat/chat_refill_list_item.h"
#include "social/chat/chat_request_list_item.h"
#include "social/chat/next_refill_button.h"
#include "social/lists/list_notice.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

// Used both for the bar and for the list's bottom inset, so the list ends where the bar begins.
constexpr float kBarHeight = 230;
constexpr float kHelpWidth = 480;
constexpr float kNoticeHeight = 130;

// Lays the input over the chat button for as long as there is something to edit.
class RevealWhileWriting final : public Component {
  // Reads the state anew on each update, so there is no event to miss. It relies on an InputField
  // and a CanvasGroup on the same object, which AddActionBar provides before adding this
  // component.
  void Update() override {
    const InputField& input = *Object().Get<InputField>();
    CanvasGroup& group = *Object().Get<CanvasGroup>();
    // Text that was typed but not sent keeps the input up after editing ends. Only an empty input
    // that is not being edited gives way to the chat button.
    group.blocksRaycasts = input.IsEditing() || !input.GetText().empty();
    // Alpha follows the blocking flag, because an invisible input that still caught raycasts would
    // take the presses meant for the chat button beneath it.
    group.alpha = group.blocksRaycasts ? 1 : 0;
  }
};

void BuildChatMessageListItem(SceneObject& root) {
  // No fixed height, unlike the other two rows, since a message is as tall as its text.
  RectTransform::Of(root, Place::Top(0, 0));
  ChatMessageListItem& row = root.Add<ChatMessageListItem>();
  row.layout = root.Add<LayoutGroup>(LayoutGroup::Def{.alignment = Anchor::kLeft, .stretch = false});
  // Two looks for the bubble and two for its header. Both images are made without a sprite below,
  // so one of these has to be set on them.
  row.myMessageBg = PlateSprite(Lighter(kGreen, 0.72f));
  row.otherMessageBg = PlateSprite(kPaper);
  row.myHeaderBg = TagSprite(Darker(kGreen, 0.15f));
  row.otherHeaderBg = TagSprite(kBlue);

  row.messageBg = AddImage(root, "Bubble", Place::Fill());
  SceneObject& bubble = row.messageBg->Object();
  // Caps the bubble's width, so a long message grows downwards instead of spreading across the
  // list.
  bubble.Add<LayoutElement>().maxWidth = 960;
  // The bottom padding is 10 more than the top, which allows for the dark lip that PlateSprite
  // draws along the lower edge.
  bubble.Add<LayoutGroup>(LayoutGroup::Def{
      .spacing = 10, .padding = {36, 36, 24, 34}, .alignment = Anchor::kTopLeft, .stretch = false});

  row.headerBg = AddImage(bubble, "Header", Place::Fill());
  SceneObject& header = row.headerBg->Object();
  header.Add<LayoutGroup>(LayoutGroup::Def{.padding = {24, 24, 4, 6}});
  row.sender = AddText(header, "Sender", Place::Fill(), "", Line(42, Anchor::kLeft, kWhite));
  row.message = AddText(bubble, "Message", Place::Fill(), "", Paragraph(52, Anchor::kTopLeft));
}

void BuildChatRequestListItem(SceneObject& root) {
  ChatRequestListItem& row = root.Add<ChatRequestListItem>();
  RectTransform::Of(root, Place::Top(0, 210));
  root.Add<Image>(PlateSprite(Lighter(kBlue, 0.72f)));
  AddIcon(root, "Hat", Place::At(Anchor::kLeft, {28, 5}, Vec2(140)), Art("chef_hat"));
  // The insets keep the name clear of its neighbours: the hat ends at 28 + 140 = 168 on the left,
  // and the No button reaches 258 + 214 = 472 in from the right.
  row.nameText = AddText(root, "Name", Place::Fill({190, 490, 26, 104}), "", Line(56, Anchor::kLeft));
  AddText(root, "Wish", Place::Fill({190, 490, 104, 40}), "wants to join", Line(44, Anchor::kLeft, kSoftInk));
  // Shared by both buttons. Yes covers 28 to 242 from the right edge and No starts at 258, which
  // leaves a gap of 16.
  const Vec2 size(214, 136);
  row.noButton = AddButton(root, "No", Place::At(Anchor::kRight, {-258, 4}, size),
                           {.label = "No", .color = kRed, .textSize = 56})
                     .button;
  row.yesButton =
      AddButton(root, "Yes", Place::At(Anchor::kRight, {-28, 4}, size), {.label = "Yes", .textSize = 56})
          .button;
}

void BuildChatRefillListItem(SceneObject& root) {
  ChatRefillListItem& row = root.Add<ChatRefillListItem>();
  RectTransform::Of(root, Place::Top(0, 290));
  root.Add<Image>(PlateSprite(Lighter(kGold, 0.6f)));
  AddIcon(root, "Ticket", Place::At(Anchor::kLeft, {26, 5}, Vec2(160)), Art("ticket"));
  row.username = AddText(root, "Name", Place::Fill({206, 350, 22, 194}), "", Line(56, Anchor::kLeft));
  AddText(root, "Wish", Place::Fill({206, 350, 92, 138}), "Help with tickets, please!",
          Line(44, Anchor::kLeft, kSoftInk));
  // Third of three lines stacked by insets in a row 290 high: the name covers 22 to 96, the wish
  // 92 to 152 and the bar 166 to 250. Another row height changes the height of all three.
  row.progressBar = AddProgressBar(root, "Progress", Place::Fill({202, 350, 166, 40}));
  // Placed in the bar's parent rather than in the bar, so it spans the parent's area and is drawn
  // over the bar.
  row.received = AddText(*row.progressBar->Object().Parent(), "Received", Place::Fill(), "", Outlined(44));

  // The button and the thanks share this place, so one can replace the other without anything
  // moving.
  const Placement action = Place::At(Anchor::kRight, {-30, 4}, {290, 150});
  row.send = AddButton(root, "Give", action, {.label = "Give", .textSize = 58}).button;
  SceneObject& thanks = AddRect(root, "Thanks", action);
  AddIcon(thanks, "Heart", Place::Center(Vec2(120), {0, 34}), Art("like"));
  AddText(thanks, "Text", Place::Center({290, 70}, {0, -62}), "Thanks!", Outlined(54, kPink));
  row.thanks = thanks;
}

void AddTeamBand(SceneObject& root, MyTeamPanel& panel) {
  SceneObject& band = AddBand(root, Place::Top(0, kBandHeight));
  panel.teamLogo = AddIcon(band, "Logo", Place::At(Anchor::kTopLeft, {36, 4}, Vec2(150)));
  panel.teamNameText =
      AddText(band, "TeamName", Place::Fill({206, 340, 6, 44}), "", Outlined(66, kNavy, Anchor::kLeft));
  panel.viewButton = AddButton(band, "ViewTeam", Place::At(Anchor::kTopRight, {-36, -6}, {280, 130}),
                               {.label = "VIEW", .color = kBlue, .textSize = 54})
                         .button;
}

NextRefillButton& AddCountdown(SceneObject& bar, const Placement& place) {
  const LabelledButton face =
      AddButton(bar, "NextRefillButton", place,
                {.label = "0m 00s", .color = kWood, .icon = Art("clock"), .textSize = 56});
  // It lies exactly over the help button, so it has to start hidden.
  face.button.Object().SetActive(false);
  // The component sits on the button's own object and keeps the label, which shows the time, and
  // the button itself.
  NextRefillButton& countdown = face.button.Object().Add<NextRefillButton>();
  countdown.time = face.label;
  countdown.watchAd = face.button;
  return countdown;
}

void AddActionBar(SceneObject& root, MyTeamPanel& panel) {
  Image& shelf = AddImage(root, "Actions", Place::Bottom(0, kBarHeight), {}, kPaper);
  shelf.bottomColor = kPanel;
  SceneObject& bar = shelf.Object();
  AddImage(bar, "Edge", Place::Top(0, 8), {}, Lighter(kWood, 0.2f));

  const Placement help = Place::At(Anchor::kTopLeft, {30, -30}, {kHelpWidth, 146});
  panel.refillButton =
      AddButton(bar, "AskForHelp", help, {.label = "Ask for help", .icon = Art("ticket"), .textSize = 50})
          .button;
  panel.nextRefillButton = AddCountdown(bar, help);

  // Starts at 480 + 50 = 530, which is 20 past the help button's end at 510. The bottom inset is
  // 230 - 176 = 54 and the top one 30, leaving a height of 146 to match that button.
  const Placement chat = Place::Fill({kHelpWidth + 50, 30, 30, kBarHeight - 176});
  panel.chatButton =
      AddButton(bar, "Chat", chat, {.label = "Chat", .color = kBlue, .icon = Art("chat"), .textSize = 58})
          .button;
  // Has the chat button's placement and is added after it, so it covers the button when visible.
  InputField& input = AddInput(bar, "ChatInput", chat, "Type, then press Enter");
  input.characterLimit = 300;
  // Starts invisible, so that the input does not flash up before RevealWhileWriting has its first
  // update.
  input.Object().Add<CanvasGroup>().alpha = 0;
  input.Object().Add<RevealWhileWriting>();
  panel.inputField = input;
}

}  // namespace

void BuildMyTeamPanel(SceneObject& root) {
  RectTransform::Of(root, Place::Fill());
  MyTeamPanel& panel = root.Add<MyTeamPanel>();
  panel.chatMessageListItemTemplate = BuildChatMessageListItem;
  panel.chatRequestListItemTemplate = BuildChatRequestListItem;
  panel.chatRefillListItemTemplate = BuildChatRefillListItem;

  ScrollRectNested& list = AddScrollList<ScrollRectNested>(
      root, "ChatList", Place::Fill({.top = kBandHeight, .bottom = kBarHeight}), 18, {36, 36, 28, 28});
  AddListNotices(list, {.picture = "notices/bubbles",
                        .title = "All quiet in here",
                        .message = "Say hello to your team, or ask it for tickets."});
  // AddListNotices has just put this notice on the content. The chat counts as loaded from the
  // start.
  ListNotice::Of(*list.content).state = ListNotice::State::Loaded;
  panel.scrollRect = list;
  // Under the team's band, where the chat makes room for it.
  Image& unreachable =
      AddRounded(root, "Unreachable", Place::Top(kBandHeight + 20, kNoticeHeight, 36), kNavy, 30);
  AddText(unreachable.Object(), "Message", Place::Fill({24, 12, 24, 12}), kTeamUnreachable,
          Paragraph(44, Anchor::kCenter, kWhite));
  // Hidden at first; the panel gets the handle for showing it.
  unreachable.Object().SetActive(false);
  panel.unreachable = unreachable.Object();
  // The space the chat has to give up: the notice's 130, the 20 between it and the band, and 20
  // more below it, 170 in all.
  panel.unreachableHeight = kNoticeHeight + 40;
  // The band and the bar come last, so they are drawn over the list and the notice.
  AddTeamBand(root, panel);
  AddActionBar(root, panel);
}

}  // namespace Vorne::Client
