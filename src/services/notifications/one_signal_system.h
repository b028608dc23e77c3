#pragma once

#include <vector>

#include "kit/systems/roles.h"
#include "platform/core/event.h"

namespace Vorne::Client {

// Starts the push SDK, and tells the backend the device's push token whenever the device becomes subscribed.
class OneSignalSystem final : public Roz::IInitializeSystem {
 public:
  OneSignalSystem(std::string androidID, std::string iOSID)
      : GameIdAndroid(std::move(androidID)), GameIdIOS(std::move(iOSID)) {}

  const std::string GameIdAndroid, GameIdIOS;

  std::string Name() const override { return "OneSignalSystem"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;

  void SetUserId(const std::string& userID);
  void NewPushDevicesPrefs();

 private:
  std::vector<Subscription> subscriptions_;
  bool initialized_ = false;
};

}  // namespace Vorne::Client
