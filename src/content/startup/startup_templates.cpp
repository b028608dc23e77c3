/*
 * Provides the builders for the client's first scene, its waiting screens and its generic popups,
 * and registers them by path. RegisterStartup stores functions, so layout and art lookups happen
 * when a template is instantiated. Most builders lay out widgets and then store references to them
 * in the component they add, which is how that component reaches its texts, buttons and
 * rectangles. BuildSplashScreen serves twice: inside the splash scene and under a path of its own.
 */
#include "content/startup/startup_templates.h"

#include "content/sandbox/console_template.h"
#include "content/startup/shop_front.h"
#include "content/theme/popup_frame.h"
#include "frame/menu/loading_overlay.h"
#include "frame/menu/screens.h"
#include "frame/startup/game_coordinator.h"
#include "frame/startup/vorne_fps.h"
#include "frame/ui/error_popup.h"
#include "frame/ui/general_popup.h"
#include "frame/ui/ui_system.h"
#include "kit/adapters/dont_destroyer.h"
#include "platform/scene/resources.h"
#include "platform/ui/canvas.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

void BuildSplashScreen(SceneObject& root) {
  BuildShopFront(root, "Opening the kitchen...");
  // The text starts empty, and SplashScreen gets hold of it through versionText.
  root.Add<SplashScreen>().versionText = AddText(root, "Version", Place::Bottom(50, 60, 60), "",
                                                 Line(42, Anchor::kCenter, Lighter(kNavy, 0.6f)));
}

void BuildLoadingScreen(SceneObject& root) {
  BuildShopFront(root, "Loading...");
  root.Add<LoadingScreen>();
}

void BuildSplashScene(SceneObject& scene) {
  SceneObject& coordinator = scene.CreateChild("GameCoordinator");
  coordinator.Add<GameCoordinator>();
  coordinator.Add<VorneFPS>();
  coordinator.Add<Roz::DontDestroyer>();

  // The coordinator, this root and the console each carry their own DontDestroyer. The splash
  // screen has none and depends on its parent, UIRoot.
  SceneObject& uiRoot = AddRect(scene, "UIRoot");
  uiRoot.Add<UISystem>();
  uiRoot.Add<Roz::DontDestroyer>();
  uiRoot.Instantiate(BuildSplashScreen, "SplashScreen");

  scene.Instantiate(BuildDebugConsole, "DebugConsole").Add<Roz::DontDestroyer>();
}

void BuildLoadingOverlay(SceneObject& root) {
  RectTransform::Of(root, Place::Fill());
  root.Add<Canvas>(SortingOrder::kLoading);
  AddModalBackdrop(root).color.a = 0.5f;

  auto& overlay = root.Add<LoadingOverlay>();
  overlay.rotatingBG =
      AddImage(root, "Rays", Place::Center(Vec2(1000)), Art("rays"), Lighter(kGold, 0.4f)).Rectangle();
  // A radius of 190 is half the side of 380, which makes the plate a disc. The ring of 460
  // surrounds it, and the hat of 200 sits inside; both are added later so that they lie on top.
  AddRounded(root, "Plate", Place::Center(Vec2(380)), kBlue, 190).bottomColor = kNavy;
  overlay.loadingRing = AddIcon(root, "Ring", Place::Center(Vec2(460)), Art("loading_ring")).Rectangle();
  overlay.chefHat = AddIcon(root, "Hat", Place::Center(Vec2(200)), Art("chef_hat")).Rectangle();
  // It rocks from here to as far the other way.
  overlay.chefHat->Object().localRotation = Euler({0, 0, -10});
}

// A row of the button area. Showing or hiding it rearranges the others.
LabelledButton AddAction(SceneObject& buttons, const std::string& name, float width,
                         const ButtonStyle& style) {
  // The button gets a row of its own because MakePressable scales the button while it is pressed.
  // The layout group arranges the row, whose size stays the same.
  SceneObject& row = AddRect(buttons, name + "Row", Place::Center({width, 160}));
  return AddButton(row, name, Place::Fill(), style);
}

SceneObject& AddButtonArea(SceneObject& card) {
  SceneObject& buttons = AddRect(card, "Buttons", Place::Bottom(0, 240));
  // The paddings of 14 and 66 leave 160 of the 240 units, exactly the height of a row from
  // AddAction. Change one of these numbers and the others have to follow.
  buttons.Add<LayoutGroup>(LayoutGroup::Def{.direction = LayoutGroup::Direction::Horizontal,
                                            .spacing = 36,
                                            .padding = {.top = 14, .bottom = 66},
                                            .alignment = Anchor::kCenter});
  return buttons;
}

