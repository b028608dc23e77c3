#pragma once

#include "platform/scene/component.h"

namespace Vorne::Client {

// Makes the button on its object click.
class ButtonSoundPlayer final : public Component {
  void OnEnable() override;
};

}  // namespace Vorne::Client
