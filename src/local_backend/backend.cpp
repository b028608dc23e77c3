/*
 * Turns one HTTP request into one dated HTTP reply against the database. Handle takes the mutex
 * and passes the request to State::Answer, which looks for the first route whose method and path
 * fit, checks the caller, gathers the arguments into a Call and runs the handler inside a
 * transaction. A refusal travels as a thrown Refusal up to Handle, which makes an error reply of
 * it; any other exception is logged and becomes a 500. The database, the id source, the tokens and
 * the clock offset live in State and are shared by all requests.
 */
#include "local_backend/backend.h"

#include <atomic>
#include <charconv>
#include <mutex>

#include "local_backend/call.h"
#include "local_backend/schema.h"
#include "platform/core/base64.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time_text.h"

namespace Vorne::LocalBackend {

namespace {

constexpr std::string_view kProcedurePrefix = "/v2/rpc/";

int HttpStatus(Status status) {
  switch (status) {
    case Status::InvalidArgument:
    case Status::FailedPrecondition: return 400;
    case Status::Unauthenticated: return 401;
    case Status::PermissionDenied: return 403;
    case Status::NotFound: return 404;
    case Status::AlreadyExists: return 409;
    case Status::Internal: break;
  }
  return 500;
}

// The body repeats the status as its own number beside the HTTP code: NotFound goes out as HTTP
// 404 with code 5.
Nakama::HttpResponse ErrorReply(Status status, const std::string& message) {
  return {HttpStatus(status), ToJsonText({{"code", int(status)}, {"message", message}})};
}

// Takes what stands before the separator, and the separator, off the front of the text.
std::string_view TakeUntil(std::string_view& text, char separator) {
  // Without a separator the head is the whole text, and the min below keeps remove_prefix within
  // bounds and leaves the text empty. From "a=1&b" with '&', the head is "a=1" and "b" remains.
  const std::string_view head = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

std::string Unescape(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    uint8_t byte = text[i] == '+' ? ' ' : text[i];
    if (byte == '%') {
      const char* digits = text.data() + i + 1;
      // Both digits must lie within the text and both must be read: "%41" gives 'A', while "%4"
      // and "%4g" are refused.
      Require(i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2,
              Status::InvalidArgument, "Invalid escape in the URL.");
      i += 2;
    }
    result += char(byte);
  }
  return result;
}

std::multimap<std::string, std::string> ParseQuery(std::string_view text) {
  std::multimap<std::string, std::string> query;
  while (!text.empty()) {
    std::string_view value = TakeUntil(text, '&');
    // Split while still escaped, so that an escaped '&' or '=' stays inside its value. Only the
    // first '=' divides: "a=b=c" gives the name "a" and the value "b=c".
    const std::string_view name = TakeUntil(value, '=');
    query.emplace(Unescape(name), Unescape(value));
  }
  return query;
}

// The segment that the pattern's "*" stands for ("" without one), if the path fits.
std::optional<std::string> Match(std::string_view pattern, std::string_view path) {
  std::string_view subject;
  while (!pattern.empty() && !path.empty()) {
    const std::string_view expected = TakeUntil(pattern, '/'), segment = TakeUntil(path, '/');
    if (expected == "*")
      subject = segment;
    else if (expected != segment)
      return std::nullopt;
  }
  // Segments left over on one side mean that the path is shorter or longer than the pattern.
  if (!pattern.empty() || !path.empty()) return std::nullopt;
  // Unescaped only after the split, so that a "%2F" within the segment does not divide the path.
  return Unescape(subject);
}

Json ParseBody(std::string_view text) {
  auto body = TryParseJson(text.empty() ? "{}" : text);
  Require(body.has_value(), Status::InvalidArgument, "The body is not JSON.");
  return std::move(*body);
}

Json ParseProcedureBody(std::string_view text) {
  const Json wrapper = ParseBody(text);
  Require(wrapper.is_string(), Status::InvalidArgument, "The body must be a JSON string.");
  // The string's content is parsed a second time: the body "{\"a\":1}", quotes included, first
  // gives a text and then the object {"a":1}.
  return ParseBody(wrapper.get<std::string>());
}

std::string DatabaseFile(const std::string& directory) {
  if (directory.empty()) return "";
  MakeOwnFolder(directory);
  return directory + "/backend.sqlite";
}

std::function<std::string()> UuidSource(std::optional<uint64_t> seed) {
  if (!seed) return FreshUuid;
  // A stream of its own, so that a game seeded alike does not draw the same ids.
  return [random = RandomStream(~*seed)]() mutable { return random.Uuid(); };
}

Tokens::Lifetimes LifetimesOf(const Backend::Def& def) {
  // Equal lifetimes are refused too: 60 and 60 throw, 60 and 61 pass.
  if (def.tokenSeconds <= 0 || def.refreshTokenSeconds <= def.tokenSeconds)
    throw ArgumentException("A refresh token must outlive its auth token, which must last a while.");
  return {.authSeconds = def.tokenSeconds, .refreshSeconds = def.refreshTokenSeconds};
}

}  // namespace

struct Backend::State {
  State(const Def& def, const Clock& clock)
      : clock(clock),
        clockAheadSeconds(def.clockAheadSeconds),
        newUuid(UuidSource(def.seed)),
        db(DatabaseFile(def.directory), kSchema),
        serverKey(Secret("server_key")),
        tokens(Secret("signing_key"), LifetimesOf(def)) {
    for (auto area :
         {AccountRoutes, StorageRoutes, LeaderboardRoutes, TeamRoutes, EconomyRoutes, DonationRoutes})
      for (const Route& route : area()) routes.push_back(route);
  }

