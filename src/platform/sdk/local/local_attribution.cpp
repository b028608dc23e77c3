/*
 * Turns attribution calls into journal entries, where an event's token is the entry's name and its
 * amount, currency and transaction id are added only when the event carries revenue.
 */
#include "platform/sdk/local/local_attribution.h"

namespace Vorne::Sdk {

void LocalAttribution::Start(const Config& config) {
  journal_.Write(kName, "start",
                 {{"environment", config.environment == Environment::Production ? "production" : "sandbox"},
                  {"external_device_id", config.externalDeviceId}});
}

void LocalAttribution::TrackEvent(const Event& event) {
  Properties values;
  if (const auto& revenue = event.revenue)
    values = {{"revenue", revenue->amount},
              {"currency", revenue->currency},
              {"transaction_id", revenue->transactionId}};
  journal_.Write(kName, event.token, values);
}

}  // namespace Vorne::Sdk
