/*
 * Lets game code start install attribution and report events, each optionally with revenue,
 * through an interface that an implementation fills in.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/core/ambient.h"

namespace Vorne::Sdk {

// Attributes installs and revenue to marketing campaigns.
class Attribution : public Ambient<Attribution> {
 public:
  enum class Environment { Sandbox, Production };
  // Numbered from 1, so Debug is 2 and Suppress is 7; zero is no level.
  enum class LogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

  struct Config {
    std::string appToken = {};
    Environment environment = Environment::Sandbox;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false, eventBuffering = false, launchDeferredDeeplink = false;
    std::string externalDeviceId = {};
  };

  struct Revenue {
    double amount = 0;
    std::string currency, transactionId;
  };

  struct Event {
    // Six characters that name the kind of event.
    std::string token;
    // Empty means that no money was involved, which differs from a Revenue whose amount is 0.
    std::optional<Revenue> revenue = {};
  };

  virtual ~Attribution() = default;

  virtual void Start(const Config& config) = 0;
  virtual void TrackEvent(const Event& event) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace Vorne::Sdk
