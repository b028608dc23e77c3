/*
 * Plays purchases, grants, consumption, receipts, rewarded videos and team donations against an
 * in-process backend, and checks both the reply and what the player holds afterwards. Boxes and
 * Give always concern Ann, whoever else takes part. Fresh accounts are made for each test, so the
 * expected numbers are running sums from the same starting amounts and depend on the order of the
 * calls. The test of how long keys are kept uses a database on disk instead, and ages the keys by
 * moving the virtual clock.
 */
#include "local_backend/backend_fixture.h"
#include "local_backend/database.h"
#include "support/temp_directory.h"

namespace Vorne::Testing {

namespace {

class BackendEconomy : public BackendFixture {
 protected:
  // Sends no key, so equal calls are separate purchases unless a receipt ties them together.
  int Buy(const Account& buyer, const std::string& item, const std::string& receipt = "") {
    return Economy(buyer, "PurchaseStoreItem", {{"item_id", item}, {"receipt", receipt}, {"store_type", 2}})
        .status;
  }
  std::string Boxes() {
    return Column(Economy(ann, "GetStore", {{"store_type", 2}}).body["consumables"], "/count");
  }
  Reply Ask(const Account& asker) {
    return Economy(asker, "RequestDonation", {{"donation_id", "team_help_tickets"}});
  }
  int Give(const Account& giver) {
    return Economy(giver, "Donate", {{"donation_id", "team_help_tickets"}, {"user_id", ann.id}}).status;
  }

  // A new player has 100 coins and 3 tickets, and 60 in each of the three boxes; the sums in the
  // tests start from these.
  const Account ann = SignUp("Ann"), bob = SignUp("Bob");
};

TEST_F(BackendEconomy, ConsumingTooMuchFailsWholeAndATicketFillsABox) {
  // 61 of spawner_B is one more than Ann has. The refusal leaves spawner_A at 60 too, although 10
  // of it were there to take.
  const Json use = {{"spawner_A", 10}, {"spawner_B", 61}};
  EXPECT_EQ(Economy(ann, "Consume", {{"consumables", use}}).status, 400);
  EXPECT_EQ(Boxes(), "60 60 60");
  // With overconsume the shortfall is dropped: 60 - 10 = 50, and 60 - 61 becomes 0.
  Json reply = Economy(ann, "Consume", {{"consumables", use}, {"overconsume", true}}).body;
  EXPECT_EQ(Column(reply["inventory"]["consumables"], "/count"), "50 0 60");
  EXPECT_EQ(reply["wallet"]["tickets"], "3");

  EXPECT_EQ(Buy(ann, "refill_spawner_A"), 200);
  EXPECT_EQ(Boxes(), "60 0 60");
  // The refill took one ticket of 3, so this takes the last two. The 99 coins left buy one ticket
  // at 50 but not a second, which leaves 49.
  Economy(ann, "Grant", {{"currencies", {{"tickets", -2}, {"coins", -1}}}});
  EXPECT_EQ(Buy(ann, "refill_spawner_B"), 400);
  EXPECT_EQ(Buy(ann, "refill_ticket"), 200);
  EXPECT_EQ(Buy(ann, "refill_ticket"), 400);
  EXPECT_EQ(Buy(ann, "refill_spawner_B"), 200);
  EXPECT_EQ(Boxes(), "60 60 60");
  EXPECT_EQ(Balance(ann, "coins"), 49);
}

TEST_F(BackendEconomy, AKeyedChangeIsAppliedOncePerPlayerAndARefusalLeavesItsKeyUnused) {
  const Json grant = {{"currencies", {{"coins", 10}}}, {"key", "day-3-order-1"}};
  for (int i = 0; i < 3; ++i) {
    const Reply reply = Economy(ann, "Grant", grant);
    EXPECT_EQ(reply.status, 200) << "a repeat is a success";
    EXPECT_EQ(reply.body["wallet"]["coins"], "110");
  }
  EXPECT_EQ(Economy(bob, "Grant", grant).status, 200);
  EXPECT_EQ(Balance(bob, "coins"), 110) << "keys are each player's own";
  for (int i = 0; i < 2; ++i) Economy(ann, "Grant", {{"currencies", {{"coins", 1}}}});
  EXPECT_EQ(Balance(ann, "coins"), 112) << "a change without a key is applied each time";

  const Json tooMuch = {{"consumables", {{"spawner_A", 61}}}, {"key", "use-1"}};
  // The refused 61 leaves the key free for the 6 that follows. Sending that again succeeds without
  // effect, so the box ends at 60 - 6 = 54 and not at 48.
  EXPECT_EQ(Economy(ann, "Consume", tooMuch).status, 400);
  EXPECT_EQ(Economy(ann, "Consume", {{"consumables", {{"spawner_A", 6}}}, {"key", "use-1"}}).status, 200);
  EXPECT_EQ(Economy(ann, "Consume", {{"consumables", {{"spawner_A", 6}}}, {"key", "use-1"}}).status, 200);
  EXPECT_EQ(Boxes(), "54 60 60");

  const Json ticket = {{"item_id", "refill_ticket"}, {"store_type", 2}, {"key", "tap-1"}};
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Economy(ann, "PurchaseStoreItem", ticket).status, 200);
  // Two calls with one key are one purchase: 112 - 50 = 62 coins and 3 + 1 = 4 tickets.
  EXPECT_EQ(Balance(ann, "coins"), 62);
  EXPECT_EQ(Balance(ann, "tickets"), 4);
}

struct Folder {
  TempDirectory folder;
};

// On disk, so that a connection of the test's own sees which keys it keeps.
class BackendKeys : public Folder, public BackendFixture {
 protected:
  // Folder is the first base, so its directory exists before the backend opens a database there,
  // and outlives the backend.
  BackendKeys() : BackendFixture(folder.Path()) {}

