/*
 * Reads and writes the number of the player's current day, which is kept as the score of a
 * leaderboard record. Reading refreshes the board first, and falls back to day 1 only when a
 * refresh worked and there is still no record. Writing queues the score with the player's
 * metadata, waits until it lands or fails, and then refreshes the board.
 */
#include "gameplay/day/game_play_data.h"

#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/general_popup.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/write_lanes.h"
#include "kit/adapters/utilities.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/leaderboard_metadata.h"
#include "kit/backend/leaderboards_nakama_system.h"
#include "kit/backend/nakama_system.h"
#include "kit/backend/team_nakama_system.h"
#include "kit/systems/custom_logger.h"
#include "platform/core/waits.h"
#include "platform/device/host.h"
#include "platform/engine.h"

namespace Vorne::Client {

namespace {

using Boards = std::shared_ptr<Roz::LeaderboardsNakamaSystem>;

constexpr const char* kBoard = Constants::USER_LEADERBOARD_GLOBAL_ID;

// Answers the failure, if any.
Task<std::exception_ptr> TryRefresh(Boards boards) {
  // The failure is returned, not thrown, because a coroutine cannot co_await inside a catch block,
  // and the caller wants to try again.
  try {
    co_await boards->RefreshAsync(kBoard);
    co_return nullptr;
  } catch (const std::exception&) {
    co_return std::current_exception();
  }
}

Roz::LeaderboardUserMetadata Metadata(int likes) {
  const GameCoordinator& coordinator = GameCoordinator::Instance();
  Roz::LeaderboardUserMetadata metadata;
  metadata.Region =
      Roz::Utilities::Get2LetterISOCodeFromSystemLanguage(SystemLanguageOf(Host::Get().Language()));
  // The day's likes have not reached the wallet yet.
  metadata.Likes = likes + int(coordinator.economyNakamaSystem->Balance(Constants::WALLET_LIKES));
  if (const auto& teams = coordinator.teamNakamaSystem; teams->HasTeam()) {
    metadata.TeamName = teams->Team()->Name;
    metadata.TeamLogoIndex = teams->Team()->Icon;
  }
  return metadata;
}

void ShowNotSavedPopup() {
  GameCoordinator::Instance().UISystem->ShowPopup(PopupType::GeneralPopup, [](IPopup& shown) {
    auto& popup = shown.As<GeneralPopup>();
    popup.SetSize(1200, 600);
    popup.SetContent("Network Error", "Progress cannot be saved while in offline mode", GeneralPopup::Dismiss,
                     "Ok", GeneralPopup::Dismiss);
    // Higher than the 50 that DayCompletedPopup sets for itself.
    popup.SetSortingOrder(99);
  });
}

}  // namespace

Task<int> GamePlayData::GetCurrentDayNumber() {
  const Boards boards = GameCoordinator::Instance().leaderboardsNakamaSystem;
  std::exception_ptr failure = co_await TryRefresh(boards);
  // One retry, whose outcome replaces the first: a success here clears the failure.
  if (failure) failure = co_await TryRefresh(boards);

  try {
    // If there is a record, a failed refresh does not matter. A score below 1 reads as day 1.
    co_return std::max(1,
                       int(Roz::ApiLeaderboardRecordExtensions::GetScoreNumeric(boards->GetRecord(kBoard))));
  } catch (const KeyNotFoundException& noRecord) {
    // Guessing day 1 would get a new day saved over the player's real one.
    if (failure) std::rethrow_exception(failure);
    GameCoordinator::Instance().logger->WarnFormat(
        "Something went wrong when getting the current day: {0}\nProbably has no recored, defaulting to 1",
        Describe(noRecord));
    co_return 1;
  }
}

Task<> GamePlayData::SetDay(int nextDay, int likes) {
  const GameCoordinator& coordinator = GameCoordinator::Instance();
  Nakama::PendingWrites& writes = coordinator.nakamaSystem->Writes();
  const Task<std::string> landed = writes.Add({.kind = Nakama::PendingWrite::Kind::Score,
                                               .target = kBoard,
                                               .body = Metadata(likes).ToJson(),
                                               .score = nextDay,
                                               .lane = WriteLanes::kScore});
  // Asked for before the first wait, so that a quit during the sending is held back until the
  // write is settled.
  Engine::Get().HoldQuitFor(WhenDone(landed));
  try {
    co_await writes.SendNow({WriteLanes::kScore});
  } catch (const std::exception&) {
    // Kept, it lands once the backend answers: only a refusal loses it.
  }
  try {
    // This waits for the fate of the write itself, not of the attempt above, so the popup appears
    // only when the write has failed.
    co_await landed;
  } catch (const std::exception& error) {
    coordinator.logger->Warn(Describe(error));
    ShowNotSavedPopup();
  }
  // The outcome is dropped: the write is settled by now, and GetCurrentDayNumber refreshes again
  // by itself.
  co_await TryRefresh(coordinator.leaderboardsNakamaSystem);
}

}  // namespace Vorne::Client
