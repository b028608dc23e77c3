#pragma once

// The records of the backend's REST API. The server leaves out a member that has its default value. Times are
// texts such as "2021-03-04T05:06:07Z", and 64-bit numbers are decimal texts.

#include <string>
#include <vector>

namespace Vorne {

class JsonReader;

}  // namespace Vorne

namespace Vorne::Nakama {

struct ApiUser {
  std::string AppleId, AvatarUrl, CreateTime, DisplayName, FacebookId, FacebookInstantGameId, GamecenterId,
      GoogleId, Id, LangTag, Location, Metadata, SteamId, Timezone, UpdateTime, Username;
  int EdgeCount = 0;
  bool Online = false;
};

struct ApiUsers {
  std::vector<ApiUser> Users;
};

struct ApiAccount {
  ApiUser User;
  // JSON text.
  std::string Wallet;
};

struct ApiFriend {
  ApiUser User;
  int State = 0;
};

struct ApiFriendList {
  std::vector<ApiFriend> Friends;
  std::string Cursor;
};

struct ApiGroup {
  std::string AvatarUrl, CreateTime, CreatorId, Description, Id, LangTag, Metadata, Name, UpdateTime;
  int EdgeCount = 0, MaxCount = 0;
  bool Open = false;
};

// The values of a membership's State.
namespace GroupState {
inline constexpr int kSuperadmin = 0, kAdmin = 1, kMember = 2, kJoinRequest = 3, kBanned = 4;
}

// One of a player's memberships.
struct ApiUserGroup {
  ApiGroup Group;
  int State = 0;
};

struct ApiUserGroupList {
  std::vector<ApiUserGroup> UserGroups;
  std::string Cursor;
};

// One of a group's members.
struct ApiGroupUser {
  ApiUser User;
  int State = 0;
};

struct ApiGroupUserList {
  std::vector<ApiGroupUser> GroupUsers;
  std::string Cursor;
};

struct ApiChannelMessage {
  std::string ChannelId, Content, CreateTime, GroupId, MessageId, RoomName, SenderId, UpdateTime, UserIdOne,
      UserIdTwo;
  // 0 is chat; the others are the server's notices.
  int Code = 0;
  bool Persistent = false;
};

struct ApiChannelMessageList {
  std::vector<ApiChannelMessage> Messages;
  std::string NextCursor;
};

struct ApiLeaderboardRecord {
  std::string LeaderboardId, Metadata, OwnerId, Rank = "0", Score = "0", Subscore = "0", Username;
};

struct ApiLeaderboardRecordList {
  std::vector<ApiLeaderboardRecord> Records;
  // The records of the owners that were asked for, in no promised order.
  std::vector<ApiLeaderboardRecord> OwnerRecords;
  std::string NextCursor, PrevCursor;
};

struct StorageObjectId {
  std::string Collection, Key, UserId;
};

struct WriteStorageObject {
  std::string Collection, Key;
  // A JSON object, as text.
  std::string Value;
  // 1 is the owner alone.
  int PermissionRead = 1, PermissionWrite = 1;
  // The write lands only if the stored object has this version ("*": only if there is none). Empty: always.
  std::string Version = {};
};

struct ApiStorageObject {
  std::string Collection, Key, UserId, Value, Version;
};

struct ApiStorageObjects {
  std::vector<ApiStorageObject> Objects;
};

// What a storage write gave each object.
struct ApiStorageObjectAck {
  std::string Collection, Key, UserId, Version;
};

struct ApiStorageObjectAcks {
  std::vector<ApiStorageObjectAck> Acks;
};

struct ApiRpc {
  // JSON text.
  std::string Payload;
};

void ReadMembers(const JsonReader& read, ApiUser& user);
void ReadMembers(const JsonReader& read, ApiUsers& list);
void ReadMembers(const JsonReader& read, ApiAccount& account);
void ReadMembers(const JsonReader& read, ApiFriend& entry);
void ReadMembers(const JsonReader& read, ApiFriendList& list);
void ReadMembers(const JsonReader& read, ApiGroup& group);
void ReadMembers(const JsonReader& read, ApiUserGroup& membership);
void ReadMembers(const JsonReader& read, ApiUserGroupList& list);
void ReadMembers(const JsonReader& read, ApiGroupUser& member);
void ReadMembers(const JsonReader& read, ApiGroupUserList& list);
void ReadMembers(const JsonReader& read, ApiChannelMessage& message);
void ReadMembers(const JsonReader& read, ApiChannelMessageList& list);
void ReadMembers(const JsonReader& read, ApiLeaderboardRecord& record);
void ReadMembers(const JsonReader& read, ApiLeaderboardRecordList& list);
void ReadMembers(const JsonReader& read, ApiStorageObject& object);
void ReadMembers(const JsonReader& read, ApiStorageObjects& list);
void ReadMembers(const JsonReader& read, ApiStorageObjectAck& ack);
void ReadMembers(const JsonReader& read, ApiStorageObjectAcks& list);
void ReadMembers(const JsonReader& read, ApiRpc& reply);

}  // namespace Vorne::Nakama
