/*
 * Fills the backend's reply records from JSON, with one overload for each record that pairs the
 * server's member names with the struct's fields. Each call on the reader takes one pair and gives
 * back something that takes the next, so a record is a single chained expression. Lists and nested
 * records hand over whole structs or vectors of them, whose elements have overloads of their own
 * here. The functions keep no state between calls.
 */
#include "platform/backend/records.h"

#include "platform/core/json_reader.h"

namespace Vorne::Nakama {

// clang-format off
void ReadMembers(const JsonReader& read, ApiUser& user) {
  // `EdgeCount` is an int and `Online` a bool; the rest is text, so the times stay as the server
  // wrote them, unparsed.
  read("apple_id", user.AppleId)
      ("avatar_url", user.AvatarUrl)
      ("create_time", user.CreateTime)
      ("display_name", user.DisplayName)
      ("edge_count", user.EdgeCount)
      ("facebook_id", user.FacebookId)
      ("facebook_instant_game_id", user.FacebookInstantGameId)
      ("gamecenter_id", user.GamecenterId)
      ("google_id", user.GoogleId)
      ("id", user.Id)
      ("lang_tag", user.LangTag)
      ("location", user.Location)
      ("metadata", user.Metadata)
      ("online", user.Online)
      ("steam_id", user.SteamId)
      ("timezone", user.Timezone)
      ("update_time", user.UpdateTime)
      ("username", user.Username);
}

// The server may leave out `open` for a closed group, so the struct's initial `false` has to match
// the server's default.
void ReadMembers(const JsonReader& read, ApiGroup& group) {
  read("avatar_url", group.AvatarUrl)
      ("create_time", group.CreateTime)
      ("creator_id", group.CreatorId)
      ("description", group.Description)
      ("edge_count", group.EdgeCount)
      ("id", group.Id)
      ("lang_tag", group.LangTag)
      ("max_count", group.MaxCount)
      ("metadata", group.Metadata)
      ("name", group.Name)
      ("open", group.Open)
      ("update_time", group.UpdateTime);
}

// A chat message has code 0, a default that the server may leave out; the struct's initial 0 then
// marks it as chat.
void ReadMembers(const JsonReader& read, ApiChannelMessage& message) {
  read("channel_id", message.ChannelId)
      ("code", message.Code)
      ("content", message.Content)
      ("create_time", message.CreateTime)
      ("group_id", message.GroupId)
      ("message_id", message.MessageId)
      ("persistent", message.Persistent)
      ("room_name", message.RoomName)
      ("sender_id", message.SenderId)
      ("update_time", message.UpdateTime)
      ("user_id_one", message.UserIdOne)
      ("user_id_two", message.UserIdTwo);
}

// Rank and scores go into strings, since they arrive as decimal texts of 64-bit numbers:
// "9007199254740993" would lose its last digit in a double.
void ReadMembers(const JsonReader& read, ApiLeaderboardRecord& record) {
  read("leaderboard_id", record.LeaderboardId)
      ("metadata", record.Metadata)
      ("owner_id", record.OwnerId)
      ("rank", record.Rank)
      ("score", record.Score)
      ("subscore", record.Subscore)
      ("username", record.Username);
}

// `owner_records` is an array apart from `records`, and the cursors are separate for each
// direction.
void ReadMembers(const JsonReader& read, ApiLeaderboardRecordList& list) {
  read("records", list.Records)
      ("owner_records", list.OwnerRecords)
      ("next_cursor", list.NextCursor)
      ("prev_cursor", list.PrevCursor);
}

// `version` is what a later `WriteStorageObject` can name to land only if the object is unchanged.
void ReadMembers(const JsonReader& read, ApiStorageObject& object) {
  read("collection", object.Collection)
      ("key", object.Key)
      ("user_id", object.UserId)
      ("value", object.Value)
      ("version", object.Version);
}
// clang-format on

void ReadMembers(const JsonReader& read, ApiUsers& list) { read("users", list.Users); }

void ReadMembers(const JsonReader& read, ApiAccount& account) {
  read("user", account.User)("wallet", account.Wallet);
}

void ReadMembers(const JsonReader& read, ApiFriend& entry) { read("user", entry.User)("state", entry.State); }

void ReadMembers(const JsonReader& read, ApiFriendList& list) {
  read("friends", list.Friends)("cursor", list.Cursor);
}

// `kSuperadmin` is 0, a default that the server leaves out, so a membership without `state` means
// the highest role, not an unknown one.
void ReadMembers(const JsonReader& read, ApiUserGroup& membership) {
  read("group", membership.Group)("state", membership.State);
}

void ReadMembers(const JsonReader& read, ApiUserGroupList& list) {
  read("user_groups", list.UserGroups)("cursor", list.Cursor);
}

// The state takes the same values as in `ApiUserGroup`, seen from the group's side.
void ReadMembers(const JsonReader& read, ApiGroupUser& member) {
  read("user", member.User)("state", member.State);
}

void ReadMembers(const JsonReader& read, ApiGroupUserList& list) {
  read("group_users", list.GroupUsers)("cursor", list.Cursor);
}

// The cursor is called `next_cursor` here, but `cursor` in the friend and group lists.
void ReadMembers(const JsonReader& read, ApiChannelMessageList& list) {
  read("messages", list.Messages)("next_cursor", list.NextCursor);
}

void ReadMembers(const JsonReader& read, ApiStorageObjects& list) { read("objects", list.Objects); }

// An ack carries no value, only the version that the write gave the object.
void ReadMembers(const JsonReader& read, ApiStorageObjectAck& ack) {
  read("collection", ack.Collection)("key", ack.Key)("user_id", ack.UserId)("version", ack.Version);
}

void ReadMembers(const JsonReader& read, ApiStorageObjectAcks& list) { read("acks", list.Acks); }

// The payload is JSON text inside JSON: {"payload":"{\"a\":1}"} leaves {"a":1}, which the caller
// has to parse again.
void ReadMembers(const JsonReader& read, ApiRpc& reply) { read("payload", reply.Payload); }

}  // namespace Vorne::Nakama
