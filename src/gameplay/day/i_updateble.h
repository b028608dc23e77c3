#pragma once

namespace Vorne::Client {

// Something that GameManager drives once per frame while the day runs.
class IUpdateble {
 public:
  // Seconds, including any that the app just spent in the background.
  virtual void onUpdate(float dTime) = 0;

 protected:
  ~IUpdateble() = default;
};

}  // namespace Vorne::Client
