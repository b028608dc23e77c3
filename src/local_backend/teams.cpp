// Teams (Nakama's groups), their members and their chat.

#include <locale.h>
#include <wctype.h>

#include "local_backend/call.h"
#include "local_backend/wallet.h"
#include "platform/core/strings.h"

namespace Vorne::LocalBackend {

namespace {

// The lower, the more rights. The first three are Nakama's members.
enum Role : int64_t { kSuperadmin, kAdmin, kMember, kJoinRequest, kOutsider };
// These numbers are stored with each message and sent to clients as its "code", so they cannot be
// renumbered.
enum MessageCode : int64_t { kChat = 0, kJoined = 3, kAdded = 4, kLeft = 5, kKicked = 6, kPromoted = 7 };

// Used for both the stored lower_name and the text searched for, which must be folded alike to
// match. SQLite's own lower() folds only ASCII letters. Each code point is mapped by itself.
std::string ToLower(std::string_view text) {
  // Made once and kept for the life of the process. If the system lacks this locale, the process's
  // current one decides which letters have a lower case.
  static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  std::u32string letters = DecodeUtf8(text);
  for (char32_t& letter : letters) letter = kUnicode ? towlower_l(letter, kUnicode) : towlower(letter);
  return EncodeUtf8(letters);
}

std::string ChannelId(const std::string& teamId) { return "3." + teamId + ".."; }

Row RequireTeam(Call& call, const std::string& id) {
  auto team = call.db.First("SELECT * FROM team_profiles WHERE id = ?", {id});
  Require(team.has_value(), Status::NotFound, "Group not found.");
  return std::move(*team);
}

// No row gives kOutsider, which is above each stored state, so a test such as role <= kMember
// turns away outsiders and join requests at once. A team that does not exist gives the same.
Role RoleOf(Call& call, const std::string& teamId, const std::string& userId) {
  const auto row =
      call.db.First("SELECT state FROM members WHERE team_id = ? AND user_id = ?", {teamId, userId});
  return row ? Role(row->Integer("state")) : kOutsider;
}

// Requests to join do not count, so a player may have several waiting.
void RequireTeamless(Call& call, const std::string& userId) {
  Require(!call.db.First("SELECT 1 FROM active_members WHERE user_id = ?", {userId}),
          Status::FailedPrecondition, "The player is already in a team.");
}

// A player is in one team at most, so joining one withdraws their requests to others.
void Admit(Call& call, const std::string& teamId, const std::string& userId, Role role) {
  RequireTeamless(call, userId);
  // The count is taken before the new member's row goes in: at 49 members the player becomes the
  // 50th, at 50 they are refused.
  Require(RequireTeam(call, teamId).Integer("edge_count") < Rules::kTeamMaxMembers, Status::InvalidArgument,
          "Group is full.");
  // This also drops a request to this same team, whose row would otherwise clash with the primary
  // key of the one inserted next.
  call.db.Run("DELETE FROM members WHERE user_id = ?", {userId});
  call.db.Run("INSERT INTO members VALUES (?, ?, ?)", {teamId, userId, role});
}

// The sender must be an existing user: the row is built from theirs, and without it there would be
// no result to dereference. The user name is copied, so a message keeps the name its sender had
// when it was posted.
Row Post(Call& call, const std::string& teamId, MessageCode code, const std::string& senderId,
         const std::string& content = "{}") {
  return *call.db.First(
      "INSERT INTO messages SELECT ?, ?, ?, id, username, ?, ? FROM users WHERE id = ? RETURNING *",
      {call.newUuid(), teamId, code, content, call.now, senderId});
}

// Serves leaving, kicking, and withdrawing or turning down a request to join. For an outsider it
// does nothing and raises no error.
void Remove(Call& call, const std::string& userId, MessageCode notice) {
  const Role role = RoleOf(call, call.subject, userId);
  if (role == kOutsider) return;
  call.db.Run("DELETE FROM members WHERE team_id = ? AND user_id = ?", {call.subject, userId});
  // Checked after the deletion, so that only those who remain are counted. A superadmin who is
  // alone in the team cannot leave it, but can delete it.
  Require(call.db.First("SELECT 1 FROM members WHERE team_id = ? AND state = ?", {call.subject, kSuperadmin})
              .has_value(),
          Status::InvalidArgument, "The last superadmin cannot leave the group.");
  // A request that is withdrawn or turned down leaves no notice in the chat.
  if (role <= kMember) Post(call, call.subject, notice, userId);
}

// The role of a caller who may manage the team that the path names.
Role RequireAdmin(Call& call) {
  const Role role = RoleOf(call, call.subject, call.userId);
  // A missing team, an outsider and a plain member all get the same answer.
  Require(role <= kAdmin, Status::NotFound, "Group not found or permission denied.");
  return role;
}

// The "state" filter of a member list, or -1.
int64_t StateFilter(Call& call) {
  if (call.Query("state").empty()) return -1;
  const auto state = ParseInteger(call.Query("state"));
  // A negative number is refused because -1 means no filter: the lists test "? IN (-1, state)",
  // which holds for each row when the filter is -1, and only for members of state 2 when it is 2.
  Require(state && *state >= 0, Status::InvalidArgument, "Invalid state.");
  return *state;
}

// The teams table keeps no time of change, so update_time repeats the creation time. Texts that
// are empty are left out.
Json DescribeGroup(const Row& team) {
  Json group = {{"lang_tag", "en"},
                {"open", team.Integer("open") != 0},
                {"edge_count", team.Integer("edge_count")},
                {"max_count", Rules::kTeamMaxMembers},
                {"create_time", FormatUtcTime(team.Integer("create_time"))},
                {"update_time", FormatUtcTime(team.Integer("create_time"))}};
  for (const char* text : {"id", "creator_id", "name", "description", "metadata"})
    if (!team.Text(text).empty()) group[text] = team.Text(text);
  return group;
}

// The RPC replies give the icon as a member of its own; the plain group lists carry it only within
// the metadata, where CreateTeam puts it.
Json DescribeTeam(const Row& team) {
  Json described = DescribeGroup(team);
  described["icon"] = team.Text("icon");
  return described;
}

Json DescribeAck(const Row& message) {
  return {{"channel_id", ChannelId(message.Text("team_id"))},
          {"message_id", message.Text("id")},
          {"code", message.Integer("code")},
          {"username", message.Text("username")},
          {"create_time", FormatUtcTime(message.Integer("create_time"))},
          {"update_time", FormatUtcTime(message.Integer("create_time"))},
          {"persistent", true},
          {"group_id", message.Text("team_id")}};
}

Json DescribeMessage(const Row& message) {
  Json described = DescribeAck(message);
  for (const char* text : {"sender_id", "content"}) described[text] = message.Text(text);
  return described;
}

Json CreateTeam(Call& call) {
  const std::string name = call.body.Text("name", 1, Rules::kMaxTeamNameBytes);
  Require(IsPrintable(name), Status::InvalidArgument, "Team name invalid.");
  const std::string icon = call.body.Text("icon", 0, Rules::kMaxIdBytes);
  Json metadata = call.body.ObjectInText("setup_metadata");
  // Replaces an icon that the setup metadata may already hold, so that the metadata and the icon
  // column agree.
  metadata["icon"] = icon;
  // The comparison is exact, as is the UNIQUE constraint on the column, so "Chefs" and "chefs" can
  // exist side by side.
  Require(!call.db.First("SELECT 1 FROM teams WHERE name = ?", {name}), Status::AlreadyExists,
          "The team name is in use.");

  const std::string id = call.newUuid();
  call.db.Run("INSERT INTO teams VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {id, call.userId, name, ToLower(name), call.body.Text("desc"), icon, StoredJsonText(metadata),
               int64_t(call.body.Flag("open")), call.now});
  // The team's row has to be there first: Admit looks the team up, and the member's row refers to
  // it. A founder who is already in a team is refused here, before the price is taken.
  Admit(call, id, call.userId, kSuperadmin);
  Wallet(call.db, call.userId).Spend(Rules::kTeamPrice);
  // Read back after Admit, so that edge_count already includes the founder.
  return DescribeTeam(RequireTeam(call, id));
}

// The teams whose name holds the input or whose id it is, the largest first.
Json FindTeams(Call& call, const std::string& input) {
  const Page page(call.body.Integer("limit", 0, Rules::kMaxPageSize), call.body.Text("cursor"));
  Json reply = Json::object();
  // Names are unique, so ordering by name after size leaves no ties, and pages cut by offset
  // neither repeat nor skip a team while the teams stay unchanged.
  page.Fill(reply, "teams", "cursor",
            call.db.Rows("SELECT * FROM team_profiles WHERE instr(lower_name, ?1) OR id = ?1 ORDER BY "
                         "edge_count DESC, name LIMIT ?2 OFFSET ?3",
                         {ToLower(input), page.RowsToRead(), page.offset}),
            DescribeTeam);
  return reply;
}

// Every team here is in the player's location.
Json ListTeams(Call& call) { return FindTeams(call, ""); }
Json SearchTeams(Call& call) { return FindTeams(call, call.body.Text("input")); }

// Lists requests to join as well, with state 3, unless the filter leaves them out. Within a state,
// the latest comes first.
Json ListMemberships(Call& call) {
  const Page page = call.QueryPage();
  Json reply = Json::object();
  page.Fill(
      reply, "user_groups", "cursor",
      call.db.Rows(
          "SELECT * FROM members JOIN team_profiles ON id = team_id WHERE user_id = ? AND ? IN (-1, state) "
          "ORDER BY state, members.rowid DESC LIMIT ? OFFSET ?",
          {call.subject, StateFilter(call), page.RowsToRead(), page.offset}),
      [](const Row& row) {
        return Json{{"group", DescribeGroup(row)}, {"state", row.Integer("state")}};
      });
  return reply;
}

// Superadmins come first and join requests last. Within a state the order is that in which the
// rows were inserted; a promotion updates the row in place and so keeps its rowid.
Json ListMembers(Call& call) {
  const Page page = call.QueryPage();
  Json reply = Json::object();
  page.Fill(reply, "group_users", "cursor",
            call.db.Rows(
                "SELECT * FROM members JOIN profiles ON id = user_id WHERE team_id = ? AND ? IN (-1, state) "
                "ORDER BY state, members.rowid LIMIT ? OFFSET ?",
                {call.subject, StateFilter(call), page.RowsToRead(), page.offset}),
            [](const Row& row) {
              return Json{{"user", DescribeUser(row)}, {"state", row.Integer("state")}};
            });
  return reply;
}

Json Join(Call& call) {
  const Row team = RequireTeam(call, call.subject);
  // Asking again changes nothing and succeeds, whether the player is a member or still waiting; a
  // second row would break the primary key.
  if (RoleOf(call, call.subject, call.userId) != kOutsider) return Json::object();
  if (team.Integer("open")) {
    Admit(call, call.subject, call.userId, kMember);
    Post(call, call.subject, kJoined, call.userId);
  } else {
    // A closed team takes requests even when it is full, since the limit is checked only in Admit,
    // once an admin adds the player.
    RequireTeamless(call, call.userId);
    call.db.Run("INSERT INTO members VALUES (?, ?, ?)", {call.subject, call.userId, kJoinRequest});
  }
  return Json::object();
}

// Also withdraws a request to join that is still waiting.
Json Leave(Call& call) {
  Remove(call, call.userId, kLeft);
  return Json::object();
}

// This is how an admin accepts a request to join: its state is above kMember, so Admit replaces it
// with a membership. Players who never asked can be added too.
Json AddUsers(Call& call) {
  RequireAdmin(call);
  for (const std::string& userId : call.QueryList("user_ids")) {
    Require(call.db.First("SELECT 1 FROM users WHERE id = ?", {userId}).has_value(), Status::InvalidArgument,
            "User not found.");
    // Members are skipped before Admit, which would refuse them as already in a team, so adding
    // someone twice succeeds and posts one notice.
    if (RoleOf(call, call.subject, userId) <= kMember) continue;
    Admit(call, call.subject, userId, kMember);
    Post(call, call.subject, kAdded, userId);
  }
  return Json::object();
}

// Those who outrank the caller are passed over.
Json KickUsers(Call& call) {
  const Role own = RequireAdmin(call);
  // An admin, 1, can remove other admins, members and join requests, but not a superadmin, 0. The
  // caller is skipped and has to use Leave. Outsiders pass the test, but Remove ignores them.
  for (const std::string& userId : call.QueryList("user_ids"))
    if (userId != call.userId && RoleOf(call, call.subject, userId) >= own) Remove(call, userId, kKicked);
  return Json::object();
}

// One step up, and never above the caller.
Json PromoteUsers(Call& call) {
  const Role own = RequireAdmin(call);
  // The conditions are part of the update, so a notice is posted only if a row changed. A
  // superadmin takes a member from 2 to 1 and, by a second call, to 0. An admin takes a member to
  // 1 but cannot raise another admin. A join request, 3, is not promoted into membership.
  for (const std::string& userId : call.QueryList("user_ids"))
    if (call.db.Run("UPDATE members SET state = state - 1 WHERE team_id = ? AND user_id = ? AND state > ? "
                    "AND state <= ?",
                    {call.subject, userId, own, kMember}))
      Post(call, call.subject, kPromoted, userId);
  return Json::object();
}

Json DeleteTeam(Call& call) {
  Require(RoleOf(call, call.subject, call.userId) == kSuperadmin, Status::InvalidArgument,
          "Group not found or permission denied.");
  // Members and messages go with the team through ON DELETE CASCADE, which SQLite carries out only
  // while foreign keys are enabled on the connection.
  call.db.Run("DELETE FROM teams WHERE id = ?", {call.subject});
  return Json::object();
}

Json WriteChatMessage(Call& call) {
  const std::string teamId = call.body.Id("id");
  Require(RoleOf(call, teamId, call.userId) <= kMember, Status::PermissionDenied,
          "Only members write to the chat.");
  const Json content = call.body.ObjectInText("content");
  // Notices are the messages stored with an empty object as content, so a chat message always has
  // something in it.
  Require(!content.empty(), Status::InvalidArgument, "The message is empty.");
  return DescribeAck(Post(call, teamId, kChat, call.userId, StoredJsonText(content)));
}

// A player is active in one team at most, so the first row is the only one. The path's channel is
// compared with that team's own, so another team's channel and one that does not exist get the
// same answer.
Json ListMessages(Call& call) {
  const auto own = call.db.First("SELECT team_id FROM active_members WHERE user_id = ?", {call.userId});
  Require(own && ChannelId(own->Text("team_id")) == call.subject, Status::InvalidArgument,
          "Group not found.");
  const Page page = call.QueryPage();
  const int64_t direction = call.QueryFlag("forward", true) ? 1 : -1;
  Json reply = Json::object();
  // Multiplying the rowid by -1 turns the order round: rows 1, 2, 3 sort as -3, -2, -1, the newest
  // first.
  page.Fill(reply, "messages", "next_cursor",
            call.db.Rows("SELECT * FROM messages WHERE team_id = ? ORDER BY rowid * ? LIMIT ? OFFSET ?",
                         {own->Text("team_id"), direction, page.RowsToRead(), page.offset}),
            DescribeMessage);
  // Points just past the last message returned: with offset 20 and 7 messages it is "27", from
  // where a later read can go on.
  if (!reply.empty()) reply["cacheable_cursor"] = std::to_string(page.offset + std::ssize(reply["messages"]));
  return reply;
}

}  // namespace

