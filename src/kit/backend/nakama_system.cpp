/*
 * Signs the player in and then sends account requests, remote procedure calls and analytics events
 * through one shared client. InitializeAsync obtains the session, sets up signing in again, loads
 * the account and starts the pending writes, in that order. Later requests take whatever session_
 * holds at that moment, and LogEvent refuses to send until initialization has finished.
 */
#include "kit/backend/nakama_system.h"

#include "kit/backend/nakama_logger.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/core/waits.h"
#include "platform/device/profile.h"

namespace Vorne::Roz {

namespace {

constexpr const char* kPendingWritesFile = "pending_writes.json";

// Takes the task by value, so that the coroutine owns it while it waits. A failed call throws from
// here.
Task<std::string> PayloadOf(Task<Nakama::ApiRpc> reply) { co_return (co_await reply).Payload; }

// The random name of a new account may be taken, which another attempt cures.
Task<Nakama::SessionRef> Authorize(AuthorizerFunc authorizer, Nakama::Client& client) {
  // A name that is taken on attempts 1 and 2 leads to another try, and on attempt 3 the error goes
  // to the caller. Any other error is passed on at once.
  constexpr int kAttempts = 3;
  for (int attempt = 1;; ++attempt) {
    try {
      co_return co_await authorizer(client);
    } catch (const Nakama::ApiResponseException& error) {
      if (error.GrpcStatusCode != Nakama::GrpcStatus::kAlreadyExists || attempt == kAttempts) throw;
    }
  }
}

}  // namespace

Task<Nakama::SessionRef> DefaultAuthorizerFunc(Nakama::Client& client) {
  return client.AuthenticateCustomAsync(FreshUuid());
}

NakamaSystem::NakamaSystem(LoggerRef logger, std::string scheme, std::string host, int port,
                           std::string serverKey, AuthorizerFunc authorizer, SessionKeeperFunc keepSession)
    : logger_(std::move(logger)),
      client_(
          std::make_shared<Nakama::Client>(std::move(scheme), std::move(host), port, std::move(serverKey))),
      authorizer_(authorizer ? std::move(authorizer) : DefaultAuthorizerFunc),
      keepSession_(keepSession ? std::move(keepSession) : [](const Nakama::Session&) {}) {
  client_->Logger = std::make_shared<NakamaLogger>(logger_);
  // Without a profile, as in a bare kit, they are kept in memory only.
  writes_ = std::make_shared<Nakama::PendingWrites>(
      client_, Profile::IsRunning() ? Profile::Get().PathOf(kPendingWritesFile) : "");
}

Task<> NakamaSystem::InitializeAsync() {
  // The flag is set only at the end, so a call after a failed one goes through every step again,
  // while a call after success does nothing.
  if (initialized_) co_return;
  session_ = co_await Authorize(authorizer_, *client_);
  keepSession_(*session_);
  // A server that was restarted has forgotten the session, and the provider signs in anew. Not before: the
  // provider itself may try stored tokens that the server refuses.
  client_->SignInAgain = [authorizer = authorizer_](Nakama::Client& client) {
    // Uses a copy of the provider instead of this system, so the callback does not depend on how
    // long the system lives.
    return Authorize(authorizer, client);
  };
  signedInAgain_ = client_->SignedInAgain.Subscribe(keepSession_);
  co_await RefreshAsync();
  // The system owns writes_, so a strong pointer in this callback would make a cycle and neither
  // would be freed. The session is read at each call, which lets a refreshed one be picked up. The
  // system must be held by a shared_ptr, or the lock gives null and the writes get no session.
  writes_->Start([self = weak_from_this()]() -> Nakama::SessionRef {
    const auto nakama = self.lock();
    return nakama ? nakama->session_ : nullptr;
  });
  initialized_ = true;
  logger_->DebugFormat("Initialized session: {0}", UserId());
}

Task<> NakamaSystem::RefreshAsync() {
  // A new object replaces the old one only after the reply has arrived. Anyone still holding the
  // earlier account keeps it unchanged, and a failure leaves account_ as it was.
  account_ = std::make_shared<Nakama::ApiAccount>(co_await client_->GetAccountAsync(session_));
}

Task<> NakamaSystem::SessionRefreshAsync() {
  // The next line reads the session's variables to pass them on, which needs a session to exist.
  if (!session_) throw ArgumentNullException("session");
  session_ = co_await client_->SessionRefreshAsync(session_, session_->Vars());
}

Task<std::string> NakamaSystem::CallAsync(const char* rpcId, const Json& body, Nakama::SafeToRepeat repeat) {
  // The body becomes text before the task is returned, so it need not live until the reply.
  return PayloadOf(client_->RpcAsync(session_, rpcId, ToJsonText(body), repeat));
}

Task<> NakamaSystem::SetDevicePrefsAsync(std::string deviceId, std::string androidToken, std::string iosToken,
                                         std::map<std::string, bool> preferences) {
  // It sets the device's values, which a second time leaves as they were.
  const Json body = {{"device_id", deviceId},
                     {"push_token_android", androidToken},
                     {"push_token_ios", iosToken},
                     {"preferences", preferences}};
  co_await CallAsync(RpcIdSetDevicePrefs, body, Nakama::SafeToRepeat::Yes);
}

Task<> NakamaSystem::RateAppAsync(int score, std::string message) {
  // Uses the default SafeToRepeat::No, unlike the device preferences above.
  co_await CallAsync(RpcIdRateApp, {{"score", score}, {"message", message}});
}

void NakamaSystem::LogEvent(const std::string& eventName, const Properties& properties) {
  // The event is dropped, not queued for later.
  if (!initialized_) return logger_->Error("System has not been initialized.");
  Nakama::Client::EventProperties texts;
  for (const auto& [key, value] : properties) texts.emplace_back(key, Sdk::TextOf(value));
  // Nobody waits for the event, so a failure to send it does not reach the caller.
  IgnoreFailure(client_->EventAsync(session_, eventName, std::move(texts)));
}

void NakamaSystem::SignUp(const std::string& method) { LogEvent("sign_up", {{"method", method}}); }

void NakamaSystem::InAppPurchase(const PurchaseInfo& purchase) { LogPurchase(purchase, "transaction_id"); }

void NakamaSystem::ScreenViewed(const std::string& screenName, const std::string& screenBefore) {
  LogEvent("screenViewed", {{"screenName", screenName}, {"screenBefore", screenBefore}});
}

}  // namespace Vorne::Roz
