/*
 * Plays one short effect per merge: the object is switched on, `_Progress` runs through the tween,
 * and both objects are switched off before the caller is told. Between effects the object is
 * inactive, so the texture hook of OnEnable is not in force.
 */
#include "gameplay/board/merge_effect_cam.h"

#include "platform/device/screen.h"
#include "platform/render/pipeline.h"
#include "platform/tween/tween.h"

namespace Vorne::Client {

namespace {

constexpr int kTextureHeight = 1024;
constexpr float kTwirlDistance = 10, kTwirlSeconds = 0.1f;

}  // namespace

void MergeEffectCam::Awake() {
  cam = Object().Get<Camera>();
  // An aspect of 0.5 gives a texture 512 wide, in the shape of the screen.
  const int width = int(kTextureHeight * Screen::Get().Aspect());
  cam->target = targetTexture = std::make_shared<RenderTexture>(RenderTexture{width, kTextureHeight});
  Object().SetActive(false);
}

void MergeEffectCam::OnEnable() {
  WhileEnabled(Pipeline::Get().endCameraRendering,
               [this](const Camera&) { mergeMat->parameters["_MainTex"] = targetTexture; });
}

void MergeEffectCam::startEffect(Vec3 pos, std::function<void()> onComplete) {
  SceneObject& object = Object();
  object.SetActive(true);
  // From straight above, the twirl covers the merge in the board camera's flat view as well.
  const Vec3 eye(pos.x, object.Position().y, pos.z);
  object.SetPosition(eye);
  twirlObject->SetPosition(eye + kTwirlDistance * Normalized(pos - eye));
  twirlObject->SetActive(true);

  Tween(object, kTwirlSeconds, [this](float progress) { mergeMat->parameters["_Progress"] = progress; })
      .SetEase(Ease::Linear)
      .OnComplete([this, onComplete = std::move(onComplete)] {
        // Both are off before the callback, so it may start the next effect without being undone
        // here.
        twirlObject->SetActive(false);
        Object().SetActive(false);
        onComplete();
      });
}

}  // namespace Vorne::Client
