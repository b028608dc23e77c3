// The boards "user" and "team", and "user-region-XX" and "team-region-XX" for every two-letter region.

#include <algorithm>

#include "local_backend/call.h"

namespace Vorne::LocalBackend {

namespace {

constexpr int kMaxNumScore = 1'000'000;

// Lowercase letters and the empty string are refused; Standings relies on the latter to reject a
// name that ends at "-region-".
bool IsRegion(std::string_view code) {
  return code.size() == 2 &&
         std::ranges::all_of(code, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

// The board that the call names, best first.
std::vector<Row> Standings(Call& call) {
  // "team-region-DE" gives the board "team" and the region "DE". A plain "team" gives an empty
  // region, which the query takes as the whole board. Anything else falls through to the refusal.
  for (const std::string board : {"user", "team"}) {
    const std::string prefix = board + "-region-";
    const std::string region = call.subject.starts_with(prefix) ? call.subject.substr(prefix.size()) : "";
    if (call.subject != board && !IsRegion(region)) continue;
    // The region filter applies before the ranks are numbered, so a regional board starts at 1.
    // Equal scores go to the earlier update, then to the owner id, which keeps the order the same
    // from one page to the next.
    return call.db.Rows(
        "SELECT *, row_number() OVER (ORDER BY score DESC, subscore DESC, update_time, owner_id) AS rank "
        "FROM standings WHERE board = ?1 AND (?2 = '' OR region = ?2) ORDER BY rank",
        {board, region});
  }
  throw Refusal(Status::NotFound, "Leaderboard not found.");
}

Json DescribeRecord(const std::string& board, const Row& standing) {
  Json record = {{"leaderboard_id", board},
                 {"num_score", standing.Integer("num_score")},
                 {"max_num_score", kMaxNumScore}};
  for (const char* text : {"owner_id", "username", "metadata", "rank"}) record[text] = standing.Text(text);
  // A zero score is left out, so a missing one means 0.
  for (const char* score : {"score", "subscore"})
    if (standing.Integer(score) != 0) record[score] = standing.Text(score);
  for (const char* time : {"create_time", "update_time"})
    record[time] = FormatUtcTime(standing.Integer(time));
  return record;
}

Json ListRecords(Call& call) {
  const Page page = call.QueryPage();
  const auto standings = Standings(call);
  const auto describe = [&](const Row& standing) { return DescribeRecord(call.subject, standing); };

  // Nakama gives the owners' records lowest score first.
  const auto owners = call.QueryList("owner_ids");
  std::vector<Row> owned;
  // The standings are best first, so walking them backwards gives the lowest first.
  std::copy_if(standings.rbegin(), standings.rend(), std::back_inserter(owned), [&](const Row& standing) {
    return std::ranges::count(owners, standing.Text("owner_id")) > 0;
  });

  Json reply = ListReply("owner_records", owned, describe);
  // An offset past the end is held to the number of rows, giving an empty page instead of an
  // invalid iterator: offset 50 with 30 rows starts at 30.
  const auto first = standings.begin() + std::min<int64_t>(page.offset, std::ssize(standings));
  page.Fill(reply, "records", "next_cursor", {first, standings.end()}, describe);
  // Held at 0 when the page before would be a partial one: offset 30 with a limit of 50 gives "0".
  // The first page has no previous cursor.
  if (page.offset > 0) reply["prev_cursor"] = std::to_string(std::max<int64_t>(page.offset - page.limit, 0));
  return reply;
}

Json WriteRecord(Call& call) {
  if (call.subject != "user") {
    // Called only for its refusal, so an unknown board is reported as not found and an existing
    // one as not writable.
    Standings(call);
    throw Refusal(Status::PermissionDenied, "Only the server writes to this leaderboard.");
  }
  const Json metadata = call.body.ObjectInText("metadata");
  // The pairs are compared score first, then subscore. Against a stored (10, 5), (10, 6) replaces
  // it, while (9, 99) and an equal (10, 5) change nothing, not even the metadata or region. So
  // num_score counts the first score and each improvement, not every attempt, and the creation
  // time survives updates.
  call.db.Run(
      "INSERT INTO scores VALUES (?1, ?2, ?3, 1, ?4, ?5, ?6, ?6) ON CONFLICT DO UPDATE "
      "SET score = ?2, subscore = ?3, num_score = num_score + 1, metadata = ?4, region = ?5, update_time = "
      "?6 "
      "WHERE (?2, ?3) > (score, subscore)",
      {call.userId, call.body.Integer("score", 0, Rules::kMaxScore),
       call.body.Integer("subscore", 0, Rules::kMaxScore), StoredJsonText(metadata),
       Arguments(metadata).Text("region"), call.now});
  // As on Nakama, the record takes the name from the session, so a rename shows once the session is renewed.
  call.db.Run("REPLACE INTO score_names VALUES (?, ?)", {call.userId, call.username});
  // Read after the write because the rank depends on the whole board. A score that was no
  // improvement is answered with the better one already stored.
  const auto standings = Standings(call);
  return DescribeRecord(call.subject, *std::ranges::find(standings, call.userId, [](const Row& row) {
                          return row.Text("owner_id");
                        }));
}

}  // namespace

std::vector<Route> LeaderboardRoutes() {
  return {{"GET", "/v2/leaderboard/*", ListRecords}, {"POST", "/v2/leaderboard/*", WriteRecord}};
}

}  // namespace Vorne::LocalBackend
