#pragma once

#include <map>

#include "frame/ui/general_popup.h"
#include "kit/systems/roles.h"
#include "platform/core/event.h"
#include "platform/sdk/purchasing.h"

namespace Vorne::Roz {
class EconomyNakamaSystem;
}

namespace Vorne::Client {

// Sells the store's coin packs and offers through the app store, and has the backend check and pay each
// receipt. A transaction stays unfinished until the backend has answered for it, so no payment is lost on the
// way; one that it did not answer for is sent again as soon as it answers.
class IAPSystem final : public Roz::IInitializeSystem,
                        public Sdk::IStoreListener,
                        public std::enable_shared_from_this<IAPSystem> {
 public:
  IAPSystem(std::shared_ptr<Roz::EconomyNakamaSystem> economy, Roz::LoggerRef logger)
      : economy_(std::move(economy)), logger_(std::move(logger)) {}

  std::string Name() const override { return "IAPSystem"; }
  bool IsInitialized() const { return controller_ && extensions_; }
  // Also completes when the app store fails or takes more than ten seconds; it may still connect later.
  Task<> InitializeAsync() override;
  // Another try at what start-up could not do, joining one under way; answers IsInitialized. Once the app
  // store connects, it delivers the purchases left unfinished.
  Task<bool> RetryInitializationAsync();
  // Raised when the app store connects, which makes its prices known.
  Event<> Connected;
  // Sends again, once each, the receipts that the backend did not answer for. Also runs by itself whenever
  // the backend answers a call.
  Task<> DeliverUnanswered();

  // "Buy" when the app store does not know the product.
  std::string GetProductLocalizedPrice(const std::string& productId) const;
  // `source` tells analytics where the purchase began.
  void BuyProductByID(const std::string& productId, const std::string& source);
  void RestorePurchases();
  void AddNewProductID(const std::vector<std::string>& productIds);

  void OnInitialized(Sdk::IStoreController& controller, Sdk::IExtensionProvider& extensions) override;
  void OnInitializeFailed(Sdk::InitializationFailureReason reason) override;
  Sdk::PurchaseProcessingResult ProcessPurchase(const Sdk::Product& purchase) override;
  void OnPurchaseFailed(const Sdk::Product& product, Sdk::PurchaseFailureReason reason) override;

 private:
  // Reads the catalogue and connects the app store with its products.
  Task<> Connect();
  void RegisterProducts();
  Task<> BuyOnceConnected(std::string productId, std::string source);
  // `sentBefore`: its receipt went to the backend already, and no answer came.
  Task<> Redeem(Sdk::Product purchase, bool sentBefore);
  Task<> UploadReceipt(Sdk::Product purchase, bool sentBefore);
  void KeepUnanswered(Sdk::Product purchase);
  bool IsUnanswered(const Sdk::Product& purchase) const;
  Task<> Report(Sdk::Product purchase);
  // One notice tells a purchase as on its way, and then as arrived.
  void TellOnItsWay(const std::string& transactionId);
  void TellArrived(const std::string& transactionId);

  std::shared_ptr<Roz::EconomyNakamaSystem> economy_;
  Roz::LoggerRef logger_;
  // Whether the app store connected, in the latest attempt.
  TaskCompletionSource<bool> initializationSignal_;
  Task<> connecting_;
  // A tap on a product waits for the app store to connect.
  bool buyingOnceConnected_ = false;
  std::string purchaseSource_;
  // Unfinished purchases whose receipts the backend may or may not have paid, to be sent again once it
  // answers. It pays each receipt once, so a second upload cannot pay twice.
  std::vector<Sdk::Product> unanswered_;
  bool delivering_ = false;
  // By transaction, the notices that told purchases as on their way, until they arrive.
  std::map<std::string, RetoldNotice> onItsWay_;
  Subscription whenAnswered_;
  Sdk::IStoreController* controller_ = nullptr;
  Sdk::IExtensionProvider* extensions_ = nullptr;
};

}  // namespace Vorne::Client
