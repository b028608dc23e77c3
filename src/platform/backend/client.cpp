/*
 * Turns calls into HTTP requests and the JSON replies into records. A call method builds a target
 * and a body, SendAs adds the session's bearer token and renews it when needed, and Send hands the
 * request to the transport and sorts the reply into success, refusal or foreign page. Sign-ins and
 * refreshes go straight to Send with the server key instead. Replies of the backend also set the
 * server clock, by which new tokens are timed, so Send must have seen a reply before Received
 * times its tokens.
 */
#include "platform/backend/client.h"

#include <fmt/core.h>

#include <optional>

#include "platform/core/base64.h"
#include "platform/core/clock.h"
#include "platform/core/json.h"
#include "platform/core/json_reader.h"
#include "platform/core/strings.h"
#include "platform/core/time_text.h"

namespace Vorne::Nakama {

namespace {

// How long before its expiry a session is refreshed: a share of its lifetime, so that a token that lasts a
// minute is not refreshed before every call.
constexpr double kRefreshMarginShare = 0.1;
constexpr double kMaxRefreshMarginSeconds = 5 * 60;

// A token that lasts 60 seconds is renewed 6 seconds early. From a lifetime of 3000 seconds on the
// cap holds, so one of an hour is renewed 300 seconds early, not 360.
double RefreshMargin(const Session& session) {
  return std::min(kMaxRefreshMarginSeconds, kRefreshMarginShare * session.LifetimeSeconds());
}

// A path with its query. Every value is escaped, so none can change what the request does.
class Target {
 public:
  // The format string is checked against the segments at compile time, yet formatted as a runtime
  // one, because what fills it is their escaped text.
  template <class... Segments>
  explicit Target(fmt::format_string<Segments...> path, const Segments&... segments)
      : text_(fmt::format(fmt::runtime(path), EscapeUrl(segments)...)) {}

  // An empty value is left out.
  Target& Text(const char* name, const std::string& value) {
    // The first parameter is joined with '?' and later ones with '&': "/v2/friend" with a limit of
    // 20 and the cursor "abc" becomes "/v2/friend?limit=20&cursor=abc".
    if (!value.empty())
      text_ +=
          fmt::format("{}{}={}", text_.find('?') == std::string::npos ? '?' : '&', name, EscapeUrl(value));
    return *this;
  }
  // False is written out too, so a flag is sent whatever its value and the server's default does
  // not decide.
  Target& Flag(const char* name, bool value) { return Text(name, value ? "true" : "false"); }
  Target& Limit(int limit) { return Text("limit", std::to_string(limit)); }
  // The name is repeated for each value, as in "ids=a&ids=b". An empty list adds nothing.
  Target& List(const char* name, const Client::Ids& values) {
    for (const std::string& value : values) Text(name, value);
    return *this;
  }

  // Implicit, so that a Target can stand where Call and Authenticate take a string.
  operator std::string() const { return text_; }

