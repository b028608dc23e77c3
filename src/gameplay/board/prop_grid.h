#pragma once

#include "platform/scene/component.h"

namespace Vorne::Client {

// Lays its object's children out in rows along x, which step toward -z.
class PropGrid final : public Component {
 public:
  int column = 5;
  float space = 1;

 private:
  void Start() override;
};

}  // namespace Vorne::Client
