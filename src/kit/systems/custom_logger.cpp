/*
 * Sends errors to the engine log and to analytics, and drops the other levels.
 */
#include "kit/systems/custom_logger.h"

#include "platform/core/log.h"

namespace Vorne::Roz {

std::string CustomLogger::GetFormattedChannel(LogChannel channel) {
  // Indexed by the channel's value, so the order must match LogChannel: Network is 1 and gives
  // "[Network] ".
  constexpr const char* kNames[] = {"Default",     "Network",      "DataSystem",
                                    "Leaderboard", "Notification", "Inventory"};
  return fmt::format("[{}] ", kNames[int(channel)]);
}

void CustomLogger::Write(Level level, std::string message) {
  if (level != Level::Error) return;
  Log::Error(message);
  // The lock gives null before start-up sets the pointer and after the front is gone; the error is
  // then only logged.
  if (const auto analytics = AnalyticsSystem.lock()) analytics->SendError(message);
}

}  // namespace Vorne::Roz
