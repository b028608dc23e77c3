#include "referee.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "content/board/board_layout.h"
#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "gameplay/board/merge_area.h"
#include "gameplay/day/day_json.h"
#include "gameplay/day/game_manager.h"
#include "gameplay/day/merge_system.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/leaderboards_nakama_system.h"
#include "kit/backend/nakama_system.h"
#include "platform/backend/api_error.h"
#include "platform/backend/pending_writes.h"
#include "platform/core/files.h"

namespace Vorne::Testing {

using namespace Client;

namespace {

int64_t Sum(const std::map<std::string, int64_t>& amounts) {
  return std::accumulate(amounts.begin(), amounts.end(), int64_t(0),
                         [](int64_t sum, const auto& entry) { return sum + entry.second; });
}

int64_t Amount(const std::map<std::string, int64_t>& amounts, const std::string& id) {
  const auto amount = amounts.find(id);
  return amount == amounts.end() ? 0 : amount->second;
}

// A backend that is being restarted or cut off answers nobody for a while, or answers with a server error, so
// a read is tried again for as long as Patience allows. The player stands still meanwhile.
template <class Send>
auto ReadBackend(GameHarness& game, Saboteur& saboteur, const Send& send) {
  constexpr double kPauseSeconds = 0.2;
  constexpr int kFirstServerError = 500;
  for (Patience patience(game);; game.Wait(kPauseSeconds)) {
    const auto reply = saboteur.Sparing(send);
    try {
      return game.Await(reply);
    } catch (const Nakama::TransportException&) {
      if (patience.RunsOut()) throw;
    } catch (const Nakama::ApiResponseException& refusal) {
      if (refusal.StatusCode < kFirstServerError || patience.RunsOut()) throw;
    }
  }
}

}  // namespace

void Referee::CheckErrors() {
  for (const std::string& error : game_.log.TakeUnhandled()) Report("unhandled error: " + error);
  // The day's record has paid for a write that the backend will never hear of.
  const std::vector<Log::Line> lines = game_.log.Lines();
  for (; linesSeen_ < lines.size(); ++linesSeen_)
    if (lines[linesSeen_].text.find(Nakama::PendingWrites::kKeptTooLong) != std::string::npos)
      Report("a pending write was dropped: " + lines[linesSeen_].text);
}

void Referee::Watch() {
  CheckErrors();
  const auto sight = DaySight::Look();
  if (!sight) return;
  if (GameManager::currentDayData()->isCompleted) completedDays_.insert(sight->day);
  CheckBoard(*sight);
  if (!scene_) CheckDayOpening(*sight);
  if (!order_) CheckBoxes(*sight);
}

void Referee::CheckBoard(const DaySight& sight) {
  std::vector<std::string> recorded = GameManager::currentDayData()->itemIdsOnScene;
  std::ranges::sort(recorded);
  if (recorded != sight.ItemIds()) Report("itemIdsOnScene differs from the board");

  for (const auto& item : game_.Find("Playground")->Get<MergeArea>()->itemsOnScene()) {
    const Vec3 at = item->Object().localPosition;
    const bool inside = std::abs(at.x) <= BoardLayout::kTrayHalfSize.x &&
                        std::abs(at.z) <= BoardLayout::kTrayHalfSize.y && at.y > -0.5f;
    // A thrown item, and the two of a running merge, are on their way through the air.
    if (!inside && !item->IsFlying() && !item->isMerging)
      Report(fmt::format("{} is off the board, at ({:.2f}, {:.2f}, {:.2f})", item->mergeObject.type, at.x,
                         at.y, at.z));
  }
}

void Referee::CheckDayOpening(const DaySight& sight) {
  scene_ = World::Get().Scene();
  if (sight.day < highestDay_)
    Report(fmt::format("the day number fell from {} to {}", highestDay_, sight.day));
  highestDay_ = std::max(highestDay_, sight.day);

  const auto nakama = GameCoordinator::Instance().nakamaSystem;
  const auto stored = ReadBackend(game_, saboteur_, [&] {
    return nakama->Client().ReadStorageObjectsAsync(
        nakama->Session(), {{"saves", Constants::STORATE_DAY_PROGRESS_KEY, nakama->UserId()}});
  });
  if (stored.Objects.empty()) return;
  const DayRef saved = DayFromJson(stored.Objects.front().Value);
  if (!saved->isCompleted &&
      (sight.day != saved->dayNumber || sight.orderNumber != saved->currentOrderIndex + 1))
    Report(fmt::format("the save of day {}, order {} was not resumed", saved->dayNumber,
                       saved->currentOrderIndex + 1));
}

// The backend may not have heard of a use yet. But if it holds less than a badge shows, a use was counted
// twice or a refill was lost.
void Referee::CheckBoxes(const DaySight& sight) {
  order_ = game_.Find("OrderUI");
  const Books books = ReadBooks();
  for (size_t i = 0; i < sight.boxes.size(); ++i)
    Expect(kSpawnerNames[i], books.boxes.at(kSpawnerNames[i]), sight.boxes[i].count.value_or(0),
           books.boxSize);
}

void Referee::DemandProgress() {
  if (std::exchange(lastTally_, tally_) != tally_ || !progress_) progress_.emplace(game_);
  if (progress_->RunsOut()) game_.WaitUntil([] { return false; }, "any progress", 0);
}

void Referee::WaitPatiently(const std::function<bool()>& condition, const std::string& what) {
  for (Patience patience(game_); !condition(); game_.Step())
    if (patience.RunsOut()) game_.WaitUntil(condition, what, 0);
}

void Referee::AwaitTheWrites() {
  WaitPatiently([] { return GameCoordinator::Instance().nakamaSystem->Writes().Pending().empty(); },
                "the pending writes to land");
}

void Referee::NoteCrash() { lostSpawns_ += GameCoordinator::Instance().mergeSystem->UnreportedUses(); }

Referee::Books Referee::ReadBooks() {
  const auto nakama = GameCoordinator::Instance().nakamaSystem;
  // Clients of its own, so that the game's caches learn nothing from this.
  const auto economy = std::make_shared<Roz::EconomyNakamaSystem>(nakama);
  const auto boards = std::make_shared<Roz::LeaderboardsNakamaSystem>(nakama, std::vector<std::string>());
  ReadBackend(game_, saboteur_, [&] { return economy->RefreshAsync(Constants::GetStoreType()); });
  const auto records = ReadBackend(game_, saboteur_, [&] {
    return boards->GetRecordsAsync(Constants::USER_LEADERBOARD_GLOBAL_ID, std::vector{nakama->UserId()});
  });

  Books books;
  for (const auto& record : records.OwnerRecords)
    books.day = int(Roz::ApiLeaderboardRecordExtensions::GetScoreNumeric(record));
  books.wallet = economy->Wallet();
  for (const char* box : kSpawnerNames) {
    books.boxes[box] = economy->Consumables().at(box)->Count();
    books.boxSize = economy->Consumables().at(box)->MaxCount();
  }
  return books;
}

int64_t Referee::UnfinishedPurchaseCoins() {
  const std::vector<std::string>& unfinished = game_.sandbox->purchasing.Unfinished();
  if (unfinished.empty()) return 0;
  const auto economy = std::make_shared<Roz::EconomyNakamaSystem>(GameCoordinator::Instance().nakamaSystem);
  ReadBackend(game_, saboteur_, [&] { return economy->RefreshStoreAsync(Constants::GetStoreType()); });
  int64_t coins = 0;
  for (const std::string& transaction : unfinished) {
    const std::string sku = transaction.substr(0, transaction.rfind(':'));
    for (const auto& item : economy->StoreItems())
      if (item->Cost() && item->Cost()->Sku() == sku && item->Reward())
        if (const auto paid = item->Reward()->Currencies().find(Constants::WALLET_COINS);
            paid != item->Reward()->Currencies().end())
          coins += paid->second;
  }
  return coins;
}

void Referee::OpenBooks() {
  // A write of the tutorial's day may still be on its way, and would land as if paid twice.
  AwaitTheWrites();
  opening_ = ReadBooks();
  unfinishedCoins_ = UnfinishedPurchaseCoins();
  openingTally_ = tally_;
  // The badges already show the uses that the backend has yet to hear of.
  const DaySight sight = DaySight::Look().value();
  for (size_t i = 0; i < sight.boxes.size(); ++i)
    if (const auto count = sight.boxes[i].count) opening_.boxes[kSpawnerNames[i]] = *count;
}

void Referee::Audit() {
  AwaitTheWrites();
  const Books books = ReadBooks();
  const auto since = [&](int Player::Tally::*count) { return tally_.*count - openingTally_.*count; };
  const auto follows = [&](const char* currency, int64_t expected, int64_t maybeMore = 0) {
    const int64_t change = Amount(books.wallet, currency) - Amount(opening_.wallet, currency);
    Expect(fmt::format("the change in {}", currency), change, expected, expected + maybeMore);
  };
  using Tally = Player::Tally;
  follows(Constants::WALLET_STARS, since(&Tally::days));
  follows(Constants::WALLET_LIKES, since(&Tally::likes));

  // A game that dies loses the spawns that it had not reported, and the items they made. What the boxes hold
  // beyond that was filled by refills in doubt, a whole box each.
  const int doubts = since(&Tally::refillsInDoubt);
  const int64_t uses =
      Sum(opening_.boxes) + since(&Tally::refills) * books.boxSize - since(&Tally::spawns) + lostSpawns_;
  const int64_t left = Sum(books.boxes);
  Expect("the uses left in the boxes", left, uses, uses + doubts * books.boxSize);
  if (books.boxSize > 0 && (left - uses) % books.boxSize != 0)
    Report(fmt::format("the boxes hold {} uses beyond those counted, which no number of refills makes",
                       left - uses));
  const int64_t filled =
      books.boxSize > 0 ? std::clamp<int64_t>((left - uses) / books.boxSize, 0, doubts) : 0;

  // Each box filled took one ticket, which a refill in doubt may have bought or earned by a video first.
  const int buys = since(&Tally::buysInDoubt), videos = since(&Tally::videosInDoubt);
  const int64_t gained = Amount(books.wallet, Constants::WALLET_TICKETS) -
                         Amount(opening_.wallet, Constants::WALLET_TICKETS) + since(&Tally::ticketsSpent) +
                         filled;
  Expect("the tickets that refills in doubt bought or earned", gained, 0, buys + videos);

  // Every order, sale and completion pays once, and so does each ticket bought; of those in doubt, as many
  // were bought as the tickets show, but for those that videos earned.
  const int64_t price = buys > 0 ? since(&Tally::coinsInDoubt) / buys : 0;
  const int64_t boughtLeast = std::clamp<int64_t>(gained - videos, 0, buys),
                boughtMost = std::clamp<int64_t>(gained, boughtLeast, buys);
  follows(Constants::WALLET_COINS,
          since(&Tally::coinsEarned) - since(&Tally::coinsSpent) - boughtMost * price,
          (boughtMost - boughtLeast) * price + unfinishedCoins_);
  Expect("the day number", books.day, highestDay_ + 1, highestDay_ + 1);
}

void Referee::CheckLeftovers() {
  CheckErrors();
  // Every session token begins like this.
  constexpr const char* kTokenStart = "eyJ";
  for (const Log::Line& line : Log::Recent())
    if (line.text.find(kTokenStart) != std::string::npos) Report("a token is in the log");
  for (const char* file : {"journal.jsonl", "journal.jsonl.old", "preferences.json"})
    if (ReadFile(game_.profile.PathOf(file)).value_or("").find(kTokenStart) != std::string::npos)
      Report(fmt::format("a token is in {}", file));
}

void Referee::Expect(const std::string& what, int64_t actual, int64_t least, int64_t most) {
  if (actual < least || actual > most)
    Report(fmt::format("{} is {} on the backend, and should be from {} to {}", what, actual, least, most));
}

void Referee::Report(const std::string& violation) {
  ++violations_;
  fmt::print(stderr, "Violation at {:.2f} s: {}\n", game_.clock.Seconds(), violation);
}

}  // namespace Vorne::Testing
