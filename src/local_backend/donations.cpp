// Requests for help tickets. A player has one at a time, which stays listed after its end until they ask
// again.

#include "local_backend/call.h"
#include "local_backend/wallet.h"

namespace Vorne::LocalBackend {

namespace {

// A request with its gifts. The count is the sum of the gifts and claimCount the part already paid
// out, so their difference is what the player is still owed.
struct Donation {
  // The expiry second itself is already outside the request.
  bool IsOpen(int64_t now) const { return now < expireTime; }

  std::string userId;
  int64_t claimCount, expireTime;
  std::vector<Row> gifts;
  int64_t count = 0;
};

std::optional<Donation> FindDonation(Call& call, const std::string& userId) {
  const auto row = call.db.First("SELECT * FROM donations WHERE user_id = ?", {userId});
  if (!row) return std::nullopt;
  Donation donation{userId, row->Integer("claim_count"), row->Integer("expire_time"),
                    call.db.Rows("SELECT * FROM gifts WHERE user_id = ? ORDER BY rowid", {userId})};
  // The total is not stored but added up on each read: gifts of 2 and 1 make 3.
  for (const Row& gift : donation.gifts) donation.count += gift.Integer("count");
  return donation;
}

Json DescribeDonation(const Donation& donation, int64_t now) {
  Json described = {{"id", Rules::kDonationId},
                    {"name", "Help tickets"},
                    {"user_id", donation.userId},
                    {"count", std::to_string(donation.count)},
                    {"claim_count", std::to_string(donation.claimCount)},
                    {"max_count", std::to_string(Rules::kDonationMaxCount)},
                    {"user_contribution_max_count", std::to_string(Rules::kDonationGiftsPerTeammate)},
                    {"current_time", std::to_string(now)},
                    {"expire_time", std::to_string(donation.expireTime)}};
  // The reward for a single ticket, matching PayOut, which adds one unit of the currency for each
  // one counted.
  described["reward"]["currencies"][std::string(Rules::kDonationCurrency)] = "1";
  // Without gifts the reply has no "contributors" key at all, rather than an empty list.
  for (const Row& gift : donation.gifts)
    described["contributors"].push_back({{"user_id", gift.Text("giver_id")}, {"count", gift.Text("count")}});
  return described;
}

void RequireDonationId(const std::string& id) {
  Require(id == Rules::kDonationId, Status::InvalidArgument, "Unknown donation.");
}

// Whether the caller is in a team, and that player in the same.
bool IsInCallersTeam(Call& call, const std::string& userId) {
  // The join needs a row for both players, so someone without a team matches nobody. Passing the
  // caller's own id asks whether they are in a team at all.
  return call.db
      .First(
          "SELECT 1 FROM active_members a JOIN active_members b USING (team_id) WHERE a.user_id = ? AND "
          "b.user_id = ?",
          {call.userId, userId})
      .has_value();
}

// Pays only the unclaimed part, then raises the claimed count to match. With 3 given and 1 claimed
// it pays 2, and a second call pays 0. The donation is changed in place, so a description made
// afterwards shows the new claim count.
void PayOut(Call& call, Donation& donation) {
  Wallet(call.db, donation.userId).Add({Rules::kDonationCurrency, donation.count - donation.claimCount});
  donation.claimCount = donation.count;
  call.db.Run("UPDATE donations SET claim_count = ? WHERE user_id = ?",
              {donation.claimCount, donation.userId});
}

Json RequestDonation(Call& call) {
  RequireDonationId(call.body.Text("donation_id"));
  Require(IsInCallersTeam(call, call.userId), Status::FailedPrecondition,
          "Only a team's members ask for help.");
  if (auto last = FindDonation(call, call.userId)) {
    // Asking again during an open request returns that request without "created", and changes
    // nothing.
    if (last->IsOpen(call.now)) return {{"donation", DescribeDonation(*last, call.now)}};
    // What was given while the player was away must not go with the old request.
    PayOut(call, *last);
    call.db.Run("DELETE FROM donations WHERE user_id = ?", {call.userId});
  }
  call.db.Run("INSERT INTO donations VALUES (?, 0, ?)", {call.userId, call.now + Rules::kDonationSeconds});
  // Read back from the database, so the reply describes the row as it was stored.
  return {{"created", true}, {"donation", DescribeDonation(*FindDonation(call, call.userId), call.now)}};
}

Json Donate(Call& call) {
  RequireDonationId(call.body.Text("donation_id"));
  const std::string userId = call.body.Id("user_id");
  // The caller has to be ruled out separately, because the team check is true for a player
  // compared with themselves.
  Require(userId != call.userId && IsInCallersTeam(call, userId), Status::PermissionDenied,
          "Only a teammate can give.");
  const auto donation = FindDonation(call, userId);
  Require(donation && donation->IsOpen(call.now), Status::NotFound, "The player has no open request.");
  // This limits the request as a whole; the insert below limits each giver. A gift adds one, so
  // any total under the maximum has room for it.
  Require(donation->count < Rules::kDonationMaxCount, Status::FailedPrecondition, "The request is full.");
  // The first gift inserts a row with a count of 1, and later ones raise it while it is below the
  // limit per teammate. At the limit the WHERE suppresses the update, Run returns 0 and the gift
  // is refused.
  Require(
      call.db.Run(
          "INSERT INTO gifts VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1 WHERE count < ?",
          {userId, call.userId, Rules::kDonationGiftsPerTeammate}),
      Status::FailedPrecondition, "The player has already given to this request.");
  // Giving takes nothing from the giver here; their balances are only described.
  return Wallet(call.db, call.userId).DescribeUpdate();
}

Json ClaimDonations(Call& call) {
  const auto ids = call.body.Texts("donation_ids");
  // Every id is checked before anything is paid, so one unknown id refuses the whole claim.
  for (const std::string& id : ids) RequireDonationId(id);
  Json reply = Json::object();
  // An ended request can still be claimed, as the expiry is not tested. An id listed twice pays
  // once, because the list only decides whether to claim, while an empty list claims nothing.
  if (auto donation = FindDonation(call, call.userId); donation && !ids.empty()) {
    PayOut(call, *donation);
    reply["donations"].push_back(DescribeDonation(*donation, call.now));
  }
  return reply;
}

Json GetDonations(Call& call) {
  Json reply = Json::object();
  // Players without a request and players outside the caller's team are left out silently instead
  // of failing the call. The caller's own request is shown even when they have no team.
  for (const std::string& userId : call.body.Texts("ids"))
    if (const auto donation = FindDonation(call, userId);
        donation && (userId == call.userId || IsInCallersTeam(call, userId)))
      reply["donations"].push_back(DescribeDonation(*donation, call.now));
  return reply;
}

}  // namespace

std::vector<Route> DonationRoutes() {
  return {
      {"POST", "/v2/rpc/Vorne.Roz.EconomyNakamaSystem.RequestDonationAsync", RequestDonation},
      {"POST", "/v2/rpc/Vorne.Roz.EconomyNakamaSystem.DonateAsync", Donate},
      {"POST", "/v2/rpc/Vorne.Roz.EconomyNakamaSystem.ClaimDonationsAsync", ClaimDonations},
      {"POST", "/v2/rpc/Vorne.Roz.EconomyNakamaSystem.GetDonationsAsync", GetDonations},
  };
}

}  // namespace Vorne::LocalBackend
