// Signing in, the account and its linked identities, friends, and what a client reports about itself.

#include <algorithm>
#include <cctype>

#include "local_backend/call.h"
#include "local_backend/tokens.h"
#include "local_backend/wallet.h"
#include "platform/core/random.h"

namespace Vorne::LocalBackend {

namespace {

constexpr std::string_view kSandboxTokenPrefix = "sandbox:";

// The limit counts bytes, so a name with multi-byte characters reaches it sooner.
void RequireUsername(const std::string& name) {
  Require(!name.empty() && name.size() <= Rules::kMaxUsernameBytes && IsPrintable(name),
          Status::InvalidArgument, "Username invalid.");
}

// The caller's own row is left out, so saving an unchanged name is not refused as taken.
bool IsUsernameTaken(Call& call, const std::string& name) {
  return call.db.First("SELECT 1 FROM users WHERE username = ? AND id != ?", {name, call.userId}).has_value();
}

// Takes 36 characters, with hyphens exactly where the form has them and hex digits of either case
// elsewhere. The cast to uint8_t is needed because isxdigit is undefined for negative char values.
bool IsUuid(std::string_view text) {
  constexpr std::string_view kForm = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  return text.size() == kForm.size() && std::ranges::equal(text, kForm, [](char c, char form) {
           return form == '-' ? c == '-' : std::isxdigit(uint8_t(c)) != 0;
         });
}

// The seed is the part of the id after its last hyphen, read as hex: an id that ends in
// "-00000000000a" gives 10. Twelve digits make 48 bits, which stoull can hold. The same id leads
// to the same seed, so the name depends on nothing else.
std::string RandomUsername(const std::string& userId) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  RandomStream random(std::stoull(userId.substr(userId.rfind('-') + 1), nullptr, 16));
  std::string name(10, ' ');
  for (char& letter : name) letter = kLetters[random.Range(0, int(kLetters.size()))];
  return name;
}

// An identity of a provider that can be linked to an account. Here, the providers are the sandbox's, whose
// token "sandbox:<secret>:<name>" names the identity and carries the secret of the profile that made it.
struct SocialToken {
  std::string name, secret;
};

// "sandbox:s1:Ann:B" is split at the first colon after the 8-character prefix, at index 10: the
// secret is "s1" and the name "Ann:B". A name may thus contain colons, but a secret may not. A
// token without the prefix or the second colon leaves both parts empty and is refused by the last
// check, like one with an empty part.
SocialToken ReadSocialToken(Call& call) {
  Require(call.subject == "facebook" || call.subject == "apple", Status::NotFound, "Not found.");
  const std::string token = call.body.Text("token", 1);
  const size_t secretEnd =
      token.starts_with(kSandboxTokenPrefix) ? token.find(':', kSandboxTokenPrefix.size()) : token.npos;
  SocialToken social;
  if (secretEnd != token.npos) {
    social.secret = token.substr(kSandboxTokenPrefix.size(), secretEnd - kSandboxTokenPrefix.size());
    social.name = token.substr(secretEnd + 1);
  }
  Require(!social.secret.empty() && !social.name.empty() && social.name.size() <= Rules::kMaxIdBytes,
          Status::Unauthenticated, "Could not authenticate the " + call.subject + " profile.");
  return social;
}

// Looks only among identities of the provider in call.subject, so the same name at two providers
// can belong to two accounts. Empty when nobody has linked it.
std::optional<std::string> OwnerOf(Call& call, const std::string& identity) {
  const auto row = call.db.First("SELECT user_id FROM identities WHERE provider = ? AND identity = ?",
                                 {call.subject, identity});
  return row ? std::optional(row->Text("user_id")) : std::nullopt;
}

// The name is public, so only the secret proves a sandbox identity. The first profile to use a name makes it
// its own. One linked before secrets were kept is taken up by its own account's next link, and until then
// signs nobody in.
void RequireProof(Call& call, const SocialToken& social, bool linkOfTheCaller) {
  const auto made =
      call.db.First("SELECT secret_digest FROM sandbox_identities WHERE provider = ? AND identity = ?",
                    {call.subject, social.name});
  const std::string digest = DigestOf(social.secret);
  // Only a digest of the secret is stored, so digests are compared. Once a name has a digest, this
  // result is final: the branch below is skipped, even for the account that owns the name.
  bool proven = made && SecretsMatch(made->Text("secret_digest"), digest);
  if (!made) {
    const auto owner = OwnerOf(call, social.name);
    // With no digest yet, a name without an owner is proven by its first use. A name with an owner
    // passes only when that owner is linking it, which is why Identity passes false and Link
    // passes true.
    proven = !owner || (linkOfTheCaller && *owner == call.userId);
    if (proven)
      call.db.Run("INSERT INTO sandbox_identities VALUES (?, ?, ?)", {call.subject, social.name, digest});
  }
  Require(proven, Status::Unauthenticated, "Could not authenticate the " + call.subject + " profile.");
}

// What signs in: a device or custom id as it stands, a provider's identity with its proof.
std::string Identity(Call& call) {
  // Any other subject counts as a provider, and ReadSocialToken answers NotFound for one it does
  // not know.
  if (call.subject != "device" && call.subject != "custom") {
    const SocialToken social = ReadSocialToken(call);
    RequireProof(call, social, false);
    return social.name;
  }
  const std::string id =
      call.body.Text("id", call.subject == "device" ? Rules::kMinDeviceIdBytes : Rules::kMinCustomIdBytes,
                     Rules::kMaxIdBytes);
  Require(IsPrintable(id) && id.find(' ') == id.npos, Status::InvalidArgument, "Invalid id.");
  return id;
}

std::optional<Row> Profile(Call& call, const std::string& userId) {
  return call.db.First("SELECT * FROM profiles WHERE id = ?", {userId});
}

// The profile is read anew, so a refreshed session carries the current username, not the one in
// the old token. Both tokens hold the same claims, because RefreshSession later takes the user id
// and the variables from the refresh token alone. The error speaks of that token since a missing
// profile means that its account is gone.
Json IssueSession(Call& call, const std::string& userId, const Json& variables) {
  const auto profile = Profile(call, userId);
  Require(profile.has_value(), Status::Unauthenticated, "Refresh token invalid or expired.");
  const Json claims = {{"uid", userId}, {"usn", profile->Text("username")}, {"vrs", variables}};
  return {{"token", call.tokens.Issue(Tokens::Kind::Auth, claims, call.now)},
          {"refresh_token", call.tokens.Issue(Tokens::Kind::Refresh, claims, call.now)}};
}

// Signs in the owner of the identity or, if there is none, creates an account for it. The identity
// is proven and the variables are read before anything is written to the account tables.
Json Authenticate(Call& call) {
  const std::string identity = Identity(call);
  const Json variables = call.body.Map("vars", Json::value_t::string);
  if (const auto owner = OwnerOf(call, identity)) return IssueSession(call, *owner, variables);
  // A client that must not create an account has to say so, as the flag defaults to true.
  Require(call.QueryFlag("create", true), Status::NotFound, "User account not found.");

  const std::string userId = call.newUuid();
  const std::string name = call.Query("username").empty() ? RandomUsername(userId) : call.Query("username");
  RequireUsername(name);
  Require(!IsUsernameTaken(call, name), Status::AlreadyExists, "Username is already in use.");
  // ?3 stands twice, so both time columns start with the same value.
  call.db.Run("INSERT INTO users VALUES (?1, ?2, ?3, ?3)", {userId, name, call.now});
  call.db.Run("INSERT INTO identities VALUES (?, ?, ?)", {call.subject, identity, userId});
  Wallet(call.db, userId).GiveStartingBalances();

  // Must follow the inserts, since IssueSession looks the new user's profile up.
  Json session = IssueSession(call, userId, variables);
  // Set on this path only; a sign-in to an existing account returns before it.
  session["created"] = true;
  return session;
}

Json RefreshSession(Call& call) {
  const auto claims = call.tokens.Verify(Tokens::Kind::Refresh, call.body.Text("token", 1), call.now);
  Require(claims.has_value(), Status::Unauthenticated, "Refresh token invalid or expired.");
  const Json variables = call.body.Map("vars", Json::value_t::string);
  // Empty variables keep those of the old token: one that carries {"a": "1"}, refreshed with {},
  // still carries {"a": "1"}. Variables that are sent replace the whole old set and are not merged
  // with it.
  return IssueSession(call, claims->at("uid").get<std::string>(),
                      variables.empty() ? claims->at("vrs") : variables);
}

Json Link(Call& call) {
  const SocialToken social = ReadSocialToken(call);
  RequireProof(call, social, true);
  // An identity without an owner counts as the caller's own through value_or, so only another
  // account's identity is refused. Linking one's own again passes.
  Require(OwnerOf(call, social.name).value_or(call.userId) == call.userId, Status::AlreadyExists,
          "This identity is already in use.");
  call.db.Run("REPLACE INTO identities VALUES (?, ?, ?)", {call.subject, social.name, call.userId});
  return Json::object();
}

// The account's own session is proof enough to let go of an identity.
Json Unlink(Call& call) {
  // The token must still be well formed, but its secret is not compared. The stored digest stays,
  // so after unlinking, the name can be claimed again only with the same secret.
  const std::string identity = ReadSocialToken(call).name;
  const bool removed =
      call.db.Run("DELETE FROM identities WHERE provider = ? AND identity = ? AND user_id = ?",
                  {call.subject, identity, call.userId});
  // The query runs after the delete, so it finds a row only if another identity is left. An
  // account with a device and a Facebook identity can let Facebook go; one with Facebook alone is
  // refused, as nothing could sign it in any more.
  Require(removed && call.db.First("SELECT 1 FROM identities WHERE user_id = ?", {call.userId}),
          Status::PermissionDenied, "This identity is not linked to the account, or is its last.");
  return Json::object();
}

Json GetAccount(Call& call) {
  Json account = {{"user", DescribeUser(Profile(call, call.userId).value())},
                  {"wallet", StoredJsonText(Wallet(call.db, call.userId).DescribeCurrencies())}};
  // An account may list several devices but shows one custom id, the last one read. The "devices"
  // array comes into being with its first entry, so an account without devices has no such member.
  // Other providers' identities are passed over here.
  for (const Row& row : call.db.Rows("SELECT * FROM identities WHERE user_id = ?", {call.userId})) {
    if (row.Text("provider") == "device") account["devices"].push_back({{"id", row.Text("identity")}});
    if (row.Text("provider") == "custom") account["custom_id"] = row.Text("identity");
  }
  return account;
}

Json UpdateAccount(Call& call) {
  const std::string name = call.body.Text("username");
  RequireUsername(name);
  // A taken name is InvalidArgument here but AlreadyExists in Authenticate, so a client must tell
  // the two calls apart.
  Require(!IsUsernameTaken(call, name), Status::InvalidArgument, "Username is already in use.");
  call.db.Run("UPDATE users SET username = ?, update_time = ? WHERE id = ?", {name, call.now, call.userId});
  return Json::object();
}

// One malformed id refuses the whole request. The ids are bound as a single JSON array, which
// json_each unfolds into rows, so the statement stays the same for any number of them. An unknown
// id adds no row, and a repeated one yields its user once.
Json GetUsers(Call& call) {
  const auto list = call.QueryList("ids");
  for (const std::string& id : list) Require(IsUuid(id), Status::InvalidArgument, "Invalid user ID.");
  const std::string ids = ToJsonText(list);
  return ListReply("users",
                   call.db.Rows("SELECT * FROM profiles WHERE id IN (SELECT value FROM json_each(?))", {ids}),
                   DescribeUser);
}

// In the sandbox, everyone who has linked Facebook is a friend of everyone else who has.
Json ListFriends(Call& call) {
  const Page page = call.QueryPage();
  Json reply = Json::object();
  // A caller who has not linked Facebook has no friends here and gets an empty object, without a
  // "friends" member.
  if (Profile(call, call.userId).value().Text("facebook_id").empty()) return reply;
  // Pages are cut by offset, which needs a fixed order. Usernames give one without ties, since a
  // taken name is refused. A user who joins or leaves between two requests can still shift the
  // later pages.
  page.Fill(
      reply, "friends", "cursor",
      call.db.Rows(
          "SELECT * FROM profiles WHERE facebook_id NOT NULL AND id != ? ORDER BY username LIMIT ? OFFSET ?",
          {call.userId, page.RowsToRead(), page.offset}),
      [](const Row& profile) {
        return Json{{"user", DescribeUser(profile)}, {"state", 0}};
      });
  return reply;
}

// Like a Nakama server without an event handler, this one checks an event and keeps nothing of it.
Json AcceptEvent(Call& call) {
  call.body.Id("name");
  call.body.Map("properties", Json::value_t::string);
  return Json::object();
}

Json SetDevicePrefs(Call& call) {
  // REPLACE writes the whole row, so both push tokens and all preferences come from this call and
  // nothing is merged with an earlier one. The preferences are stored as JSON text.
  call.db.Run(
      "REPLACE INTO device_preferences VALUES (?, ?, ?, ?, ?)",
      {call.body.Id("device_id"), call.userId, call.body.Text("push_token_android"),
       call.body.Text("push_token_ios"), ToJsonText(call.body.Map("preferences", Json::value_t::boolean))});
  return Json::object();
}

Json RateApp(Call& call) {
  // A plain insert, so a new rating does not overwrite an earlier one. The score is bounded only
  // by the 32-bit range, not by a scale of stars.
  call.db.Run(
      "INSERT INTO ratings VALUES (?, ?, ?, ?)",
      {call.userId, call.body.Integer("score", INT32_MIN, INT32_MAX), call.body.Text("message"), call.now});
  return Json::object();
}

}  // namespace

// The two ServerKey routes serve clients that have no valid session yet: their handlers find the
// account through the identity or the refresh token. The handlers of the other routes that deal
// with the caller's own data rely on call.userId.
std::vector<Route> AccountRoutes() {
  return {
      {"POST", "/v2/account/authenticate/*", Authenticate, Route::Access::ServerKey},
      {"POST", "/v2/account/session/refresh", RefreshSession, Route::Access::ServerKey},
      {"POST", "/v2/account/link/*", Link},
      {"POST", "/v2/account/unlink/*", Unlink},
      {"GET", "/v2/account", GetAccount},
      {"PUT", "/v2/account", UpdateAccount},
      {"GET", "/v2/user", GetUsers},
      {"GET", "/v2/friend", ListFriends},
      {"POST", "/v2/event", AcceptEvent},
      {"POST", "/v2/rpc/Vorne.Roz.NakamaSystem.SetDevicePrefsAsync", SetDevicePrefs},
      {"POST", "/v2/rpc/Vorne.Roz.NakamaSystem.RateAppAsync", RateApp},
  };
}

}  // namespace Vorne::LocalBackend