// The handlers read the part of the path at the * as call.subject: a user id in the first route, a
// channel id for messages, and a team id in the others. The RPC routes have no such part and take
// what they need from the body.
std::vector<Route> TeamRoutes() {
  return {
      {"GET", "/v2/user/*/group", ListMemberships},
      {"GET", "/v2/group/*/user", ListMembers},
      {"POST", "/v2/group/*/join", Join},
      {"POST", "/v2/group/*/leave", Leave},
      {"POST", "/v2/group/*/add", AddUsers},
      {"POST", "/v2/group/*/kick", KickUsers},
      {"POST", "/v2/group/*/promote", PromoteUsers},
      {"DELETE", "/v2/group/*", DeleteTeam},
      {"GET", "/v2/channel/*", ListMessages},
      {"POST", "/v2/rpc/Vorne.Roz.TeamNakamaSystem.CreateTeamAsync", CreateTeam},
      {"POST", "/v2/rpc/Vorne.Roz.TeamNakamaSystem.ListTeamsAsync", ListTeams},
      {"POST", "/v2/rpc/Vorne.Roz.TeamNakamaSystem.SearchTeamsAsync", SearchTeams},
      {"POST", "/v2/rpc/Vorne.Roz.TeamNakamaSystem.WriteChatMessageAsync", WriteChatMessage},
  };
}

}  // namespace Vorne::LocalBackend
