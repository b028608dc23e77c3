/*
 * Builds the refill popup and the two sandbox sheets, for purchases and for videos, and registers
 * each builder by path. Each one starts from a shared frame, adds its component to the root and
 * fills that component's fields with the widgets it creates. The four refill choices share one row
 * builder, so they differ just in the data passed to it.
 */
#include "content/store/store_templates.h"

#include "content/sandbox/sheet_frame.h"
#include "content/theme/art.h"
#include "content/theme/controls.h"
#include "content/theme/popup_frame.h"
#include "platform/scene/resources.h"
#include "platform/sdk/local/local_ad_mediation.h"
#include "platform/sdk/local/local_purchasing.h"
#include "platform/tween/tween.h"
#include "services/store/refill_popup.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

// Holds bare pointers and copies no text, so it has to be given strings that outlive the call, as
// the literals below do.
struct RefillWay {
  const char *buttonName, *art, *caption;
  ButtonStyle button;
};

// One row of the refill popup: what it is on the left, and its button on the right.
LabelledButton AddRefillWay(SceneObject& card, int row, const RefillWay& way) {
  // Rows are 226 units apart: row 0 starts at 560, row 3 at 1238 and ends at 1444, inside the 1510
  // high popup. A fifth row would end at 1670 and need a taller one.
  constexpr float kTop = 560, kHeight = 206, kGap = 20;
  SceneObject& well = AddWell(card, "Way", Place::Top(kTop + float(row) * (kHeight + kGap), kHeight, 50));
  AddIcon(well, "Icon", Place::Around(Anchor::kLeft, {104, -3}, Vec2(150)), Art(way.art));
  AddText(well, "Caption", Place::Fill({204, 460, 12, 6}), way.caption, Paragraph(52, Anchor::kLeft));
  return AddButton(well, way.buttonName, Place::At(Anchor::kRight, {-24, -3}, {420, 152}), way.button);
}

void BuildRefillPopup(SceneObject& root) {
  const PopupFrame frame = BuildPopupFrame(root, {.title = "Refill the box", .size = {1120, 1510}});
  auto& popup = root.Add<Popups::RefillPopup>();
  popup.close = frame.close;

  AddIcon(frame.card, "Rays", Place::Around(Anchor::kTop, {0, -275}, Vec2(380)), Art("rays")).color = kGold;
  // The outer tickets come first so that the larger middle one lies over them. Squaring side
  // lowers both by the same 24 units: they sit at -294 and the middle one at -270.
  for (const float side : {-1.f, 1.f, 0.f}) {
    const Placement place =
        Place::Around(Anchor::kTop, {side * 170, -270 - side * side * 24}, Vec2(side ? 220 : 320));
    AddIcon(frame.card, "Ticket", place, Art("ticket"));
  }
  popup.header = AddText(frame.card, "Header", Place::Top(440, 100, 60), "", Line(66));

  // The braces fill ButtonStyle by position, label first and colour second, so reordering its
  // fields would break these rows.
  popup.useTicket =
      AddRefillWay(frame.card, 0, {"UseTicket", "ticket", "Use one of your tickets", {"USE"}}).button;
  // The label is kept as well as the button, which lets the popup replace "BUY" with other text.
  const LabelledButton buy =
      AddRefillWay(frame.card, 1, {"BuyTicket", "coin", "Buy a ticket with coins", {"BUY", kOrange}});
  popup.buyTicket = buy.button;
  popup.buyTicketText = buy.label;
  popup.watchAd = AddRefillWay(frame.card, 2, {"WatchAd", "video", "Watch a video", {"FREE", kPink}}).button;
  popup.askHelp =
      AddRefillWay(frame.card, 3, {"AskHelp", "footer/teams", "Ask your team for help", {"ASK", kBlue}})
          .button;
}

void BuildPurchaseSheet(SceneObject& root) {
  SceneObject& body = BuildSheetFrame(root, "In-app purchase", 590);
  auto& sheet = root.Add<Sdk::PurchaseSheet>();

  SceneObject& product = AddWell(body, "Product", Place::Top(0, 280));
  AddIcon(product, "Icon", Place::Around(Anchor::kLeft, {170, 0}, {260, 230}), Art("coin_piles/2"));
  // Name and price are created empty, and the sheet component holds both texts. The insets of 340
  // on the left keep them clear of the product picture.
  sheet.productName = AddText(product, "Name", Place::Fill({340, 30, 44, 140}), "", Line(72, Anchor::kLeft));
  sheet.price = AddText(product, "Price", Place::Fill({340, 30, 140, 44}), "",
                        Line(64, Anchor::kLeft, Darker(kGreen, 0.45f)));

  AddText(body, "Note", Place::Top(300, 100), "This is a test store: no money is charged.",
          Line(46, Anchor::kCenter, kSoftInk));
  sheet.cancelButton =
      AddButton(body, "Cancel", Place::At(Anchor::kBottomLeft, {0, 0}, {480, 160}), {"Cancel", kRed}).button;
  sheet.buyButton =
      AddButton(body, "Buy", Place::At(Anchor::kBottomRight, {0, 0}, {480, 160}), {"Buy"}).button;
}

void BuildVideoSheet(SceneObject& root) {
  SceneObject& body = BuildSheetFrame(root, "Rewarded video", 860);
  auto& sheet = root.Add<Sdk::VideoSheet>();
  // Goes on the body's parent, so the button is placed against the corner of the surrounding frame
  // and not of the body.
  sheet.closeButton = AddCloseButton(*body.Parent());

  Image& screen = AddRounded(body, "Screen", Place::Top(0, 600), Lighter(kNavy, 0.15f), 44);
  screen.bottomColor = Darker(kNavy, 0.3f);
  Image& rays = AddIcon(screen.Object(), "Rays", Place::Center(Vec2(540)), Art("rays"));
  rays.color = kWhite.WithAlpha(0.35f);
  // Turns once through 120 degrees without looping. It takes its time from the sheet's own
  // kSeconds, so a change to that length carries over to the rays.
  TweenRotateBy(rays.Object(), {0, 0, -120}, Sdk::VideoSheet::kSeconds).SetEase(Ease::Linear);
  AddIcon(screen.Object(), "Picture", Place::Center(Vec2(300), {0, 30}), Art("video"));
  sheet.secondsLeft =
      AddText(screen.Object(), "SecondsLeft", Place::Bottom(30, 100, 30), "", Outlined(68, kNavy));

  sheet.progress = AddProgressBar(body, "Progress", Place::Top(640, 80));
  // Starts the bar empty, whatever fill AddProgressBar gives it.
  sheet.progress->fillAmount = 0;
  AddText(body, "Note", Place::Bottom(0, 110), "No real ad plays. Stay to earn the reward.",
          Paragraph(46, Anchor::kCenter, kSoftInk));
}

}  // namespace

// The builders run when a template is instantiated. A wrong drawing name therefore shows up on
// opening the popup or sheet, not here.
void RegisterStoreTemplates() {
  Resources::Get().Register<Template>("Popups/RefillPopup", BuildRefillPopup);
  Resources::Get().Register<Template>("Sandbox/PurchaseSheet", BuildPurchaseSheet);
  Resources::Get().Register<Template>("Sandbox/VideoSheet", BuildVideoSheet);
}

}  // namespace Vorne::Client
