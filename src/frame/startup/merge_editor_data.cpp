/*
 * Turns JSON text into the configuration record by reading each key over a default-constructed
 * value. FromJson handles the top level and passes the nested "production" object to
 * ReadEnvironment.
 */
#include "frame/startup/merge_editor_data.h"

#include "platform/core/json.h"

namespace Vorne::Client {

namespace {

// The member's present value serves as the fallback, so a record without "port" leaves it at 443.
// The member must therefore hold its default before the call.
template <class T>
void Read(const Json& record, const char* key, T& member) {
  member = record.value(key, member);
}

Environment ReadEnvironment(const Json& record) {
  Environment environment;
  Read(record, "port", environment.port);
  Read(record, "host", environment.host);
  Read(record, "key", environment.key);
  // The spelling of this key and the next is part of the record's format. Changing it here alone
  // would make the lookup miss and quietly keep the default.
  Read(record, "androidApplicationIndentifier", environment.androidApplicationIndentifier);
  Read(record, "iosApplicationIndetifier", environment.iosApplicationIndetifier);
  Read(record, "uriPrefix", environment.uriPrefix);
  // A missing list counts as empty, and an entry lacking either text gets an empty string for it.
  for (const Json& symbol : record.value("defineSymbols", Json::array()))
    environment.defineSymbols.push_back({symbol.value("buildTarget", ""), symbol.value("symbols", "")});
  Read(record, "ironSourceAndroidId", environment.ironSourceAndroidId);
  Read(record, "ironSourceiOSId", environment.ironSourceiOSId);
  Read(record, "oneSignalAndroidId", environment.oneSignalAndroidId);
  Read(record, "oneSignaliOSId", environment.oneSignaliOSId);
  Read(record, "appsFlyerDevKey", environment.appsFlyerDevKey);
  Read(record, "appsFlyerAppID", environment.appsFlyerAppID);
  return environment;
}

}  // namespace

MergeEditorData MergeEditorData::FromJson(const std::string& text) {
  const Json record = ParseJson(text);
  MergeEditorData data;
  Read(record, "activeEnvironment", data.activeEnvironment);
  // Without a "production" object an empty one is read, which yields an environment made wholly of
  // defaults.
  data.production = ReadEnvironment(record.value("production", Json::object()));
  Read(record, "clientVersion", data.clientVersion);
  Read(record, "buildNumber", data.buildNumber);
  Read(record, "privacyPolicyUrl", data.privacyPolicyUrl);
  Read(record, "termsOfServiceUrl", data.termsOfServiceUrl);
  Read(record, "adMobAndroidAppId", data.adMobAndroidAppId);
  Read(record, "adMobIOSAppId", data.adMobIOSAppId);
  return data;
}

}  // namespace Vorne::Client
