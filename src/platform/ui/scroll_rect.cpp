/*
 * Scrolls by rewriting the content's anchored position. A drag is measured from where it began, so
 * the resistance past an edge is applied once to the whole distance and does not pile up. During a
 * drag Update only samples the velocity; afterwards it lets the content glide and springs it back
 * inside the limits.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/scene/world.h"
#include "platform/ui/layout.h"

namespace Vorne {

namespace {

constexpr float kSpeedLeftAfterOneSecond = 0.1f;
constexpr float kSpringPerSecond = 14;
constexpr float kUnitsPerNotch = 160;

Vec2 ClampTo(const Rect& limits, Vec2 position) { return glm::clamp(position, limits.Min(), limits.Max()); }

}  // namespace

Rect ScrollRect::Limits() const {
  const Rect view = Object().Rectangle().LocalRect(), inner = content->LocalRect();
  // Converts local positions to anchored ones, which differ by a constant that depends on the
  // anchors.
  const Vec2 shift = content->AnchoredPosition() - content->LocalPosition();
  const Vec2 topLeft = shift + Vec2(view.x - inner.x, view.Max().y - inner.Max().y);
  // Content 800 high in a view of 500 can travel 300 upward from its top position; smaller content
  // cannot travel.
  const Vec2 travel = glm::max(inner.Size() - view.Size(), Vec2(0));
  return {topLeft.x - travel.x, topLeft.y, travel.x, travel.y};
}

float ScrollRect::VerticalNormalizedPosition() const {
  const Rect limits = Limits();
  return limits.height > 0 ? 1 - (content->AnchoredPosition().y - limits.y) / limits.height : 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  // The limits depend on the content's size, which may still be waiting for layout.
  UpdateLayout();
  const Rect limits = Limits();
  content->SetAnchoredPosition({content->AnchoredPosition().x, limits.y + (1 - position) * limits.height});
  velocity = Vec2(0);
}

void ScrollRect::OnPotentialDrag(const PointerEvent&) { velocity = Vec2(0); }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  dragStart_ = event.position;
  contentStart_ = lastPosition_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const RectTransform& viewport = Object().Rectangle();
  const Vec2 wanted = contentStart_ + viewport.LocalToScreen().InverseDirection(event.position - dragStart_);
  // In a viewport of 400, pulling 100 past the edge shows 100 / 3, about 33, and pulling 400 shows
  // about 67. The stretch stays below a quarter of the viewport.
  const Vec2 held = ClampTo(Limits(), wanted), beyond = wanted - held;
  // Past an edge the content follows ever more reluctantly.
  const Vec2 stretched = held + beyond / (2.f + 4.f * glm::abs(beyond) / viewport.Size());
  // The axes are 0 or 1, so a disabled one keeps its present coordinate.
  content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), stretched, Axes()));
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnWheel(float notches) {
  if (!vertical) return;
  const Vec2 position = content->AnchoredPosition();
  content->SetAnchoredPosition(
      {position.x, ClampTo(Limits(), position - Vec2(0, notches * kUnitsPerNotch)).y});
  velocity = Vec2(0);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = Vec2(0);
}

void ScrollRect::Update() {
  const float seconds = World::Get().DeltaTime();
  if (!content || seconds <= 0) return;
  Vec2 position = content->AnchoredPosition();
  if (dragging_) {
    // Smooths out uneven frames: at 1/60 s the newest speed weighs a quarter, and from 1/15 s on
    // it counts fully.
    if (inertia) velocity = Lerp(velocity, (position - lastPosition_) / seconds, Clamp01(seconds * 15));
    lastPosition_ = position;
    return;
  }
  const Vec2 beyond = (position - ClampTo(Limits(), position)) * Axes();
  // Exponential, so the pace does not depend on the frame rate. At 1/60 s it is about 0.79, which
  // closes some 21% of the overshoot per frame.
  const float spring = std::exp(-kSpringPerSecond * seconds);
  for (int axis = 0; axis < 2; ++axis) {
    velocity[axis] *= beyond[axis] != 0 ? spring * spring : std::pow(kSpeedLeftAfterOneSecond, seconds);
    if (std::abs(velocity[axis]) < 10) velocity[axis] = 0;
    // The last half unit is closed at once, since the exponential alone would never quite arrive.
    position[axis] +=
        velocity[axis] * seconds - beyond[axis] * (std::abs(beyond[axis]) < 0.5f ? 1 : 1 - spring);
  }
  content->SetAnchoredPosition(position);
}

}  // namespace Vorne
