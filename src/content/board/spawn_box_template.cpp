/*
 * Draws a spawn box as a stack of pictures and adds the badge at its corner. Children are drawn in
 * the order they are added, so that order decides what covers what. AddSpawnBox hands the layers
 * to SpawnBox and registers a fill clip on the Animator, which then calls PoseFill with t from 0
 * to 1 to set the whole look for that moment.
 */
#include "content/board/spawn_box_template.h"

#include <cmath>

#include "content/board/board_layout.h"
#include "content/theme/surfaces.h"
#include "platform/tween/tween.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

// Each has four drawings: the whole box, its goods, the front that hides their feet, and the emblem on it.
constexpr const char* kBoxNames[] = {"crate", "cooler", "basket"};

// A little below the touchable box, clear of the tray's rim.
Vec2 PictureCenter(int index) { return BoardLayout::kSpawnBoxes[index] - Vec2(0, 0.16f); }

// Keeps the sprite's alpha and replaces its colour. Pixels are premultiplied, so the colour is
// scaled by alpha: white at alpha 128 becomes 128, 128, 128, 128. Painting waits until a size is
// asked for; the closure holds its own reference to the source sprite until then.
SpriteRef Silhouette(const SpriteRef& sprite, Color color) {
  const auto paint = [=](int width, int height) {
    Bitmap bitmap = sprite->paint(width, height);
    for (auto& [r, g, b, a] : bitmap.pixels) {
      r = uint8_t(color.r * a);
      g = uint8_t(color.g * a);
      b = uint8_t(color.b * a);
    }
    return bitmap;
  };
  return std::make_shared<Sprite>(Sprite{.size = sprite->size, .paint = paint});
}

// The goods rise from the bottom while the box swells, and its emblem flashes.
void PoseFill(const SpawnBox& box, SceneObject& picture, float t) {
  // t = 1 is the resting pose: the extra layers are off and the goods fully opaque.
  const bool filling = t < 1;
  // Rises from 0 to 1 at t = 0.5 and falls back, so the box peaks at 1.08 times its size and the
  // flash is brightest halfway.
  const float swell = std::sin(kPi * t);
  box.enabledFillImage->Object().SetActive(filling);
  box.enabledFillImage->fillAmount = Lerp(0.35f, 1.f, t);
  box.enabledImage->color.a = filling ? SpawnBox::kDisabledAlpha : 1;
  box.disabledImage->Object().SetActive(filling);
  box.disabledImage->color.a = SpawnBox::kDisabledAlpha * (1 - t);
  box.icon->color.a = Lerp(SpawnBox::kDisabledAlpha, 1.f, t);
  box.iconWhite->Object().SetActive(filling);
  box.iconWhite->color.a = swell;
  // At rest the scale is set to exactly 1, since the sine of a rounded pi is not quite zero.
  picture.localScale = Vec3(filling ? 1 + 0.08f * swell : 1);
}

}  // namespace

SpawnBox& AddSpawnBox(SceneObject& hud, int index) {
  const auto art = [&](const char* part) { return Art(std::string("boxes/") + kBoxNames[index] + part); };
  SceneObject& object = AddRect(hud, "SpawnBox", BoardLayout::Around(PictureCenter(index), {320, 256}));
  // Lies beside the picture, not in it, so it does not swell with the box.
  AddImage(object, "Shadow", Place::Bottom(-16, 110, 2), ShadowShape(26), kNavy.WithAlpha(0.45f));
  SceneObject& picture = AddRect(object, "Picture");
  const auto layer = [&](const char* name, SpriteRef sprite) -> Image& {
    return AddImage(picture, name, Place::Fill(), std::move(sprite));
  };
  const Placement emblem = Place::Center({88, 66}, {-14, -62});

  auto& box = object.Add<SpawnBox>();
  layer("Back", art(""));
  // Goods and Fill use the same drawing: the faint copy shows the full height while the other is
  // uncovered over it.
  box.enabledImage = layer("Goods", art("_goods"));
  box.enabledFillImage = layer("Fill", art("_goods"));
  box.enabledFillImage->fill = Image::Fill::BottomToTop;
  layer("Front", art("_front"));
  box.icon = AddIcon(picture, "Icon", emblem, art("_emblem"));
  box.iconWhite = AddIcon(picture, "IconWhite", emblem, Silhouette(art("_emblem"), kWhite));
  box.disabledImage = layer("Disabled", Silhouette(art(""), kNavy));
  // A new box looks ready; these layers appear only while it is filling or disabled.
  for (const auto& image : {box.enabledFillImage, box.iconWhite, box.disabledImage})
    image->Object().SetActive(false);

  box.animator = object.Add<Animator>();
  // The captured references are to the component and its picture, not to locals that end with this
  // call. Both belong to the object that also owns the animator.
  box.animator->AddClip(SpawnBox::kFillClip,
                        {.seconds = 0.7f, .pose = [&box, &picture](float t) { PoseFill(box, picture, t); }});
  return box;
}

SpawnerUI& AddSpawnerBadge(SceneObject& hud, int index) {
  // 1.02 units right and 0.82 down is about 106 by 85 canvas units, near the picture's lower right
  // corner.
  SceneObject& object =
      AddRect(hud, "SpawnerUI", BoardLayout::Around(PictureCenter(index) + Vec2(1.02f, -0.82f), {104, 84}));
  auto& badge = object.Add<SpawnerUI>();
  // It shows only where neither of the others covers it.
  AddIcon(object, "Lock", Place::Center(Vec2(66)), Art("lock"));

  // Added after the lock, and so drawn over it; the refill button in turn covers the count.
  badge.countContainer = AddRect(object, "Count");
  const Image& countFace = DressAsSlab(*badge.countContainer, {.radius = 38, .lip = 5});
  badge.countText = AddText(countFace.Object(), "Text", Place::Fill(), "0", Line(52));

  badge.refillButton = AddRect(object, "Refill");
  const Image& refillFace =
      DressAsSlab(*badge.refillButton, {.color = kGreen, .radius = 38, .lip = 5, .glossy = true});
  AddIcon(refillFace.Object(), "Plus", Place::Center(Vec2(56)), Art("plus"));
  // Half a second out and half a second back, so the button pulses once a second for as long as it
  // exists.
  TweenScale(*badge.refillButton, 1.14f, 0.5f)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
  badge.refillButton->SetActive(false);
  return badge;
}

}  // namespace Vorne::Client
