/*
 * Puts prepared days on the backend and reads back what it holds, so that tests compare the game
 * with stored data and not with its own memory. A test usually makes a day, resumes it, plays, and
 * then asks for the stored day, wallet or score.
 */
#include "gameplay/day/day_fixture.h"

#include "frame/startup/constants.h"
#include "gameplay/day/day_json.h"
#include "gameplay/day/order_creator.h"
#include "kit/backend/economy_nakama_system.h"
#include "platform/core/strings.h"

namespace Vorne::Testing {

using namespace Client;

DayRef DayFixture::MakeDay(int number, const std::vector<Ids>& orders, Ids board) {
  auto day = std::make_shared<Day>(number);
  for (const Ids& ids : orders) {
    std::vector<Item> items;
    for (const std::string& id : ids) items.push_back({.id = id});
    day->orders.emplace_back(items).TotalRewards = kPrize;
  }
  day->itemIdsOnScene = std::move(board);
  // Works on the finished day, so the orders and the board are filled in before it.
  OrderCreator::CalculateDayItemsProbability(*day);
  return day;
}

void DayFixture::Store(const std::string& json) {
  game.Await(game.Api().WriteStorageObjectsAsync(game.SignInPlayer(), {{"saves", "dayProgress", json}}));
}

void DayFixture::Resume(const DayRef& day) {
  // The day must be stored before the launch, which then finds it as the player's progress.
  Store(DayToJson(*day));
  game.LaunchToMenu(day->dayNumber);
  game.PlayDay();
  game.Wait(1);
}

DayRef DayFixture::StoredDay() {
  const auto session = game.SignInPlayer();
  const auto stored =
      game.Await(game.Api().ReadStorageObjectsAsync(session, {{"saves", "dayProgress", session->UserId()}}));
  return stored.Objects.empty() ? nullptr : DayFromJson(stored.Objects.front().Value);
}

std::shared_ptr<Roz::EconomyNakamaSystem> DayFixture::ReadEconomy() {
  // Gives writes still under way time to land. A new economy object is then refreshed, so nothing
  // the game has cached is read.
  game.Wait(0.5);
  const auto economy = std::make_shared<Roz::EconomyNakamaSystem>(game.Coordinator().nakamaSystem);
  game.Await(economy->RefreshAsync(Constants::GetStoreType()));
  return economy;
}

int64_t DayFixture::StoredWallet(const std::string& currency) { return ReadEconomy()->Wallet().at(currency); }

int64_t DayFixture::StoredScore() {
  const auto session = game.SignInPlayer();
  const auto records = game.Await(game.Api().ListLeaderboardRecordsAsync(
      session, Constants::USER_LEADERBOARD_GLOBAL_ID, {session->UserId()}, 1));
  // A missing record and a score that is no integer both count as 0.
  return records.OwnerRecords.empty() ? 0 : ParseInteger(records.OwnerRecords.front().Score).value_or(0);
}

int64_t DayFixture::StoredBoxA() { return ReadEconomy()->Consumables().at("spawner_A")->Count(); }

std::vector<Sdk::Journal::Entry> DayFixture::Events(const std::string& name) const {
  return game.sandbox->journal.Read(Sdk::LocalAnalyticsService::kName, name);
}

void DayFixture::Spawn(int count) {
  while (count-- > 0) player.TapBox(0);
}

}  // namespace Vorne::Testing
