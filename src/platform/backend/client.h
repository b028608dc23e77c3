#pragma once

// The client of the backend's REST API, over the running Transport.
//
// Every call is a task that fails in one of three ways: ApiResponseException (the backend refused),
// TransportException (no reply of the backend's came; the call may have been applied), of which
// ForeignPageException is a page from something in front of it, or FormatException (the reply cannot be
// read). A session that nears expiry or is answered 401 is refreshed, once however many calls wait for it.
// When the backend refuses the refresh token too, as a restarted server does, the player is signed in again
// through `SignInAgain` within that same refresh. Only a call answered 401 is ever sent again, and only once;
// besides, the transport sends a call that is safe to repeat (a read, a write of a score, a storage write
// that expects a version in each object, a procedure that the caller says is) again when its connection was
// lost. An empty cursor or user name means none.

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/api_error.h"
#include "platform/backend/records.h"
#include "platform/backend/session.h"
#include "platform/backend/transport.h"
#include "platform/core/event.h"
#include "platform/core/json_fwd.h"

namespace Vorne::Nakama {

// Where the client's own few log lines go.
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void InfoFormat(fmt::string_view format, fmt::format_args args) = 0;
  virtual void WarnFormat(fmt::string_view format, fmt::format_args args) = 0;
  virtual void ErrorFormat(fmt::string_view format, fmt::format_args args) = 0;
};

// Own it through a shared_ptr, so that calls under way keep it alive.
class Client : public std::enable_shared_from_this<Client> {
 public:
  using Ids = std::vector<std::string>;
  using EventProperties = std::vector<std::pair<std::string, std::string>>;

  Client(std::string scheme, std::string host, int port, std::string serverKey);

  // Names the server, for what must reach it and no other: its host and a fingerprint of its key. The port is
  // left out, as the built-in backend listens on a new one at every start.
  const std::string& Server() const { return server_; }
  // The server's clock now, in Unix seconds, as the Date header of the backend's latest reply that had one
  // told it; a page from anything in front of the backend tells nothing. Nothing before the first such
  // reply, for the device's clock never stands in. A device clock set forward or back meanwhile changes
  // nothing, as the time since that reply is taken from the monotonic clock.
  std::optional<double> ServerUnixSeconds() const;
  // The same for a moment of the device's monotonic clock (`Clock::Seconds`) in this run.
  std::optional<double> ServerUnixSecondsAt(double deviceSeconds) const;

  std::shared_ptr<ILogger> Logger;
  // Signs the player in afresh; set by the owner, which knows how. A session that it gives for another user
  // is refused. While it runs no refused refresh signs in again, so that its own calls cannot recurse.
  std::function<Task<SessionRef>(Client& client)> SignInAgain;
  // Raised once a session that `SignInAgain` gave was accepted: it is the same player's.
  Event<const Session&> SignedInAgain;
  // Raised at each successful reply, before its caller reads it: whoever holds something back while the
  // backend is out of reach learns here that it answers again.
  Event<> Answered;

  Task<SessionRef> AuthenticateDeviceAsync(std::string id, std::string username = {}, bool create = true);
  Task<SessionRef> AuthenticateCustomAsync(std::string id, std::string username = {}, bool create = true);
  Task<SessionRef> AuthenticateFacebookAsync(std::string token, std::string username, bool create,
                                             bool importFriends);
  Task<SessionRef> AuthenticateAppleAsync(std::string token, std::string username, bool create);
  // Renews the session in place, and answers it.
  Task<SessionRef> SessionRefreshAsync(SessionRef session, Session::Variables vars);

  Task<ApiAccount> GetAccountAsync(SessionRef session);
  Task<> UpdateAccountAsync(SessionRef session, std::string username);
  Task<> LinkFacebookAsync(SessionRef session, std::string token, bool importFriends);
  Task<> UnlinkFacebookAsync(SessionRef session, std::string token);
  Task<> LinkAppleAsync(SessionRef session, std::string token);
  Task<> UnlinkAppleAsync(SessionRef session, std::string token);

  Task<ApiUsers> GetUsersAsync(SessionRef session, Ids ids);
  Task<ApiFriendList> ListFriendsAsync(SessionRef session, int limit, std::string cursor = {});

  Task<> EventAsync(SessionRef session, std::string name, EventProperties properties);
  // The payload is JSON text. `repeat` is Yes for a procedure that may be applied twice as once: one that
  // only reads, one that only sets values, or one called with its key.
  Task<ApiRpc> RpcAsync(SessionRef session, std::string id, std::string payload,
                        SafeToRepeat repeat = SafeToRepeat::No);

  Task<ApiStorageObjects> ReadStorageObjectsAsync(SessionRef session, std::vector<StorageObjectId> ids);
  // A version that the stored object lacks is refused with status 400, gRPC status 3.
  Task<ApiStorageObjectAcks> WriteStorageObjectsAsync(SessionRef session,
                                                      std::vector<WriteStorageObject> objects);

  Task<ApiLeaderboardRecordList> ListLeaderboardRecordsAsync(SessionRef session, std::string leaderboardId,
                                                             Ids ownerIds, int limit,
                                                             std::string cursor = {});
  Task<ApiLeaderboardRecord> WriteLeaderboardRecordAsync(SessionRef session, std::string leaderboardId,
                                                         int64_t score, int64_t subScore,
                                                         std::string metadata);

  // The memberships of the session's own player.
  Task<ApiUserGroupList> ListUserGroupsAsync(SessionRef session, int limit);
  Task<ApiGroupUserList> ListGroupUsersAsync(SessionRef session, std::string groupId, int limit);
  Task<> JoinGroupAsync(SessionRef session, std::string groupId);
  Task<> LeaveGroupAsync(SessionRef session, std::string groupId);
  Task<> DeleteGroupAsync(SessionRef session, std::string groupId);
  Task<> AddGroupUsersAsync(SessionRef session, std::string groupId, Ids ids);
  Task<> KickGroupUsersAsync(SessionRef session, std::string groupId, Ids ids);
  Task<> PromoteGroupUsersAsync(SessionRef session, std::string groupId, Ids ids);
  // Oldest first when `forward`.
  Task<ApiChannelMessageList> ListChannelMessagesAsync(SessionRef session, std::string channelId, int limit,
                                                       bool forward);

 private:
  struct Call {
    std::string method, target, body = {};
    SafeToRepeat repeat = SafeToRepeat::No;
  };

  Task<SessionRef> Authenticate(std::string target, std::string body);
  // Answers a successful reply. A page from something in front of the backend, a success that is no JSON
  // object among them, fails with ForeignPageException.
  Task<HttpResponse> Send(Call call, std::string authorization);
  // Answers the body of a successful reply.
  Task<std::string> SendAs(SessionRef session, Call call);
  Task<> SharedRefresh(const SessionRef& session);
  Task<> Refresh(SessionRef session, Session::Variables vars);
  Task<> SignInInstead(SessionRef session, ApiResponseException refusal);
  // Times the tokens of a reply that gave them.
  void Received(Session& session) const;
  void LearnServerClock(const HttpResponse& reply);

  std::string scheme_, host_;
  int port_;
  std::string basicAuthorization_;
  std::string server_;
  bool signingInAgain_ = false;
  // The server's Unix time less the device's monotonic time, at the backend's latest dated reply.
  std::optional<double> serverAhead_;
};

}  // namespace Vorne::Nakama
