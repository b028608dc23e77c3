/*
 * Turns typed analytics calls into named events with text keys, and passes each to LogEvent, which
 * a derived class supplies. The names and keys are what the receiving services see, so changing
 * one changes the recorded data.
 */
#include "kit/systems/event_sink.h"

namespace Vorne::Roz {

void EventSink::AdImpression(const std::string& id, const std::string& placement, const std::string& type) {
  LogEvent("adStarted", {{"id", id}, {"placement", placement}, {"type", type}});
}

void EventSink::TutorialBegin(const std::string& id) { LogEvent("tutorialStarted", {{"id", id}}); }

void EventSink::TutorialStepCompleted(const std::string& id, const std::string& stepId) {
  LogEvent("tutorialStepCompleted", {{"id", id}, {"stepId", stepId}});
}

void EventSink::TutorialEnd(const std::string& id) { LogEvent("tutorialCompleted", {{"id", id}}); }

// A derived sink calls this with its own key for the transaction id. An unknown dollar amount is
// sent as an empty text, which keeps it apart from a real 0.
void EventSink::LogPurchase(const PurchaseInfo& purchase, const char* transactionIdKey) {
  LogEvent("purchaseCompleted",
           {{"amount", purchase.amount},
            {"currency", purchase.currency},
            {"id", purchase.id},
            {"amountInUsd", purchase.amountInUsd ? Sdk::TextOf(*purchase.amountInUsd) : ""},
            {"product", purchase.product},
            {"receiptInfo", purchase.receiptInfo},
            {"sku", purchase.sku},
            {"store", purchase.store},
            {transactionIdKey, purchase.transactionId},
            {"source", purchase.source}});
}

}  // namespace Vorne::Roz
