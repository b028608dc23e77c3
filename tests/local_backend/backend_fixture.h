#pragma once

#include <gtest/gtest.h>

#include "local_backend/backend.h"
#include "platform/core/base64.h"
#include "platform/core/json.h"
#include "support/log_capture.h"

namespace Vorne::Testing {

// Speaks to the local backend's handler directly, so that it can also send what the client never would.
class BackendFixture : public testing::Test {
 protected:
  struct Reply {
    int status;
    Json body;
  };
  struct Account {
    std::string id, bearer, refreshToken;
  };

  // With its database in that folder; in memory without one.
  explicit BackendFixture(std::string directory = "")
      : backend({.directory = std::move(directory), .seed = 1}, clock) {}

  // An internal error is a defect, whatever the request was.
  void TearDown() override { EXPECT_EQ(log.TakeUnhandled(), std::vector<std::string>{}); }

  std::string Key() const { return "Basic " + EncodeBase64(backend.ServerKey() + ":"); }

  Reply Send(const std::string& authorization, const std::string& method, const std::string& target,
             const std::string& body = "") {
    const auto response =
        backend.Handle({.method = method, .target = target, .authorization = authorization, .body = body});
    return {response.status, ParseJson(response.body)};
  }

  // The reply's body is the payload.
  Reply Rpc(const Account& caller, const std::string& name, const Json& body) {
    Reply reply =
        Send(caller.bearer, "POST", "/v2/rpc/Vorne.Roz." + name + "Async", ToJsonText(ToJsonText(body)));
    if (reply.status == 200) reply.body = ParseJson(reply.body["payload"].get<std::string>());
    return reply;
  }
  Reply Economy(const Account& caller, const std::string& name, const Json& body) {
    return Rpc(caller, "EconomyNakamaSystem." + name, body);
  }

  Account SignUp(const std::string& name) {
    Json session = Send(Key(), "POST", "/v2/account/authenticate/device?username=" + name,
                        ToJsonText({{"id", "device-of-" + name}}))
                       .body;
    const std::string bearer = "Bearer " + session["token"].get<std::string>();
    return {Send(bearer, "GET", "/v2/account").body["user"]["id"], bearer, session["refresh_token"]};
  }

  int64_t Balance(const Account& player, const std::string& currency) {
    return ParseJson(Send(player.bearer, "GET", "/v2/account").body["wallet"].get<std::string>())[currency];
  }

  // A sandbox provider's token for that identity, with the secret of the profile of that name (by default the
  // one that made it), as a sandbox sign-in makes it.
  static std::string SandboxToken(const std::string& name, const std::string& profile = "") {
    return "sandbox:secret-of-" + (profile.empty() ? name : profile) + ":" + name;
  }
  // Signs in with, links or unlinks such a token: "link/facebook".
  Reply Social(const std::string& authorization, const std::string& path, const std::string& token) {
    return Send(authorization, "POST", "/v2/account/" + path, ToJsonText({{"token", token}}));
  }

  Reply CreateTeam(const Account& founder, const std::string& name, bool open = true) {
    return Rpc(founder, "TeamNakamaSystem.CreateTeam", {{"name", name}, {"open", open}, {"icon", "7"}});
  }
  // `action` is "join", "leave", or one of "add", "kick" and "promote" with the player it concerns.
  int Group(const Account& caller, const std::string& team, const std::string& action,
            const Account& subject = {}) {
    return Send(caller.bearer, "POST", "/v2/group/" + team + "/" + action + "?user_ids=" + subject.id).status;
  }

  // One member of each element of a list, joined by spaces.
  static std::string Column(const Json& list, const std::string& pointer) {
    std::string column;
    for (const Json& element : list) {
      const Json& value = element.at(Json::json_pointer(pointer));
      column +=
          (column.empty() ? "" : " ") + (value.is_string() ? value.get<std::string>() : ToJsonText(value));
    }
    return column;
  }

  LogCapture log;
  VirtualClock clock;
  LocalBackend::Backend backend;
};

}  // namespace Vorne::Testing
