#pragma once

// The built-in configuration record. Member names are its JSON keys; a missing one keeps its default.

#include <string>
#include <vector>

namespace Vorne::Client {

enum class MergeEnvironment { Production = 1 };

struct DefineSymbol {
  std::string buildTarget, symbols;
};

// Where the backend is, and how the outside services know the game.
struct Environment {
  int port = 443;
  std::string host = "backend.example.com";
  std::string key = "Placeh0lder0";
  std::string androidApplicationIndentifier = "com.vornestudio.plovaster";
  std::string iosApplicationIndetifier = "com.vornestudio.plovaster";
  std::string uriPrefix;
  std::vector<DefineSymbol> defineSymbols;
  std::string ironSourceAndroidId, ironSourceiOSId;
  std::string oneSignalAndroidId, oneSignaliOSId;
  std::string appsFlyerDevKey = "Placeh0lderDevKey00000";
  std::string appsFlyerAppID = "0000000000";
};

struct MergeEditorData {
  MergeEnvironment activeEnvironment = MergeEnvironment::Production;
  Environment production;
  std::string clientVersion;
  int buildNumber = 0;
  std::string privacyPolicyUrl, termsOfServiceUrl;
  std::string adMobAndroidAppId, adMobIOSAppId;

  // Throws for text that is not such a record.
  static MergeEditorData FromJson(const std::string& text);

  // Production is the only environment there is.
  const Environment& GetActiveEnvironment() const { return production; }
  const std::string& GetAndroidApplicationIdentifier(MergeEnvironment) const {
    return production.androidApplicationIndentifier;
  }
  const std::string& GetiOSApplicationIdentifier(MergeEnvironment) const {
    return production.iosApplicationIndetifier;
  }
};

}  // namespace Vorne::Client
