/*
 * Fills the team and chat records from the backend's JSON and turns plain backend records into the
 * game's own. The ReadMembers overloads tie each field to its JSON member; the From functions wrap
 * a record that has already been read and add what it lacks. A team's icon therefore has two
 * sources: a member of its own, or the metadata text of a plain group.
 */
#include "kit/backend/team_records.h"

#include <fmt/core.h>

#include "platform/core/errors.h"
#include "platform/core/json_reader.h"
#include "platform/core/time_text.h"

namespace Vorne::Roz {

namespace {

// The icon is optional so that FromGroup can tell metadata without one from metadata whose icon is
// an empty text.
struct GroupMetadata {
  std::optional<std::string> icon;
};

void ReadMembers(const JsonReader& read, GroupMetadata& metadata) { read("icon", metadata.icon); }

}  // namespace

void ReadMembers(const JsonReader& read, Team& team) {
  // The qualified name picks the base record's overload. Unqualified, the call would choose this
  // function again and never end.
  Nakama::ReadMembers(read, team);
  read("icon", team.Icon);
}

void ReadMembers(const JsonReader& read, TeamList& list) {
  read("cursor", list.CursorDecoded)("teams", list.TeamsDecoded);
}

// clang-format off
void ReadMembers(const JsonReader& read, ChannelMessageAck& ack) {
  read("channel_id", ack.ChannelId)
      ("code", ack.Code)
      ("create_time", ack.CreateTime)
      ("group_id", ack.GroupId)
      ("message_id", ack.MessageId)
      ("persistent", ack.Persistent)
      ("room_name", ack.RoomName)
      ("update_time", ack.UpdateTime)
      ("username", ack.Username)
      ("user_id_one", ack.UserIdOne)
      ("user_id_two", ack.UserIdTwo);
}
// clang-format on

Team Team::FromGroup(const Nakama::ApiGroup& group) {
  // Metadata is a text that holds JSON of its own, so it needs a second parse.
  const auto icon = JsonReader::Parse<GroupMetadata>(group.Metadata).icon;
  if (!icon) throw KeyNotFoundException("icon");
  return {group, *icon};
}

std::string Team::ToString() const {
  return fmt::format(
      "AvatarUrl: {}, CreateTime: {}, CreatorId: {}, Description: {}, EdgeCount: {}, Icon: {}, Id: {}, "
      "LangTag: {}, MaxCount: {}, Metadata: {}, Name: {}, Open: {}, UpdateTime: {}, ",
      AvatarUrl, CreateTime, CreatorId, Description, EdgeCount, Icon, Id, LangTag, MaxCount, Metadata, Name,
      Open ? "True" : "False", UpdateTime);
}

UserChannelMessage UserChannelMessage::FromChannelMessage(const Nakama::ApiUser& user,
                                                          const Nakama::ApiChannelMessage& message) {
  // The values follow the order of the struct, base record first, not that of the parameters.
  return {message, user.Username, user};
}

const SystemUser& SystemUser::DefaultSystemUser() {
  // Built once, on the first call, and kept until the program ends, so callers may hold the
  // reference.
  static const SystemUser user{{.CreateTime = "1970-01-01T00:00:00Z",
                                .Id = "00000000-0000-0000-0000-000000000000",
                                .LangTag = "en",
                                .Metadata = "{}",
                                .UpdateTime = "1970-01-01T00:00:00Z"}};
  return user;
}

int64_t ApiChannelMessageExtensions::GetCreateTimeDateTime(const Nakama::ApiChannelMessage& message) {
  // "1970-01-01T00:00:00Z" gives 0.
  const auto time = ParseUtcTime(message.CreateTime);
  if (!time) throw FormatException("A message's time does not have the form yyyy-MM-ddTHH:mm:ssZ.");
  return *time;
}

}  // namespace Vorne::Roz
