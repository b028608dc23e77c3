#pragma once

#include "platform/ui/text.h"

namespace Vorne::Client {

// The likes that the current order would earn.
struct LikeUI final : Component {
  void setLike(int likeCount) { likeText->SetText("+" + std::to_string(likeCount)); }

  Handle<Text> likeText;
};

}  // namespace Vorne::Client
