#pragma once

// A team is a backend group, and its chat the group's channel. The game sees each record read-only, by the
// name that begins with I.

#include <cstdint>
#include <memory>

#include "platform/backend/records.h"

namespace Vorne::Roz {

struct Team : Nakama::ApiGroup {
  // The id of the team's logo.
  std::string Icon;

  // Throws when the group's metadata is no JSON object or has no "icon".
  static Team FromGroup(const Nakama::ApiGroup& group);
  std::string ToString() const;
};
using ITeam = const Team;
using TeamRef = std::shared_ptr<ITeam>;

struct TeamList {
  // Of the next page.
  std::string CursorDecoded;
  std::vector<TeamRef> TeamsDecoded;

  const std::vector<TeamRef>& Teams() const { return TeamsDecoded; }
};
using ITeamList = const TeamList;

// A player's Content is a JSON object with one member: the text, under the sender's user id.
struct UserChannelMessage : Nakama::ApiChannelMessage {
  std::string Username;
  Nakama::ApiUser User;

  static UserChannelMessage FromChannelMessage(const Nakama::ApiUser& user,
                                               const Nakama::ApiChannelMessage& message);
};
using IUserChannelMessage = const UserChannelMessage;

struct ChannelMessageAck {
  std::string ChannelId, CreateTime, GroupId, MessageId, RoomName, UpdateTime, Username, UserIdOne, UserIdTwo;
  int Code = 0;
  bool Persistent = false;
};

// The sender of the server's own messages.
struct SystemUser : Nakama::ApiUser {
  static const SystemUser& DefaultSystemUser();
};

namespace ApiChannelMessageExtensions {
// In Unix seconds. Throws FormatException unless the time is exactly "yyyy-MM-ddTHH:mm:ssZ".
int64_t GetCreateTimeDateTime(const Nakama::ApiChannelMessage& message);
}  // namespace ApiChannelMessageExtensions

void ReadMembers(const JsonReader& read, Team& team);
void ReadMembers(const JsonReader& read, TeamList& list);
void ReadMembers(const JsonReader& read, ChannelMessageAck& ack);

}  // namespace Vorne::Roz
