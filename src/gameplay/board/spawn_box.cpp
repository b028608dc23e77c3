/*
 * Switches the images of a box between its enabled and disabled looks, and turns the animator on
 * only for the refill.
 */
#include "gameplay/board/spawn_box.h"

#include "platform/tween/tween.h"

namespace Vorne::Client {

void SpawnBox::setEnabled(bool b) {
  animator->SetEnabled(false);
  if (b)
    enabledImage->color = kWhite;
  else
    enabledImage->color = disabledImage->color = icon->color = kWhite.WithAlpha(kDisabledAlpha);
  enabledFillImage->Object().SetActive(false);
  disabledImage->Object().SetActive(!b);
}

void SpawnBox::setDisable() {
  setEnabled(false);
  iconWhite->Object().SetActive(false);
}

void SpawnBox::refill() {
  // setEnabled leaves the animator off, so it is turned on before the clip is played.
  animator->SetEnabled(true);
  animator->Play(kFillClip);
}

void SpawnBox::Shake() { TweenShakeScale(Object(), {.seconds = 0.1f, .strength = Vec3(0.2f)}); }

}  // namespace Vorne::Client