  int64_t KeysOf(const Account& player) {
    LocalBackend::Database db(folder.Path() + "/backend.sqlite", "");
    // A count gives one row even when no key matches, so there is always a row to dereference.
    return db.First("SELECT count(*) AS keys FROM applied_keys WHERE user_id = ?", {player.id})
        ->Integer("keys");
  }
};

// Bob signs in anew each time, as his tokens last a week.
TEST_F(BackendKeys, AreForgottenAfterAMonthWhoeverCalls) {
  constexpr int64_t kDay = 24 * 60 * 60;
  const Account ann = SignUp("Ann");
  Economy(ann, "Grant", {{"currencies", {{"coins", 10}}}, {"key", "day-3-order-1"}});
  // Ann's key is 29 days old after this and 31 after the next advance, so the limit falls between
  // the two.
  clock.Advance(29 * kDay);
  ASSERT_EQ(
      Economy(SignUp("Bob"), "Grant", {{"currencies", {{"coins", 10}}}, {"key", "day-3-order-1"}}).status,
      200);
  EXPECT_EQ(KeysOf(ann), 1) << "a key is kept as long as the game may send it again";
  clock.Advance(2 * kDay);
  const Account bob = SignUp("Bob");
  Economy(bob, "Grant", {{"currencies", {{"coins", 10}}}, {"key", "day-3-order-2"}});
  EXPECT_EQ(KeysOf(ann), 0) << "the keys of a player who left go too";
  // Signing up under the same name sends the same device id, so both of Bob's keys belong to one
  // account. The older is only two days old.
  EXPECT_EQ(KeysOf(bob), 2);
}

TEST_F(BackendEconomy, AReceiptPaysOnceAndForItsOwnItem) {
  const std::string receipt = "sandbox:plovaster.coins.1:first";
  for (const char* forged : {"", "sandbox:plovaster.coins.6:", "plovaster.coins.6:x"})
    EXPECT_EQ(Buy(ann, "coins_6", forged), 400);
  // A receipt for another item is refused without being used up, as the next purchase still
  // succeeds with it.
  EXPECT_EQ(Buy(ann, "coins_6", receipt), 400);
  EXPECT_EQ(Buy(ann, "coins_1", receipt), 200);
  EXPECT_EQ(Buy(ann, "coins_1", receipt), 409);
  // Unlike a key, a receipt is used up for every player at once.
  EXPECT_EQ(Buy(bob, "coins_1", receipt), 409);
  EXPECT_EQ(Balance(ann, "coins"), 350);
  EXPECT_EQ(Balance(bob, "coins"), 100);
}

TEST_F(BackendEconomy, AVideoPaysOnceWhenTheAdNetworkConfirmsIt) {
  const auto start = [&] {
    return Economy(ann, "PlacementStart", {{"placement_id", "pv_free_refill"}})
        .body["reward_id"]
        .get<std::string>();
  };
  const auto status = [&](const Account& player, const std::string& id) {
    return Economy(player, "PlacementStatus", {{"reward_id", id}});
  };
  const std::string first = start();
  // Whoever the viewer is, the report is about the first video, so naming Bob finds nothing.
  const auto confirm = [&](const std::string& authorization, const Account& viewer) {
    return Send(authorization, "POST", "/sandbox/video-watched",
                ToJsonText({{"user_id", viewer.id}, {"reward_id", first}}))
        .status;
  };
  EXPECT_EQ(confirm(ann.bearer, ann), 401);
  EXPECT_EQ(confirm(Key(), bob), 404);
  EXPECT_FALSE(status(ann, "").body.contains("success"));

  EXPECT_EQ(confirm(Key(), ann), 200);
  // The repeated report is accepted but pays nothing more: 3 + 1 = 4 tickets.
  EXPECT_EQ(confirm(Key(), ann), 200);
  EXPECT_EQ(Balance(ann, "tickets"), 4);
  EXPECT_EQ(status(ann, "").body["success"], true);
  EXPECT_EQ(status(bob, first).status, 404);

  // The newer video now answers the query that just showed success, while the first keeps its
  // result under its own id.
  start();
  EXPECT_FALSE(status(ann, "").body.contains("success"));
  EXPECT_EQ(status(ann, first).body["success"], true);
}

TEST_F(BackendEconomy, TeammatesGiveOneTicketEachUpToFiveAndNoneIsLost) {
  EXPECT_EQ(Ask(ann).status, 400);
  const std::string team = CreateTeam(ann, "Givers").body["id"];
  std::vector<Account> mates;
  for (const char* name : {"M1", "M2", "M3", "M4", "M5", "M6"})
    Group(mates.emplace_back(SignUp(name)), team, "join");

  EXPECT_EQ(Give(mates[0]), 404);
  EXPECT_EQ(Ask(ann).body["created"], true);
  EXPECT_EQ(Give(ann), 403);
  EXPECT_EQ(Give(bob), 403);
  EXPECT_EQ(Give(mates[0]), 200);
  EXPECT_EQ(Give(mates[0]), 400);
  // The giver still has the 3 tickets of the start, so a gift costs nothing.
  EXPECT_EQ(Balance(mates[0], "tickets"), 3);
  // Asking while a request is open returns that same request, with the gift it already has.
  EXPECT_EQ(Ask(ann).body["donation"]["count"], "1");

  const Json ids = {{"ids", {ann.id}}};
  EXPECT_EQ(Column(Economy(mates[1], "GetDonations", ids).body["donations"], "/contributors/0/user_id"),
            mates[0].id);
  EXPECT_TRUE(Economy(bob, "GetDonations", ids).body.empty());

  // The second claim finds nothing new: claim_count stays at 1, and Ann has 3 + 1 = 4 tickets.
  for (int claims = 0; claims < 2; ++claims)
    EXPECT_EQ(
        Column(Economy(ann, "ClaimDonations", {{"donation_ids", {"team_help_tickets"}}}).body["donations"],
               "/claim_count"),
        "1");
  EXPECT_EQ(Balance(ann, "tickets"), 4);
  // mates[0] gave the first ticket, so mates 1 to 4 fill the request and mates[5] comes too late.
  for (int mate = 1; mate < 6; ++mate) EXPECT_EQ(Give(mates[mate]), mate < 5 ? 200 : 400);

  // Four were never claimed.
  clock.Advance(4 * 60 * 60);
  EXPECT_EQ(Give(mates[5]), 404);
  EXPECT_EQ(Ask(ann).body["donation"]["count"], "0");
  // The unclaimed gifts were paid out all the same: 4 + 4 = 8.
  EXPECT_EQ(Balance(ann, "tickets"), 8);
  // One gift per giver holds for each request, so mates[0] may give to the new one.
  EXPECT_EQ(Give(mates[0]), 200);
}

}  // namespace

}  // namespace Vorne::Testing
