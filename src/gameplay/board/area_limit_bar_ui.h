#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

// How many items the board holds, against its cap.
class AreaLimitBarUI final : public Component {
 public:
  void set(int current, int max);

  Handle<Image> bar;
  Handle<Text> limitText;
};

}  // namespace Vorne::Client
