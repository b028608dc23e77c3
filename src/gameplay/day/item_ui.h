#pragma once

#include "platform/ui/image.h"

namespace Vorne::Client {

// One wanted item of an order.
struct ItemUI final : Component {
  void set(std::string itemId, SpriteRef sprite);
  void setReady();
  void select();
  void resetUI();

  std::string id;
  Handle<Image> icon;
  Handle<SceneObject> checkMark, readyBg, selectedBg;
};

}  // namespace Vorne::Client
