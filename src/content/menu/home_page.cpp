/*
 * Builds the menu's home page: a picture over the whole page, the logo below the wallet bar, and a
 * row above the footer with Tasks, Play and Events. MainViewPanel is added first because the
 * buttons' handlers call it, and it receives the picture, the day's text and the "Continue"
 * marker.
 */
#include "content/menu/pages.h"
#include "content/theme/controls.h"
#include "frame/menu/main_view_panel.h"
#include "platform/tween/tween.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

// A square button whose picture stands over its caption.
Button& AddSideButton(SceneObject& row, const std::string& caption, Vec2 anchor, SpriteRef picture,
                      Color color) {
  SceneObject& object = AddRect(row, caption, Place::At(anchor, {0, 0}, {250, 220}));
  SceneObject& face = DressAsSlab(object, {.color = color, .radius = 52, .lip = 14, .glossy = true}).Object();
  // The negative gap lifts the picture 44 units above the slab's top edge, which leaves room for
  // the caption below it.
  AddIcon(face, "Icon", Place::Top(-44, 180), std::move(picture));
  AddText(face, "Label", Place::Bottom(8, 60, 6), caption, Outlined(48, color));
  return MakePressable(object);
}

void AddPlayButton(SceneObject& row, MainViewPanel& home) {
  // The button's own scale belongs to the press, so its holder does the beckoning.
  SceneObject& holder = AddRect(row, "PlayHolder", Place::At(Anchor::kBottom, {0, 0}, {580, 300}));
  // Grows for 0.8 seconds and shrinks for as long, without end.
  TweenScale(holder, 1.035f, 0.8f).SetLoops(Tween::kForever, LoopType::Yoyo).SetEase(Ease::InOutSine);

  SceneObject& play = AddRect(holder, "Play");
  SceneObject& face = DressAsSlab(play, {.color = kGreen, .radius = 76, .lip = 22, .glossy = true}).Object();
  AddIcon(face, "Icon", Place::At(Anchor::kLeft, {56, 0}, Vec2(160)), Art("play"));
  home.dayBtnText = AddText(face, "Day", Place::Fill({210, 40, 10, 6}), "DAY", Outlined(102, kGreen));
  // The button lies on the page that carries `home`, so the reference is good for as long as the
  // button is there to be pressed.
  MakePressable(play).onClick.Add([&home] { home.onPlayButtonClick(); });

  SceneObject& marker = AddRect(play, "Continue", Place::Around(Anchor::kTop, {0, 22}, {360, 92}));
  AddText(DressAsSlab(marker, {.color = kOrange, .radius = 46, .lip = 6}).Object(), "Label", Place::Fill(),
          "Continue", Outlined(52, kOrange));
  // Starts hidden, with `ContText` as the handle for showing it. As a child of the button it moves
  // along with the press.
  marker.SetActive(false);
  home.ContText = marker;
}

}  // namespace

void BuildMainViewPanel(SceneObject& page) {
  auto& home = page.Add<MainViewPanel>();
  home.rawImage = AddImage(page, "Restaurant", Place::Fill());
  home.rawImage->raycastTarget = true;
  AddIcon(page, "Logo", Place::Top(kWalletBarHeight + 20, 400), Art("logo"));

  SceneObject& row = AddRect(page, "Buttons", Place::Bottom(kFooterHeight + 90, 300, 44));
  AddSideButton(row, "Tasks", Anchor::kBottomLeft, Art("tasks"), kOrange).onClick.Add([&home] {
    home.OnTasksButtonClicked();
  });
  AddSideButton(row, "Events", Anchor::kBottomRight, Art("trophy"), kBlue).onClick.Add([&home] {
    home.onPopButtonClick();
  });
  AddPlayButton(row, home);
}

}  // namespace Vorne::Client
