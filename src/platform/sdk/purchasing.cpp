/*
 * Gives the failure reasons their printable names and finds products by id.
 */
#include "platform/sdk/purchasing.h"

namespace Vorne::Sdk {

const char* NameOf(InitializationFailureReason reason) {
  // Indexed by the enum value, so the names must keep the enumerators' order.
  constexpr const char* kNames[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
  return kNames[int(reason)];
}

const char* NameOf(PurchaseFailureReason reason) {
  constexpr const char* kNames[] = {
      "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
      "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
  return kNames[int(reason)];
}

// The pointer leads into the vector behind Products() and lasts no longer than that element.
const Product* IStoreController::WithID(const std::string& id) const {
  for (const Product& product : Products())
    if (product.definition.id == id) return &product;
  return nullptr;
}

}  // namespace Vorne::Sdk
