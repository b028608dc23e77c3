/*
 * Records analytics calls in the journal and serves remote configuration from a file in the
 * profile. The game version and headers are only held in memory until Initialize writes them out,
 * so they must be set before it; the other calls write at once. FetchRemoteConfig journals the
 * request immediately but answers from a scheduled callback.
 */
#include "platform/sdk/local/local_analytics_service.h"

#include "platform/core/files.h"
#include "platform/core/json_reader.h"
#include "platform/core/scheduler.h"
#include "platform/device/profile.h"

namespace Vorne::Sdk {

void LocalAnalyticsService::Initialize(const Config& config) {
  Properties values = {
      {"environment", config.environment == Environment::Production ? "production" : "development"},
      {"analytics_url", config.analyticsUrl},
      {"api_url", config.apiUrl},
      {"game_version", gameVersion_}};
  // Headers follow the fixed values in name order, since headers_ is a sorted map.
  for (const auto& [name, value] : headers_) values.emplace_back(name, value);
  journal_.Write(kName, "initialize", values);
}

void LocalAnalyticsService::SetGameVersion(const std::string& version) { gameVersion_ = version; }

// A repeated name replaces the earlier value.
void LocalAnalyticsService::AddHeaderParameter(const std::string& name, int value) { headers_[name] = value; }

void LocalAnalyticsService::SetPlayerId(const std::string& id) {
  journal_.Write(kName, "set_player_id", {{"id", id}});
}

void LocalAnalyticsService::SetPlayerLevel(int level) {
  journal_.Write(kName, "set_player_level", {{"level", level}});
}

void LocalAnalyticsService::RecordLaunch() { journal_.Write(kName, "launch"); }

void LocalAnalyticsService::RecordEvent(const std::string& name, const Properties& body) {
  journal_.Write(kName, name, body);
}

void LocalAnalyticsService::RecordError(const std::string& code, const std::string& description) {
  journal_.Write(kName, "error", {{"code", code}, {"description", description}});
}

void LocalAnalyticsService::FetchRemoteConfig(const std::string& playerId,
                                              std::function<void(const RemoteConfigResponse&)> onSuccess,
                                              std::function<void(const std::string&)> onError) {
  journal_.Write(kName, "fetch_remote_config", {{"player_id", playerId}});
  // Deferred, so neither handler runs inside the caller's own call. The handlers are captured by
  // copy because the parameters are gone by then.
  Scheduler::Get().At(Scheduler::Phase::NextFrame, [onSuccess, onError] {
    // Read when the callback runs, not when the request is made. A file that cannot be read counts
    // as "{}", which gives an empty configuration and a success.
    const std::string text = ReadFile(Profile::Get().PathOf("remote_config.json")).value_or("{}");
    RemoteConfigResponse response;
    try {
      response.RemoteConfig = JsonReader::Parse<std::map<std::string, std::string>>(text);
    } catch (const FormatException& error) {
      return onError(error.what());
    }
    // Kept outside the try block, so a FormatException thrown by the handler itself is not passed
    // to onError as a bad file.
    onSuccess(response);
  });
}

}  // namespace Vorne::Sdk
