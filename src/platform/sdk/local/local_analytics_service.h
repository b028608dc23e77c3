#pragma once

#include "platform/sdk/analytics_service.h"
#include "platform/sdk/local/journal.h"

namespace Vorne::Sdk {

// Writes to the journal: an event under its own name, the rest as "initialize", "launch", "error",
// "set_player_id" and "set_player_level". Remote configuration is the profile's "remote_config.json".
class LocalAnalyticsService final : public AnalyticsService {
 public:
  static constexpr char kName[] = "analytics";

  explicit LocalAnalyticsService(Journal& journal) : journal_(journal) {}

  void Initialize(const Config& config) override;
  void SetGameVersion(const std::string& version) override;
  void AddHeaderParameter(const std::string& name, int value) override;
  void SetPlayerId(const std::string& id) override;
  void SetPlayerLevel(int level) override;
  void RecordLaunch() override;
  void RecordEvent(const std::string& name, const Properties& body) override;
  void RecordError(const std::string& code, const std::string& description) override;
  void FetchRemoteConfig(const std::string& playerId,
                         std::function<void(const RemoteConfigResponse&)> onSuccess,
                         std::function<void(const std::string& error)> onError) override;

 private:
  Journal& journal_;
  std::string gameVersion_;
  std::map<std::string, int> headers_;
};

}  // namespace Vorne::Sdk
