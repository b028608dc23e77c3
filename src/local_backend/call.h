#pragma once

// What the handlers of the local backend are written against.

#include <functional>
#include <map>

#include "local_backend/database.h"
#include "local_backend/rules.h"
#include "local_backend/tokens.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/core/time_text.h"

namespace Vorne::LocalBackend {

// The gRPC status codes.
enum class Status {
  InvalidArgument = 3,
  NotFound = 5,
  AlreadyExists = 6,
  PermissionDenied = 7,
  FailedPrecondition = 9,
  Internal = 13,
  Unauthenticated = 16,
};

// Ends a request with an error reply, and undoes whatever it had changed.
struct Refusal : Exception {
  Refusal(Status status, const std::string& message) : Exception(message, "Refusal"), status(status) {}
  Status status;
};

inline void Require(bool condition, Status status, const std::string& message) {
  if (!condition) throw Refusal(status, message);
}

// The members of a JSON object from a client. One that is missing or null reads as empty, 0 or false; one of
// the wrong type or size refuses the request.
class Arguments {
 public:
  explicit Arguments(Json object);

  bool Has(const std::string& name) const { return !Member(name).is_null(); }
  std::string Text(const std::string& name, size_t minBytes = 0,
                   size_t maxBytes = Rules::kMaxTextBytes) const;
  std::string Id(const std::string& name) const { return Text(name, 1, Rules::kMaxIdBytes); }
  // A number, or its decimal text.
  int64_t Integer(const std::string& name, int64_t min, int64_t max) const;
  bool Flag(const std::string& name) const;
  std::vector<std::string> Texts(const std::string& name) const;
  std::vector<Arguments> Objects(const std::string& name) const;
  // An object whose members all have that type.
  Json Map(const std::string& name, Json::value_t type) const;
  // An object of whole numbers.
  std::map<std::string, int64_t> Counts(const std::string& name, int64_t min, int64_t max) const;
  // A text that holds a JSON object.
  Json ObjectInText(const std::string& name, size_t maxBytes = Rules::kMaxTextBytes) const;

 private:
  const Json& Member(const std::string& name) const;
  Json Typed(const std::string& name, Json::value_t type) const;

  Json object_;
};

// A stretch of a list. Its cursor is the offset, which clients treat as opaque.
struct Page {
  Page(int64_t limit, const std::string& cursor);

  // One more than fits, to learn whether a further page exists.
  int64_t RowsToRead() const { return limit + 1; }
  // Adds the rows that fit to the reply as a list, and the cursor of the next page if there is one.
  void Fill(Json& reply, const char* listName, const char* cursorName, std::vector<Row> rows,
            const std::function<Json(const Row&)>& describe) const;

  int64_t limit, offset;
};

struct Call {
  // The values of a query parameter, and the first of them or "".
  std::vector<std::string> QueryList(const std::string& name) const;
  std::string Query(const std::string& name) const;
  bool QueryFlag(const std::string& name, bool fallback) const;
  Page QueryPage() const;

  Database& db;
  Tokens& tokens;
  const std::function<std::string()>& newUuid;
  // Unix seconds.
  int64_t now;
  // Empty for a route that takes the server key.
  std::string userId;
  // The user name that the caller's token carries, which may be older than the account's.
  std::string username;
  // The segment of the path that the route's "*" stands for.
  std::string subject;
  std::multimap<std::string, std::string> query;
  Arguments body;
};

struct Route {
  enum class Access { Session, ServerKey };

  std::string_view method, path;
  Json (*handle)(Call&);
  Access access = Access::Session;
};

// The routes of each area. A path under "/v2/rpc/" is a remote procedure, whose body and reply come wrapped.
std::vector<Route> AccountRoutes();
std::vector<Route> StorageRoutes();
std::vector<Route> LeaderboardRoutes();
std::vector<Route> TeamRoutes();
std::vector<Route> EconomyRoutes();
std::vector<Route> DonationRoutes();

// Valid UTF-8 without control characters, as a name must be.
bool IsPrintable(std::string_view text);

// As Nakama's database gives JSON back: members ordered by the length of their names, then by the names.
std::string StoredJsonText(const Json& value);
// The reply `{name: [...]}`, or `{}` for no rows: the wire leaves empty lists out.
Json ListReply(const char* name, const std::vector<Row>& rows,
               const std::function<Json(const Row&)>& describe);
// The wire form of a row of the view `profiles`.
Json DescribeUser(const Row& profile);

}  // namespace Vorne::LocalBackend
