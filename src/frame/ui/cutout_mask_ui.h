#pragma once

#include "platform/ui/image.h"

namespace Vorne::Client {

// An image with a hole: under a Mask, it draws (and takes touches) only outside the mask's shape.
class CutoutMaskUI final : public Image {
 public:
  explicit CutoutMaskUI(SpriteRef shown = {}, Color tint = kWhite) : Image(std::move(shown), tint) {
    invertsMask = true;
  }
};

}  // namespace Vorne::Client
