/*
 * Makes the theme's buttons, tabs, switches, input fields and scrolling lists out of rectangles,
 * images and texts. The buttons, tabs and switches all go through MakePressable, which gives them
 * the same press animation and sound, and then add their own faces. The functions return the
 * component a caller wires up, and the visuals are children of the object that carries it.
 */
#include "content/theme/controls.h"

#include "frame/ui/button_sound_player.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

// Fades a switch's green track in as its knob slides to the right.
class TrackTint final : public Component {
 public:
  TrackTint(Image& track, RectTransform& knob) : track_(track), knob_(knob) {}

 private:
  // The knob's position alone decides the tint: x = 75 gives alpha 1, the middle 0.5, and x = -75
  // gives 0. Whatever slides the knob need not know about the track.
  void Update() override { track_->color.a = Clamp01(0.5f + knob_->AnchoredPosition().x / 150); }

  Handle<Image> track_;
  Handle<RectTransform> knob_;
};

}  // namespace

Button& MakePressable(SceneObject& object) {
  Button& button = object.Add<Button>();
  object.Add<ButtonSoundPlayer>();
  // The callback refers to the object by reference. It is stored in a button that belongs to that
  // same object, so the button must not be made to outlive it.
  button.onPressed.Add([&object](bool down) { TweenScale(object, down ? 0.94f : 1.f, 0.08f); });
  return button;
}

LabelledButton AddButton(SceneObject& parent, std::string name, const Placement& place,
                         const ButtonStyle& style) {
  SceneObject& object = AddRect(parent, std::move(name), place);
  Button& button = MakePressable(object);
  Image& face = DressAsSlab(object, {.color = style.color, .radius = 44, .lip = 14, .glossy = true});
  button.targetGraphic = face;

  // The icon grows with the text: size 60 gives a side of 87.
  const float iconSide = style.textSize * 1.45f;
  SceneObject& content = AddRect(face.Object(), "Content", Place::Fill({22, 22, 0, 0}));
  if (style.icon) {
    // Without an icon no layout group is needed, and the label simply fills the content. An icon
    // without text gets no spacing, which would otherwise push it off centre.
    content.Add<LayoutGroup>(LayoutGroup::Def{.direction = LayoutGroup::Direction::Horizontal,
                                              .spacing = style.label.empty() ? 0.f : 16.f,
                                              .alignment = Anchor::kCenter});
    AddIcon(content, "Icon", Place::Center(Vec2(iconSide)), style.icon);
  }
  return {button,
          AddText(content, "Label", Place::Fill(), style.label, Outlined(style.textSize, style.color))};
}

Button& AddRoundButton(SceneObject& parent, std::string name, const Placement& place, SpriteRef icon,
                       Color color) {
  SceneObject& object = AddRect(parent, std::move(name), place);
  Button& button = MakePressable(object);
  // Half the width as radius gives a circle: 130 wide becomes 65. sizeDelta is the real width only
  // while the left and right anchors coincide, so place must have a fixed size and not stretch
  // with its parent.
  Image& face = DressAsSlab(object, {.color = color, .radius = int(place.sizeDelta.x / 2), .lip = 8});
  button.targetGraphic = face;
  // Anchors from 0.18 to 0.82 let the icon cover 64 percent of the face at whatever size the
  // button has.
  AddIcon(face.Object(), "Icon", {Vec2(0.18f), Vec2(0.82f), Anchor::kCenter, {0, 0}, {0, 0}},
          std::move(icon));
  return button;
}

Button& AddCloseButton(SceneObject& parent, Vec2 offset) {
  return AddRoundButton(parent, "Close", Place::Around(Anchor::kTopRight, offset, Vec2(kSmallestButton)),
                        Art("close"), kRed);
}