void BuildGeneralPopup(SceneObject& root) {
  const PopupFrame frame = BuildPopupFrame(root, {.size = {1040, 600}});
  // Relies on BuildPopupFrame making the title text a direct child of its ribbon.
  SceneObject& ribbon = *frame.title.Object().Parent();
  Image& pattern = AddImage(frame.card, "Pattern", Place::Fill({30, 30, 30, 40}), Art("food_pattern"),
                            kWood.WithAlpha(0.1f));
  pattern.tiled = true;
  // New children are added last and would cover the ribbon. Taking over the ribbon's index puts
  // the pattern just beneath it and moves the ribbon up one. The crest below reads the index
  // afresh and so lands between the two.
  pattern.Object().SetSiblingIndex(ribbon.SiblingIndex());
  // Crowns the ribbon, or the card's edge when there is no title.
  AddIcon(frame.card, "Crest", Place::Around(Anchor::kTop, {0, 62}, Vec2(230)), Art("chef_hat"))
      .Object()
      .SetSiblingIndex(ribbon.SiblingIndex());
  // The widest box nearly fills the screen.
  frame.close.Object().Rectangle().SetAnchoredPosition({-54, -34});

  auto& popup = root.Add<GeneralPopup>();
  popup.popup = frame.card.Rectangle();
  popup.title = frame.title;
  popup.titleRect = ribbon.Rectangle();
  popup.closeButton = frame.close;
  popup.message = AddText(AddRect(frame.card, "Body", Place::Fill({.top = -20})), "Message",
                          Place::Fill({90, 90, 0, 0}), "", Paragraph(72));

  SceneObject& buttons = AddButtonArea(frame.card);
  popup.buttonsHolder = buttons.Rectangle();
  // Both labels are created empty, so the popup receives the label as well as the button. Two rows
  // of 390 and the gap of 36 take 816 units of the 1040 wide card.
  const auto positive = AddAction(buttons, "Positive", 390, {});
  const auto negative = AddAction(buttons, "Negative", 390, {.color = kBlue});
  popup.positiveButton = positive.button;
  popup.positiveButtonText = positive.label;
  popup.negativeButton = negative.button;
  popup.negativeButtonText = negative.label;
}

void BuildErrorPopup(SceneObject& root) {
  // Above the popups whose work it reports on.
  const PopupFrame frame =
      BuildPopupFrame(root, {.title = "Oops!", .size = {1040, 980}, .sortingOrder = 100});
  AddIcon(frame.card, "Picture", Place::Top(130, 340), Art("spilled_cup"));
  AddText(frame.card, "Message", Place::Top(490, 230, 70),
          "Something went wrong.\nPlease check your connection and try again.", Paragraph(56));

  auto& popup = root.Add<ErrorPopup>();
  popup.close = frame.close;
  SceneObject& buttons = AddButtonArea(frame.card);
  // This button keeps its fixed label, so just the button is stored, while the custom one below
  // hands over its label too. Two rows of 580 and the gap of 36 would need 1196 units, so the 1040
  // wide card has room for one of them at a time.
  popup.contactUs =
      AddAction(buttons, "ContactUs", 580, {.label = "Contact us", .color = kBlue, .icon = Art("mail")})
          .button;
  const auto custom = AddAction(buttons, "Custom", 580, {});
  popup.customButton = custom.button;
  popup.customButtonText = custom.label;
}

}  // namespace

// The paths are plain strings that must match, letter for letter, what is asked of Resources. The
// compiler can't catch a mismatch.
void RegisterStartup() {
  Resources& resources = Resources::Get();
  resources.Register<Template>("Scenes/SplashScene", BuildSplashScene);
  resources.Register<Template>("Screens/SplashScreen", BuildSplashScreen);
  resources.Register<Template>("Screens/LoadingScreen", BuildLoadingScreen);
  resources.Register<Template>("Overlays/LoadingOverlay", BuildLoadingOverlay);
  resources.Register<Template>("Popups/GeneralPopup", BuildGeneralPopup);
  resources.Register<Template>("Popups/ErrorPopup", BuildErrorPopup);
}

}  // namespace Vorne::Client
