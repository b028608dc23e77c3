/*
 * Repeats one keyed purchase in a loop that returns in only two ways: the backend accepts it, or
 * refuses it for good.
 */
#include "services/store/keyed_purchase.h"

#include <algorithm>

#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/systems/custom_logger.h"
#include "platform/backend/api_error.h"
#include "platform/backend/pending_writes.h"
#include "platform/core/waits.h"

namespace Vorne::Client {

Task<bool> PurchaseUntilAnswered(std::shared_ptr<Roz::EconomyNakamaSystem> economy, std::string itemId,
                                 std::string key, std::string what, std::function<void()> whileUnanswered) {
  // Between repeats, as between the tries of a write that is kept until it lands.
  using Writes = Nakama::PendingWrites;
  // The pauses double up to the longest: a first of 1 and a longest of 10 would give 1, 2, 4, 8,
  // 10, 10.
  for (double pause = Writes::kFirstPauseSeconds;;
       pause = std::min(2 * pause, Writes::kLongestPauseSeconds)) {
    try {
      co_await economy->PurchaseStoreItemAsync(itemId, Constants::GetStoreType(), {}, key);
      co_return true;
    } catch (const std::exception& error) {
      GameCoordinator::Instance().logger->ErrorFormat("Something went wrong while purchasing {0}, error: {1}",
                                                      what, Describe(error));
      if (Nakama::IsRefusedForGood(std::current_exception())) co_return false;
    }
    if (whileUnanswered) whileUnanswered();
    // Waits outside the handler, because co_await is not allowed inside one.
    co_await Delay(pause);
  }
}

}  // namespace Vorne::Client
