/*
 * Lets game code report events, errors and player state, and fetch remote configuration, without
 * depending on the implementation behind it. Calls return no result; FetchRemoteConfig alone
 * answers, through one of its callbacks.
 */
#pragma once

#include <functional>
#include <map>

#include "platform/core/ambient.h"
#include "platform/sdk/properties.h"

namespace Vorne::Sdk {

struct RemoteConfigResponse {
  // Values are text whatever they stand for, so a caller that wants a number must parse it.
  std::map<std::string, std::string> RemoteConfig;
};

// The analytics service: events, error records and remote configuration.
class AnalyticsService : public Ambient<AnalyticsService> {
 public:
  enum class Environment { Development, Production };

  struct Config {
    std::string appToken, hashKey, analyticsUrl, apiUrl;
    // Production has to be chosen explicitly.
    Environment environment = Environment::Development;
    bool hasIdentityConsent = false, showsInfoLogs = false;
  };

  virtual ~AnalyticsService() = default;

  // LocalAnalyticsService records the game version and header parameters as they stand at this
  // call, so set them first.
  virtual void Initialize(const Config& config) = 0;
  virtual void SetGameVersion(const std::string& version) = 0;
  // Sent with every request.
  virtual void AddHeaderParameter(const std::string& name, int value) = 0;
  virtual void SetPlayerId(const std::string& id) = 0;
  virtual void SetPlayerLevel(int level) = 0;

  virtual void RecordLaunch() = 0;
  virtual void RecordEvent(const std::string& name, const Properties& body) = 0;
  virtual void RecordError(const std::string& code, const std::string& description) = 0;

  // One of the two is called later, on the main thread.
  virtual void FetchRemoteConfig(const std::string& playerId,
                                 std::function<void(const RemoteConfigResponse&)> onSuccess,
                                 std::function<void(const std::string& error)> onError) = 0;
};

}  // namespace Vorne::Sdk