 private:
  std::string text_;
};

struct Tokens {
  std::string auth, refresh;
  bool created = false;
};

void ReadMembers(const JsonReader& read, Tokens& tokens) {
  read("token", tokens.auth)("refresh_token", tokens.refresh)("created", tokens.created);
}

// The code is optional so that JSON without one can be told from a refusal whose code is 0.
struct Refusal {
  std::optional<int> code;
  std::string message;
};

void ReadMembers(const JsonReader& read, Refusal& refusal) {
  read("code", refusal.code)("message", refusal.message);
}

// A reply that says no more than "done". It is still read, so that a proxy's page is not taken for success.
struct Empty {};
void ReadMembers(const JsonReader&, Empty&) {}

template <class Reply>
Reply Parse(const std::string& body) {
  // The error is thrown again as the same type, with words that say whose text was malformed.
  try {
    return JsonReader::Parse<Reply>(body);
  } catch (const FormatException& error) {
    throw FormatException(std::string("The backend's reply cannot be read. ") + error.what());
  }
}

// The body's task is taken by value, so it lives in this coroutine until it has been awaited. A
// failed call passes through unchanged.
template <class Reply>
Task<Reply> Read(Task<std::string> body) {
  co_return Parse<Reply>(co_await body);
}

Task<> Done(Task<std::string> body) { co_await Read<Empty>(std::move(body)); }

// A server may quote what it was sent. Tokens and receipts are long words; an id has 36 characters.
std::string WithoutSecrets(std::string message) {
  constexpr size_t kLongestWord = 40;
  for (size_t start = 0; start < message.size();) {
    // For the last word find gives npos, which is cut to the message's end. A word of 40
    // characters stays and one of 41 becomes "..."; the next round takes those dots for a short
    // word and steps over them, so the loop moves on.
    const size_t length = std::min(message.find(' ', start), message.size()) - start;
    if (length > kLongestWord)
      message.replace(start, length, "...");
    else
      start += length + 1;
  }
  return message;
}

// The backend refuses in its own words, a gRPC status and a message. Nothing for any other page, which comes
// from something in front of it.
std::optional<ApiResponseException> RefusalOf(const HttpResponse& response) {
  Refusal refusal;
  try {
    refusal = JsonReader::Parse<Refusal>(response.body);
  } catch (const FormatException&) {
    return std::nullopt;
  }
  // JSON without a code is not the backend's way to refuse, so it counts as a foreign page.
  if (!refusal.code) return std::nullopt;
  // A refusal without words still gets a message that can be logged.
  if (refusal.message.empty()) refusal.message = fmt::format("HTTP status {}", response.status);
  return ApiResponseException(response.status, *refusal.code, WithoutSecrets(refusal.message));
}

// Every success of the backend is a JSON object, "{}" at the least.
bool IsJsonObject(std::string_view text) {
  // The first character past the blanks rules out arrays, strings and numbers, and IsJson then
  // rules out an object that was cut short.
  const size_t start = text.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && text[start] == '{' && IsJson(text);
}

std::string Body(const char* key, const Json& value) { return ToJsonText(Json::object({{key, value}})); }

// FNV-1a: the same text gives the same name on every device and in every build.
std::string Fingerprint(std::string_view text) {
  uint64_t hash = 14695981039346656037u;
  // The cast keeps bytes above 127 the same where char is signed, and the unsigned product wraps
  // at 64 bits by definition. Changing either would change the name that Server gives.
  for (const char byte : text) hash = (hash ^ uint8_t(byte)) * 1099511628211u;
  return fmt::format("{:016x}", hash);
}

Target SignIn(const std::string& provider, const std::string& username, bool create) {
  return Target("/v2/account/authenticate/{}", provider).Flag("create", create).Text("username", username);
}

}  // namespace

// Basic authorization takes the server key as the user name, with an empty password after the
// colon. The initializer of server_ reads scheme_ and host_, so those members must stay declared
// before it.
Client::Client(std::string scheme, std::string host, int port, std::string serverKey)
    : scheme_(std::move(scheme)),
      host_(std::move(host)),
      port_(port),
      basicAuthorization_("Basic " + EncodeBase64(serverKey + ":")),
      server_(fmt::format("{}://{}#{}", scheme_, host_, Fingerprint(serverKey))) {}

Task<HttpResponse> Client::Send(Call call, std::string authorization) {
  HttpResponse response = co_await Transport::Get().Send({.scheme = scheme_,
                                                          .host = host_,
                                                          .port = port_,
                                                          .method = std::move(call.method),
                                                          .target = std::move(call.target),
                                                          .authorization = std::move(authorization),
                                                          .body = std::move(call.body),
                                                          .repeat = call.repeat});
  // Only 200 is a success here. Another status is a refusal if its body reads as one, and
  // otherwise a foreign page.
  if (response.status != HttpStatus::kOk) {
    std::optional<ApiResponseException> refusal = RefusalOf(response);
    if (!refusal) throw ForeignPageException(response.status);
    // A refusal comes from the backend as well, so its date counts. The clock is learnt only after
    // the foreign pages have been ruled out.
    LearnServerClock(response);
    throw std::move(*refusal);
  }
  // A login page of a network that answers 200 with HTML ends here, not as a success.
  if (!IsJsonObject(response.body)) throw ForeignPageException(response.status);
  // Learnt before Answered is raised, so that its handlers find the server time that this reply
  // told.
  LearnServerClock(response);
  Answered.Raise();
  co_return response;
}

Task<std::string> Client::SendAs(SessionRef session, Call call) {
  if (!session) throw ArgumentNullException("session");
  // A session without a refresh token is sent as it is, and its 401 goes to the caller.
  const bool renewable = !session->RefreshToken().empty();

  // Asks whether the token will have expired once the margin has passed, so that it is renewed
  // while it still works.
  if (renewable && session->HasExpired(Clock::Get().UnixSeconds() + RefreshMargin(*session))) {
    try {
      co_await SharedRefresh(session);
    } catch (const Exception& error) {
      // Within the margin the old token is still good, so a failed refresh is only logged and the
      // call goes on. Once the token has expired, the failure is the caller's.
      if (session->HasExpired(Clock::Get().UnixSeconds())) throw;
      const std::string reason = Describe(error);
      if (Logger)
        Logger->WarnFormat("The session could not be refreshed yet: {0}", fmt::make_format_args(reason));
    }
  }

  // A copy, since the session may be renewed while the call is under way; the comparison below
  // needs the token that was really sent.
  const std::string token = session->AuthToken();
  try {
    // The call is copied here because a 401 sends it a second time.
    co_return (co_await Send(call, "Bearer " + token)).body;
  } catch (const ApiResponseException& error) {
    // The handler only decides. The repeat stands after it, because co_await is not allowed inside
    // a catch block.
    if (error.StatusCode != HttpStatus::kUnauthorized || !renewable) throw;
  }
  // A call answered 401 was not applied. Another one may have renewed the token meanwhile.
  if (session->AuthToken() == token) co_await SharedRefresh(session);
  // Reads the token anew, after the refresh. A second 401 is not caught and reaches the caller.
  co_return (co_await Send(std::move(call), "Bearer " + session->AuthToken())).body;
}

Task<> Client::SharedRefresh(const SessionRef& session) {
  // A new refresh starts only when the last one is done. Until then callers get the task that is
  // stored in the session, and so share its outcome, a failure included.
  if (session->refreshing_.IsDone()) session->refreshing_ = Refresh(session, session->Vars());
  return session->refreshing_;
}

Task<> Client::Refresh(SessionRef session, Session::Variables vars) {
  const std::string body = ToJsonText({{"token", session->RefreshToken()}, {"vars", vars}});
  std::optional<ApiResponseException> refusal;
  try {
    // Goes through Send and not SendAs, which could ask for a refresh again and wait for itself.
    // The refresh token travels in the body, under the server key.
    const HttpResponse reply =
        co_await Send({"POST", "/v2/account/session/refresh", body}, basicAuthorization_);
    Tokens tokens = Parse<Tokens>(reply.body);
    // A reply without a refresh token leaves the one the session has; otherwise the session could
    // not be renewed again.
    session->Renew(std::move(tokens.auth), tokens.refresh.empty() ? session->RefreshToken() : tokens.refresh);
    Received(*session);
  } catch (const ApiResponseException& error) {
    // A 401 here means that the refresh token itself was refused. Other refusals, and a 401 while
    // a sign-in is already running or when none is set, go to the caller.
    if (error.StatusCode != HttpStatus::kUnauthorized || !SignInAgain || signingInAgain_) throw;
    // Kept for use after the handler, where co_await is allowed.
    refusal = error;
  }
  if (refusal) co_return co_await SignInInstead(session, std::move(*refusal));
  if (Logger)
    Logger->InfoFormat("The session of {0} was refreshed.", fmt::make_format_args(session->UserId()));
}

// The backend has forgotten the session. A new one for the same player renews it in place, so that every
// holder goes on with it.
Task<> Client::SignInInstead(SessionRef session, ApiResponseException refusal) {
  SessionRef fresh;
  // Set before the sign-in starts, as a refresh that is refused within it would otherwise start
  // another one.
  signingInAgain_ = true;
  try {
    fresh = co_await SignInAgain(*this);
  } catch (...) {
    // Cleared on failure too, or no later refusal could sign the player in again.
    signingInAgain_ = false;
    throw;
  }
  signingInAgain_ = false;
  // Tokens of another user would make the holders of this session act for the wrong player, so the
  // session is left untouched and the first refusal is thrown.
  if (!fresh || fresh->UserId() != session->UserId()) {
    if (Logger)
      Logger->ErrorFormat("Signing in again gave another player than {0}.",
                          fmt::make_format_args(session->UserId()));
    throw refusal;
  }
  // The tokens are taken before the event is raised, so that its handlers get a session that is
  // already renewed.
  session->TakeTokensOf(*fresh);
  SignedInAgain.Raise(*session);
  if (Logger)
    Logger->InfoFormat("The session of {0} was refused, and the player signed in again.",
                       fmt::make_format_args(session->UserId()));
}

// Tokens expire on the server's clock, as the backend's replies told it. Until one has, the device's clock
// stands for it.
void Client::Received(Session& session) const {
  const double now = Clock::Get().UnixSeconds();
  // Send has learnt the clock from the very reply that brought the tokens, if its date could be
  // read. With no server time known, both arguments are the same.
  session.Received(now, ServerUnixSeconds().value_or(now));
}

// Only the backend's own replies tell its clock, by a Date that can be read: a reply without one leaves what
// was learnt. `Send` never passes a page from something in front of the backend here.
void Client::LearnServerClock(const HttpResponse& reply) {
  // With a date of 1700000100 at 100 seconds of monotonic time, 1700000000 is stored; at 160
  // seconds the server's time is then 1700000160. HTTP dates have whole seconds, so the result can
  // be off by a fraction of one.
  if (const std::optional<int64_t> serverTime = ParseHttpDate(reply.date))
    serverAhead_ = double(*serverTime) - Clock::Get().Seconds();
}

std::optional<double> Client::ServerUnixSeconds() const {
  return ServerUnixSecondsAt(Clock::Get().Seconds());
}

std::optional<double> Client::ServerUnixSecondsAt(double deviceSeconds) const {
  // No value, not a guess, so that each caller decides what stands in.
  if (!serverAhead_) return std::nullopt;
  return deviceSeconds + *serverAhead_;
}

Task<SessionRef> Client::SessionRefreshAsync(SessionRef session, Session::Variables vars) {
  if (!session) throw ArgumentNullException("session");
  // Calls Refresh directly, as a shared one under way carries the session's own variables and not
  // the ones given here.
  co_await Refresh(session, std::move(vars));
  co_return session;
}

Task<SessionRef> Client::Authenticate(std::string target, std::string body) {
  const HttpResponse reply = co_await Send({"POST", target, body}, basicAuthorization_);
  const Tokens tokens = Parse<Tokens>(reply.body);
  // The tokens must be in the session before Received times them.
  auto session = std::make_shared<Session>(tokens.auth, tokens.refresh, tokens.created);
  Received(*session);
  co_return session;
}

// The sign-ins are plain functions that return the task of Authenticate. Target and body are built
// before it starts, so the arguments need not outlive this call.
Task<SessionRef> Client::AuthenticateDeviceAsync(std::string id, std::string username, bool create) {
  return Authenticate(SignIn("device", username, create), Body("id", id));
}

Task<SessionRef> Client::AuthenticateCustomAsync(std::string id, std::string username, bool create) {
  return Authenticate(SignIn("custom", username, create), Body("id", id));
}

Task<SessionRef> Client::AuthenticateFacebookAsync(std::string token, std::string username, bool create,
                                                   bool importFriends) {
  // The flag is added to the query that SignIn began, as in "?create=true&sync=false" without a
  // user name.
  return Authenticate(SignIn("facebook", username, create).Flag("sync", importFriends), Body("token", token));
}

Task<SessionRef> Client::AuthenticateAppleAsync(std::string token, std::string username, bool create) {
  return Authenticate(SignIn("apple", username, create), Body("token", token));
}

Task<ApiAccount> Client::GetAccountAsync(SessionRef session) {
  return Read<ApiAccount>(SendAs(session, {"GET", "/v2/account", {}, SafeToRepeat::Yes}));
}

Task<> Client::UpdateAccountAsync(SessionRef session, std::string username) {
  // The repeat is left at Call's default, No, so a lost connection is reported to the caller and
  // not retried by the transport.
  return Done(SendAs(session, {"PUT", "/v2/account", Body("username", username)}));
}

Task<> Client::LinkFacebookAsync(SessionRef session, std::string token, bool importFriends) {
  const Target target = Target("/v2/account/link/facebook").Flag("sync", importFriends);
  return Done(SendAs(session, {"POST", target, Body("token", token)}));
}

Task<> Client::UnlinkFacebookAsync(SessionRef session, std::string token) {
  return Done(SendAs(session, {"POST", "/v2/account/unlink/facebook", Body("token", token)}));
}

Task<> Client::LinkAppleAsync(SessionRef session, std::string token) {
  return Done(SendAs(session, {"POST", "/v2/account/link/apple", Body("token", token)}));
}

Task<> Client::UnlinkAppleAsync(SessionRef session, std::string token) {
  return Done(SendAs(session, {"POST", "/v2/account/unlink/apple", Body("token", token)}));
}

Task<ApiUsers> Client::GetUsersAsync(SessionRef session, Ids ids) {
  // The ids go into the query, so the length of the target grows with their number.
  return Read<ApiUsers>(SendAs(session, {"GET", Target("/v2/user").List("ids", ids), {}, SafeToRepeat::Yes}));
}

Task<ApiFriendList> Client::ListFriendsAsync(SessionRef session, int limit, std::string cursor) {
  return Read<ApiFriendList>(SendAs(
      session, {"GET", Target("/v2/friend").Limit(limit).Text("cursor", cursor), {}, SafeToRepeat::Yes}));
}

Task<> Client::EventAsync(SessionRef session, std::string name, EventProperties properties) {
  // Made an object at once, so that an event without properties sends "{}" and not null. Of two
  // properties with the same key the later one stays.
  Json members = Json::object();
  for (const auto& [key, value] : properties) members[key] = value;
  const std::string body = ToJsonText({{"name", name}, {"properties", members}, {"external", true}});
  // An event told twice, which only a connection that the server closed as it went out can make, costs
  // far less than a new connection for each.
  return Done(SendAs(session, {"POST", "/v2/event", body, SafeToRepeat::Yes}));
}

// The body is a JSON string that holds the payload.
Task<ApiRpc> Client::RpcAsync(SessionRef session, std::string id, std::string payload, SafeToRepeat repeat) {
  // The payload {"a":1} goes out as "{\"a\":1}", quotes included, and not as an object.
  return Read<ApiRpc>(SendAs(session, {"POST", Target("/v2/rpc/{}", id), ToJsonText(payload), repeat}));
}

Task<ApiStorageObjects> Client::ReadStorageObjectsAsync(SessionRef session,
                                                        std::vector<StorageObjectId> ids) {
  // An explicit array, so that no ids give "[]" and not null.
  Json list = Json::array();
  for (const auto& id : ids)
    list.push_back({{"collection", id.Collection}, {"key", id.Key}, {"user_id", id.UserId}});
  return Read<ApiStorageObjects>(
      SendAs(session, {"POST", "/v2/storage", Body("object_ids", list), SafeToRepeat::Yes}));
}

Task<ApiStorageObjectAcks> Client::WriteStorageObjectsAsync(SessionRef session,
                                                            std::vector<WriteStorageObject> objects) {
  Json list = Json::array();
  // Once an object's version has changed, a second write that expects the first is refused.
  SafeToRepeat repeat = SafeToRepeat::Yes;
  for (const auto& object : objects) {
    // The objects travel in one request, so a single one without a version makes the whole write
    // unsafe to repeat.
    if (object.Version.empty()) repeat = SafeToRepeat::No;
    list.push_back({{"collection", object.Collection},
                    {"key", object.Key},
                    {"value", object.Value},
                    {"permission_read", object.PermissionRead},
                    {"permission_write", object.PermissionWrite}});
    // Left out when empty, so that an unconditional write does not name a version.
    if (!object.Version.empty()) list.back()["version"] = object.Version;
  }
  return Read<ApiStorageObjectAcks>(SendAs(session, {"PUT", "/v2/storage", Body("objects", list), repeat}));
}

Task<ApiLeaderboardRecordList> Client::ListLeaderboardRecordsAsync(SessionRef session,
                                                                   std::string leaderboardId, Ids ownerIds,
                                                                   int limit, std::string cursor) {
  Target target("/v2/leaderboard/{}", leaderboardId);
  // Owners are optional: an empty list leaves "owner_ids" out of the query.
  target.List("owner_ids", ownerIds).Limit(limit).Text("cursor", cursor);
  return Read<ApiLeaderboardRecordList>(SendAs(session, {"GET", target, {}, SafeToRepeat::Yes}));
}

Task<ApiLeaderboardRecord> Client::WriteLeaderboardRecordAsync(SessionRef session, std::string leaderboardId,
                                                               int64_t score, int64_t subScore,
                                                               std::string metadata) {
  // The scores are sent as decimal strings, since a JSON reader that keeps numbers as doubles
  // loses exactness above 2^53: 9007199254740993 would become 9007199254740992.
  const std::string body = ToJsonText(
      {{"score", std::to_string(score)}, {"subscore", std::to_string(subScore)}, {"metadata", metadata}});
  return Read<ApiLeaderboardRecord>(
      SendAs(session, {"POST", Target("/v2/leaderboard/{}", leaderboardId), body, SafeToRepeat::Yes}));
}

Task<ApiUserGroupList> Client::ListUserGroupsAsync(SessionRef session, int limit) {
  // The path needs the user id before SendAs can check the session, so a null one is bridged with
  // an empty id here. SendAs then throws ArgumentNullException and the path is not sent.
  const std::string userId = session ? session->UserId() : "";
  return Read<ApiUserGroupList>(
      SendAs(session, {"GET", Target("/v2/user/{}/group", userId).Limit(limit), {}, SafeToRepeat::Yes}));
}

Task<ApiGroupUserList> Client::ListGroupUsersAsync(SessionRef session, std::string groupId, int limit) {
  return Read<ApiGroupUserList>(
      SendAs(session, {"GET", Target("/v2/group/{}/user", groupId).Limit(limit), {}, SafeToRepeat::Yes}));
}

Task<> Client::JoinGroupAsync(SessionRef session, std::string groupId) {
  // The group is named in the path alone and the body stays empty. Like the other changes to
  // groups below, it is not marked as safe to repeat.
  return Done(SendAs(session, {"POST", Target("/v2/group/{}/join", groupId)}));
}

Task<> Client::LeaveGroupAsync(SessionRef session, std::string groupId) {
  return Done(SendAs(session, {"POST", Target("/v2/group/{}/leave", groupId)}));
}

Task<> Client::DeleteGroupAsync(SessionRef session, std::string groupId) {
  return Done(SendAs(session, {"DELETE", Target("/v2/group/{}", groupId)}));
}

Task<> Client::AddGroupUsersAsync(SessionRef session, std::string groupId, Ids ids) {
  // The members go into the query and not the body, as in "?user_ids=a&user_ids=b".
  return Done(SendAs(session, {"POST", Target("/v2/group/{}/add", groupId).List("user_ids", ids)}));
}

Task<> Client::KickGroupUsersAsync(SessionRef session, std::string groupId, Ids ids) {
  return Done(SendAs(session, {"POST", Target("/v2/group/{}/kick", groupId).List("user_ids", ids)}));
}

Task<> Client::PromoteGroupUsersAsync(SessionRef session, std::string groupId, Ids ids) {
  return Done(SendAs(session, {"POST", Target("/v2/group/{}/promote", groupId).List("user_ids", ids)}));
}

Task<ApiChannelMessageList> Client::ListChannelMessagesAsync(SessionRef session, std::string channelId,
                                                             int limit, bool forward) {
  // The direction is spelled out as "forward=false" too, so the order does not hang on a default.
  const Target target = Target("/v2/channel/{}", channelId).Limit(limit).Flag("forward", forward);
  return Read<ApiChannelMessageList>(SendAs(session, {"GET", target, {}, SafeToRepeat::Yes}));
}

}  // namespace Vorne::Nakama
