#pragma once

#include <functional>

#include "kit/systems/event_sink.h"
#include "platform/backend/client.h"
#include "platform/backend/pending_writes.h"

namespace Vorne::Roz {

// The session provider.
using AuthorizerFunc = std::function<Task<Nakama::SessionRef>(Nakama::Client& client)>;
// Signs in with a fresh custom id, so every start makes a new anonymous account.
Task<Nakama::SessionRef> DefaultAuthorizerFunc(Nakama::Client& client);
// Stores the tokens of a session that was accepted for the player: the first, and each that signing in
// again gave for that same player.
using SessionKeeperFunc = std::function<void(const Nakama::Session& session)>;

// The connection to the backend: its client, the player's session and account, and its analytics events.
class NakamaSystem final : public IInitializeSystem,
                           public EventSink,
                           public IUserSystem,
                           public std::enable_shared_from_this<NakamaSystem> {
 public:
  static constexpr char RpcIdSetDevicePrefs[] = "Vorne.Roz.NakamaSystem.SetDevicePrefsAsync";
  static constexpr char RpcIdRateApp[] = "Vorne.Roz.NakamaSystem.RateAppAsync";

  NakamaSystem(LoggerRef logger, std::string scheme, std::string host, int port, std::string serverKey,
               AuthorizerFunc authorizer = {}, SessionKeeperFunc keepSession = {});

  std::string Name() const override { return "NakamaSystem"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;

  Nakama::Client& Client() const { return *client_; }
  // The player's writes that must land. Those of an earlier run are kept in the profile, and all are sent
  // once the player is signed in.
  Nakama::PendingWrites& Writes() const { return *writes_; }
  // Null until one was obtained.
  const Nakama::SessionRef& Session() const { return session_; }
  // Null until the first RefreshAsync.
  const std::shared_ptr<const Nakama::ApiAccount>& Account() const { return account_; }
  // Empty without a session.
  std::string UserId() const override { return session_ ? session_->UserId() : ""; }

  // Reads the account again.
  Task<> RefreshAsync();
  Task<> SessionRefreshAsync();
  Task<> SetDevicePrefsAsync(std::string deviceId, std::string androidToken, std::string iosToken,
                             std::map<std::string, bool> preferences);
  Task<> RateAppAsync(int score, std::string message);

  // Calls a remote procedure with the current session, and answers the reply's payload.
  Task<std::string> CallAsync(const char* rpcId, const Json& body,
                              Nakama::SafeToRepeat repeat = Nakama::SafeToRepeat::No);

  void LogEvent(const std::string& eventName, const Properties& properties) override;
  void SignUp(const std::string& method) override;
  void InAppPurchase(const PurchaseInfo& purchase) override;
  void ScreenViewed(const std::string& screenName, const std::string& screenBefore) override;
  void SetUser(const IUserSystem&) override {}

 private:
  LoggerRef logger_;
  std::shared_ptr<Nakama::Client> client_;
  std::shared_ptr<Nakama::PendingWrites> writes_;
  AuthorizerFunc authorizer_;
  SessionKeeperFunc keepSession_;
  Subscription signedInAgain_;
  Nakama::SessionRef session_;
  std::shared_ptr<const Nakama::ApiAccount> account_;
  bool initialized_ = false;
};

}  // namespace Vorne::Roz