  std::string Secret(std::string_view name) {
    // Drawn even when the secret is already stored, so a seeded id source has advanced equally far
    // after construction either way. Two UUIDs without their hyphens give 64 hexadecimal digits.
    std::string fresh = newUuid();
    fresh += newUuid();
    std::erase(fresh, '-');
    db.Run("INSERT OR IGNORE INTO secrets VALUES (?, ?)", {name, fresh});
    // Read back rather than returned from `fresh`, because the insert leaves a conflicting row as
    // it was and the stored value is the one that counts.
    return db.First("SELECT value FROM secrets WHERE name = ?", {name})->Text("value");
  }

  // What the caller's token claims; nothing for one who shows the server key.
  Json Authenticate(Route::Access access, std::string_view authorization, int64_t now) {
    if (access == Route::Access::ServerKey) {
      // HTTP Basic authentication, with the key as the user name and an empty password.
      Require(SecretsMatch(authorization, "Basic " + EncodeBase64(serverKey + ":")), Status::Unauthenticated,
              "Server key invalid.");
      return Json::object();
    }
    // Cuts the scheme off the front, which leaves just the token in `authorization` for Verify.
    const bool bearer = TakeUntil(authorization, ' ') == "Bearer";
    const auto claims = bearer ? tokens.Verify(Tokens::Kind::Auth, authorization, now) : std::nullopt;
    // A token that verifies is still refused when its user is no longer in the database.
    Require(claims && db.First("SELECT 1 FROM users WHERE id = ?", {claims->at("uid").get<std::string>()}),
            Status::Unauthenticated, "Auth token invalid.");
    return *claims;
  }

  std::string Answer(const Nakama::HttpRequest& request) {
    Require(request.target.size() + request.body.size() <= kMaxRequestBytes, Status::InvalidArgument,
            "The request is too large.");
    std::string_view query = request.target;
    const std::string_view path = TakeUntil(query, '?');
    const bool isProcedure = path.starts_with(kProcedurePrefix);
    // Read once, so that the token check and the handler go by the same second.
    const auto now = int64_t(UnixSeconds());

    for (const Route& route : routes) {
      const auto subject = route.method == request.method ? Match(route.path, path) : std::nullopt;
      if (!subject) continue;
      // Comes before the body and query are parsed, so a caller who fails here gets 401 even if
      // the body is malformed too.
      const Json claims = Authenticate(route.access, request.authorization, now);
      Call call{.db = db,
                .tokens = tokens,
                .newUuid = newUuid,
                .now = now,
                .userId = claims.value("uid", ""),
                .username = claims.value("usn", ""),
                .subject = *subject,
                .query = ParseQuery(query),
                .body = Arguments(isProcedure ? ParseProcedureBody(request.body) : ParseBody(request.body))};
      // Opened after the arguments are parsed; an exception from the handler leaves before Commit,
      // and the changes are undone.
      Database::Transaction transaction(db);
      const std::string reply = ToJsonText(route.handle(call));
      transaction.Commit();
      // A procedure's reply is wrapped as text, mirroring its request: {"a":1} becomes
      // {"payload":"{\"a\":1}"}.
      return isProcedure ? ToJsonText({{"payload", reply}}) : reply;
    }
    throw Refusal(Status::NotFound, isProcedure ? "RPC function not found." : "Not found.");
  }

  double UnixSeconds() const { return clock.UnixSeconds() + clockAheadSeconds; }

  // Held by reference, so the caller's clock must outlive the backend.
  const Clock& clock;
  // Atomic because SetClockAhead and UnixSeconds use it without taking the mutex.
  std::atomic<double> clockAheadSeconds;
  const std::function<std::string()> newUuid;
  // Members are initialised in the order of declaration: Secret needs `newUuid` and `db`, so both
  // must stay above `serverKey` and `tokens`.
  Database db;
  const std::string serverKey;
  Tokens tokens;
  std::vector<Route> routes;
  std::mutex mutex;
};

Backend::Backend(const Def& def, const Clock& clock) : state_(std::make_unique<State>(def, clock)) {}
// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares it.
Backend::~Backend() = default;

const std::string& Backend::ServerKey() const { return state_->serverKey; }
double Backend::UnixSeconds() const { return state_->UnixSeconds(); }
void Backend::SetClockAhead(double seconds) { state_->clockAheadSeconds = seconds; }

Nakama::HttpResponse Backend::Handle(const Nakama::HttpRequest& request) {
  // Held for the whole request, so requests run one at a time and handlers need no locking of
  // their own for the shared database and id source.
  const std::lock_guard lock(state_->mutex);
  Nakama::HttpResponse reply;
  try {
    reply = {200, state_->Answer(request)};
  } catch (const Refusal& refusal) {
    reply = ErrorReply(refusal.status, refusal.what());
  } catch (...) {
    Log::Unhandled(std::current_exception());
    reply = ErrorReply(Status::Internal, "Internal error.");
  }
  // Set after the try block, so that error replies are dated as well.
  reply.date = FormatHttpDate(int64_t(state_->UnixSeconds()));
  return reply;
}

}  // namespace Vorne::LocalBackend
