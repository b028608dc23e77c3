#include "services/store/keyed_purchase.h"

#include <algorithm>

#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/systems/custom_logger.h"
#include "platform/backend/api_error.h"
#include "platform/core/waits.h"

namespace Vorne::Client {

namespace {

// Between repeats.
constexpr double kFirstPauseSeconds = 1, kLongestPauseSeconds = 30;

// The backend looked at the request and did not apply it.
bool IsRefusal(const std::exception& error) {
  const auto* refusal = dynamic_cast<const Nakama::ApiResponseException*>(&error);
  return refusal && refusal->StatusCode >= 400 && refusal->StatusCode < 500;
}

}  // namespace

Task<bool> PurchaseUntilAnswered(std::shared_ptr<Roz::EconomyNakamaSystem> economy, std::string itemId,
                                 std::string key, std::string what, std::function<void()> whileUnanswered) {
  for (double pause = kFirstPauseSeconds;; pause = std::min(2 * pause, kLongestPauseSeconds)) {
    try {
      co_await economy->PurchaseStoreItemAsync(itemId, Constants::GetStoreType(), {}, key);
      co_return true;
    } catch (const std::exception& error) {
      GameCoordinator::Instance().logger->ErrorFormat("Something went wrong while purchasing {0}, error: {1}",
                                                      what, Describe(error));
      if (IsRefusal(error)) co_return false;
    }
    if (whileUnanswered) whileUnanswered();
    co_await Delay(pause);
  }
}

}  // namespace Vorne::Client
