#pragma once

#include "platform/ui/rect_transform.h"

namespace Vorne::Client {

// Fits its rectangle, a child of one that fills the canvas, into the display's safe area. Once, when created.
class SafeArea final : public Component {
 public:
  // The share of the top and bottom insets that is kept free.
  static constexpr float multiplier = 0.66f;

  // The heights, in canvas units, of the strips that it leaves free.
  float StripAbove() const;
  float StripBelow() const;

 private:
  void Awake() override;
};

}  // namespace Vorne::Client
