#pragma once

// The app store's purchase layer. Every product is a consumable, and every callback runs on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ambient.h"

namespace Vorne::Sdk {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};

// A pending transaction is delivered again at every start until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

const char* NameOf(InitializationFailureReason reason);
const char* NameOf(PurchaseFailureReason reason);

struct ProductDefinition {
  // The SKU.
  std::string id;
  // What the game pays out for it. The store only carries these back.
  std::string payoutSubtype = {};
  int64_t payoutQuantity = 0;
  bool enabled = true;
};

struct Product {
  ProductDefinition definition;
  bool availableToPurchase = false;
  double localizedPrice = 0;
  std::string localizedPriceString = {}, isoCurrencyCode = {};
  // Set in a purchase. The receipt is a JSON object whose "Payload" is the store's proof of payment.
  std::string transactionID = {}, receipt = {};
};

class IStoreController {
 public:
  virtual const std::vector<Product>& Products() const = 0;
  // Null for a product that is not listed.
  const Product* WithID(const std::string& id) const;

  // Ends in the listener's ProcessPurchase or OnPurchaseFailed.
  virtual void InitiatePurchase(const Product& product) = 0;
  virtual void ConfirmPendingPurchase(const Product& purchase) = 0;
  virtual void FetchAdditionalProducts(std::vector<ProductDefinition> definitions,
                                       std::function<void()> onFetched,
                                       std::function<void(InitializationFailureReason)> onFailed) = 0;

 protected:
  ~IStoreController() = default;
};

// What only some stores can do.
class IExtensionProvider {
 public:
  virtual std::string PlatformName() const = 0;
  virtual bool IsApplePlatform() const = 0;
  virtual void RestoreAppleTransactions(std::function<void(bool succeeded)> onAnswered) = 0;

 protected:
  ~IExtensionProvider() = default;
};

class IStoreListener {
 public:
  // Both live as long as the purchase layer.
  virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;

 protected:
  ~IStoreListener() = default;
};

class Purchasing : public Ambient<Purchasing> {
 public:
  virtual ~Purchasing() = default;
  // Connects to the store, tells the listener how that went, and then delivers the unfinished transactions.
  virtual void Initialize(std::weak_ptr<IStoreListener> listener,
                          std::vector<ProductDefinition> products) = 0;
};

}  // namespace Vorne::Sdk