LabelledButton AddTab(SceneObject& parent, std::string name, const Placement& place, std::string label) {
  SceneObject& object = AddRect(parent, std::move(name), place);
  Button& button = MakePressable(object);
  Image& face = DressAsSlab(object, {.color = Darker(kWood, 0.25f), .lip = 8});
  Image& active = AddRounded(face.Object(), "Active", Place::Fill(), Lighter(kGold, 0.25f));
  active.bottomColor = kOrange;
  // Points at the bright layer and not at the face. The returned LabelledButton has no other
  // reference to that layer, so a caller reaches it through targetGraphic.
  button.targetGraphic = active;
  return {button,
          AddText(face.Object(), "Label", Place::Fill({16, 16, 0, 0}), std::move(label), Outlined(54))};
}

Button& AddSwitch(SceneObject& parent, std::string name, const Placement& place) {
  SceneObject& object = AddRect(parent, std::move(name), place);
  Button& button = MakePressable(object);
  Image& off = AddRounded(object, "Off", Place::Fill(), Color::Hex(0xB59B80), 65);
  off.bottomColor = Color::Hex(0xD3BC9E);
  // The grey track takes the pointer, since it stays opaque while the green one above it fades.
  off.raycastTarget = true;
  Image& on = AddRounded(object, "On", Place::Fill(), Darker(kGreen, 0.2f), 65);
  on.bottomColor = Lighter(kGreen, 0.1f);
  // The knob starts at 75, the position TrackTint shows as fully on, so a new switch looks
  // switched on until its knob is moved.
  SceneObject& knob = AddRect(object, "Knob", Place::Center(Vec2(112), {75, 0}));
  DressAsSlab(knob, {.radius = 56, .lip = 5});
  object.Add<TrackTint>(on, knob.Rectangle());
  return button;
}

InputField& AddInput(SceneObject& parent, std::string name, const Placement& place, std::string placeholder,
                     bool multiline) {
  Image& rim = AddRounded(parent, std::move(name), place, Lighter(kWood, 0.35f));
  rim.raycastTarget = true;
  SceneObject& object = rim.Object();
  AddRounded(object, "Field", Place::Fill({5, 5, 9, 5}), kWhite, 31);
  // The mask on this window clips text that outgrows the field. A multiline field gets larger
  // insets at top and bottom, because its text starts at the top instead of being centred.
  SceneObject& window =
      AddRect(object, "Window", Place::Fill({32, 32, multiline ? 26.f : 12.f, multiline ? 22.f : 8.f}));
  window.Add<RectMask>();

  TextStyle style{.size = 52,
                  .color = kSoftInk.WithAlpha(0.65f),
                  .alignment = multiline ? Anchor::kTopLeft : Anchor::kLeft,
                  .wrap = multiline};
  InputField& field = object.Add<InputField>();
  field.placeholder = AddText(window, "Placeholder", Place::Fill(), std::move(placeholder), style);
  // The placeholder already has its copy of the style, so the same variable is changed for the
  // typed text. Ellipsis goes off so that the mask cuts long input and no dots replace its end.
  style.color = kInk;
  style.ellipsis = false;
  field.label = AddText(window, "Text", Place::Fill(), "", style);
  // The caret is a child of the typed text, so its position is relative to that text and it moves
  // along with it. It stays hidden until something enables it.
  field.caret = AddImage(field.label->Object(), "Caret", Place::Center({5, 60}), {}, kBlue);
  field.caret->SetEnabled(false);
  return field;
}

void DressAsList(ScrollRect& scroll, float spacing, Insets padding) {
  SceneObject& viewport = scroll.Object();
  // An invisible image gives the list a surface for the pointer, so that a drag can also begin in
  // the gaps between rows.
  viewport.Add<Image>(nullptr, kClear).raycastTarget = true;
  viewport.Add<RectMask>();
  // Content starts with no height, and fitsContent lets the layout group grow it to hold its rows.
  // Rows therefore belong under scroll.content, not under the viewport.
  SceneObject& content = AddRect(viewport, "Content", Place::Top(0, 0));
  content.Add<LayoutGroup>(LayoutGroup::Def{.spacing = spacing, .padding = padding, .fitsContent = true});
  scroll.content = content.Rectangle();
}

}  // namespace Vorne::Client
