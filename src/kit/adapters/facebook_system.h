#pragma once

#include "kit/systems/roles.h"

namespace Vorne::Roz {

// Initialises the Facebook SDK and reports the app's activation.
class FacebookSystem : public IInitializeSystem, public std::enable_shared_from_this<FacebookSystem> {
 public:
  std::string Name() const override { return "Facebook Service"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;

 private:
  bool initialized_ = false;
};

}  // namespace Vorne::Roz
