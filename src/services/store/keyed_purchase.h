#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/task.h"

namespace Vorne::Roz {
class EconomyNakamaSystem;
}

namespace Vorne::Client {

// Buys an item for currencies, sending the purchase again under the same key until the backend answers it:
// the backend applies a key once and answers a repeat as a success, so nothing is bought twice. Answers
// whether the purchase was made; false once the backend refuses it. `whileUnanswered` follows each try
// that got no answer, `what` names the item in the log.
Task<bool> PurchaseUntilAnswered(std::shared_ptr<Roz::EconomyNakamaSystem> economy, std::string itemId,
                                 std::string key, std::string what, std::function<void()> whileUnanswered);

}  // namespace Vorne::Client
