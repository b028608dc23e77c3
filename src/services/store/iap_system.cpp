/*
 * Takes a purchase from the player's tap to the coins in the wallet. Connect registers the
 * catalogue's products with the app store; BuyProductByID starts a payment, the store hands it to
 * ProcessPurchase, and Redeem uploads its receipt and tells the player how it went. The
 * transaction is confirmed in UploadReceipt and nowhere else, once the backend has accepted or
 * refused the receipt. Receipts without such a verdict wait in unanswered_ and go through Redeem
 * again when the backend next answers a call. The public calls that use the app store check
 * IsInitialized first, since the controller is null until OnInitialized.
 */
#include "services/store/iap_system.h"

#include <algorithm>

#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/general_popup.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/merge_analytics_system.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/nakama_system.h"
#include "kit/systems/prerequisite_exception.h"
#include "platform/backend/api_error.h"
#include "platform/core/base64.h"
#include "platform/core/waits.h"
#include "platform/device/preferences.h"
#include "services/notifications/in_app_review_system.h"
#include "services/store/catalogue.h"

namespace Vorne::Client {

namespace {

// Keeps the source on the device, so that Report can still name it when a purchase completes in a
// later run.
constexpr char kPurchaseSourceKey[] = "_purchaseSource";
constexpr char kOnItsWay[] =
    "Thank you! Your coins are on their way, and will arrive as soon as the game is back online.";
constexpr char kArrived[] = "Your coins have arrived!";
constexpr double kConnectSeconds = 10;

UISystem& Ui() { return *GameCoordinator::Instance().UISystem; }

// Only these two are a verdict on the receipt. Any other status says that the backend did not look at it.
bool RefusesReceipt(const Nakama::ApiResponseException& error) {
  return error.StatusCode == Nakama::HttpStatus::kBadRequest ||
         error.StatusCode == Nakama::HttpStatus::kConflict;
}

}  // namespace

Task<> IAPSystem::InitializeAsync() {
  if (IsInitialized()) co_return;
  if (!economy_->IsInitialized()) throw Roz::PrerequisiteException("EconomyNakamaSystem", Name());
  co_await (connecting_ = Connect());
}

Task<bool> IAPSystem::RetryInitializationAsync() {
  if (IsInitialized()) co_return true;
  // A new attempt starts only when the last one has ended; otherwise the await below joins the
  // running one. The answer comes from IsInitialized and not from the attempt, because Connect
  // also ends normally on a failure or a timeout.
  if (connecting_.IsDone() && economy_->IsInitialized()) connecting_ = Connect();
  try {
    co_await connecting_;
  } catch (const std::exception& error) {
    logger_->Warn("The app store is still out of reach: " + Describe(error));
  }
  co_return IsInitialized();
}

Task<> IAPSystem::Connect() {
  co_await economy_->RefreshStoreAsync(Constants::GetStoreType());
  // The fresh signal must be in place before RegisterProducts, because the app store's callbacks
  // set it. The delay only ends the wait: a later OnInitialized still stores the controller and
  // raises Connected.
  initializationSignal_ = {};
  RegisterProducts();
  co_await WhenAny(initializationSignal_.GetTask(), Delay(kConnectSeconds));
}

void IAPSystem::RegisterProducts() {
  const Catalogue::Items items = economy_->StoreItems();
  if (items.empty()) return logger_->Error("The SKUs array cannot be empty!");

  std::vector<Sdk::ProductDefinition> products;
  for (size_t i = 0; i < items.size(); ++i) {
    Roz::IStoreItem& item = *items[i];
    if (Catalogue::Sku(item).empty()) continue;
    if (!item.Reward() || !item.Reward()->Currencies().contains(Constants::WALLET_COINS))
      throw InvalidOperationException("The store item " + item.Id + " has no reward in coins.");
    // payoutSubtype carries the backend's item id through the app store, as UploadReceipt and
    // Report need it while the app store itself goes by SKU.
    products.push_back({.id = Catalogue::Sku(item),
                        .payoutSubtype = item.Id,
                        .payoutQuantity = Catalogue::CoinReward(item)});
    logger_->InfoFormat("Initializing IAP with SKU {0}: {1}", i + 1, item.Id);
  }
  // Needs the system to be owned by a shared_ptr; the weak pointer leaves its lifetime to the
  // owners.
  Sdk::Purchasing::Get().Initialize(weak_from_this(), std::move(products));
}

void IAPSystem::OnInitialized(Sdk::IStoreController& controller, Sdk::IExtensionProvider& extensions) {
  logger_->Info("OnInitialized: PASS");
  // Both pointers are set before the signal and the event, so that whoever these wake finds
  // IsInitialized true.
  controller_ = &controller;
  extensions_ = &extensions;
  initializationSignal_.SetResult(true);
  Connected.Raise();
}

void IAPSystem::OnInitializeFailed(Sdk::InitializationFailureReason reason) {
  logger_->ErrorFormat("OnInitializeFailed InitializationFailureReason:{0}", NameOf(reason));
  initializationSignal_.SetResult(false);
}

std::string IAPSystem::GetProductLocalizedPrice(const std::string& productId) const {
  if (!IsInitialized()) {
    logger_->Error("trying to get product Price before the system is initilized!");
    return Catalogue::kUnknownPrice;
  }
  const Sdk::Product* product = controller_->WithID(productId);
  return product && product->availableToPurchase ? product->localizedPriceString : Catalogue::kUnknownPrice;
}

void IAPSystem::BuyProductByID(const std::string& productId, const std::string& source) {
  if (!IsInitialized()) {
    logger_->Info("BuyProductID FAIL. Not initialized.");
    BuyOnceConnected(productId, source);
    return;
  }
  const Sdk::Product* product = controller_->WithID(productId);
  if (!product || !product->availableToPurchase) {
    logger_->Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    if (product)
      logger_->InfoFormat("Product SKU is: {0} product.availableToPurchase: {1}", productId,
                          product->availableToPurchase);
    return;
  }
  // Stays up until Redeem or OnPurchaseFailed takes it down.
  Ui().ShowOverlay(OverlayType::LoadingOverlay);
  logger_->InfoFormat(
      "Product SKU is: {0} product.availableToPurchase: {1}, and product.definition.enabled: {2}", productId,
      product->availableToPurchase, product->definition.enabled);
  // Set before the payment starts, because Redeem takes an empty purchaseSource_ to mean that no
  // purchase was begun in this run.
  purchaseSource_ = source;
  Preferences::Get().SetString(kPurchaseSourceKey, source);
  controller_->InitiatePurchase(*product);
}

// The parameters are copies, as the coroutine runs on when the caller's strings may be gone.
// Further taps during the wait are dropped, so one connection leads to one purchase.
Task<> IAPSystem::BuyOnceConnected(std::string productId, std::string source) {
  if (std::exchange(buyingOnceConnected_, true)) co_return;
  Ui().ShowOverlay(OverlayType::LoadingOverlay);
  const bool connected = co_await RetryInitializationAsync();
  buyingOnceConnected_ = false;
  Ui().HideOverlay(OverlayType::LoadingOverlay);
  if (!connected) co_return Ui().ShowPopup(PopupType::ErrorPopup);
  BuyProductByID(productId, source);
}

// Pending keeps the transaction open in the app store until UploadReceipt confirms it, while
// Redeem runs on after this returns. If the game stops in between, the app store delivers the
// purchase again.
Sdk::PurchaseProcessingResult IAPSystem::ProcessPurchase(const Sdk::Product& purchase) {
  if (IsInitialized() && controller_->WithID(purchase.definition.id))
    Redeem(purchase, false);
  else
    logger_->Info("Couldn't find profuct: " + purchase.definition.id);
  return Sdk::PurchaseProcessingResult::Pending;
}

Task<> IAPSystem::Redeem(Sdk::Product purchase, bool sentBefore) {
  bool paid = false;
  try {
    co_await UploadReceipt(purchase, sentBefore);
    // Set right after the upload, so that a failure in the wallet refresh is logged but not shown
    // to the player as a failed purchase.
    paid = true;
    Report(purchase);
    co_await economy_->RefreshWalletAsync();
  } catch (const std::exception& error) {
    logger_->ErrorFormat("Something went wrong while validating the receipt: {0}", Describe(error));
  }
  // The upload's reply carries the new balance, which the counters show even if the second look failed.
  CustomEvents::Get().WalletUpdated.Raise();
  // The player was told that these coins were on their way.
  if (sentBefore) {
    if (paid) TellArrived(purchase.transactionID);
    co_return;
  }
  Ui().HideOverlay(OverlayType::LoadingOverlay);
  // A purchase left unfinished by an earlier run is nothing that the player waits for now.
  if (purchaseSource_.empty()) co_return;
  // Both branches follow a failed upload: a receipt that UploadReceipt kept may still be paid,
  // while a refused one is an error. A 503 leads to the notice, a 400 to the popup.
  if (IsUnanswered(purchase))
    TellOnItsWay(purchase.transactionID);
  else if (!paid)
    Ui().ShowPopup(PopupType::ErrorPopup);
}

void IAPSystem::TellOnItsWay(const std::string& transactionId) {
  onItsWay_.insert_or_assign(transactionId, RetoldNotice({.message = kOnItsWay, .size = {{1100, 700}}}));
}

void IAPSystem::TellArrived(const std::string& transactionId) {
  // There is no notice to change when the first upload was for a purchase from an earlier run,
  // which Redeem left untold.
  const auto told = onItsWay_.find(transactionId);
  if (told == onItsWay_.end()) return ShowNotice({.message = kArrived, .size = {{1000, 600}}});
  told->second.Retell(kArrived);
  onItsWay_.erase(told);
}

// Returns normally when the purchase counts as paid and throws otherwise. Success, 400 and 409
// confirm the transaction; any other failure leaves it open and puts it into unanswered_. A 409
// counts as paid for a repeat, but as an error on a first upload.
Task<> IAPSystem::UploadReceipt(Sdk::Product purchase, bool sentBefore) {
  try {
    co_await economy_->PurchaseStoreItemAsync(purchase.definition.payoutSubtype, Constants::GetStoreType(),
                                              purchase.receipt);
  } catch (const Nakama::ApiResponseException& error) {
    if (!RefusesReceipt(error)) {
      KeepUnanswered(purchase);
      throw;
    }
    // A refusal is final, and a transaction left open would be delivered again when the app store
    // next connects.
    controller_->ConfirmPendingPurchase(purchase);
    // A receipt used already was paid by the earlier upload, whose reply was lost.
    if (sentBefore && error.StatusCode == Nakama::HttpStatus::kConflict) co_return;
    throw;
  } catch (const std::exception&) {
    // No reply, or one that cannot be read: the backend may have paid.
    KeepUnanswered(purchase);
    throw;
  }
  controller_->ConfirmPendingPurchase(purchase);
}

void IAPSystem::KeepUnanswered(Sdk::Product purchase) {
  unanswered_.push_back(std::move(purchase));
  if (!whenAnswered_)
    whenAnswered_ = GameCoordinator::Instance().nakamaSystem->Client().Answered.Subscribe(
        [this] { DeliverUnanswered(); });
}

bool IAPSystem::IsUnanswered(const Sdk::Product& purchase) const {
  return std::ranges::any_of(
      unanswered_, [&](const Sdk::Product& each) { return each.transactionID == purchase.transactionID; });
}

Task<> IAPSystem::DeliverUnanswered() {
  // One upload of a receipt at a time: the replies of the uploads themselves raise this again.
  if (unanswered_.empty() || std::exchange(delivering_, true)) co_return;
  // One that goes unanswered again is kept for the next answer.
  for (Sdk::Product& purchase : std::exchange(unanswered_, {})) co_await Redeem(std::move(purchase), true);
  delivering_ = false;
}

Task<> IAPSystem::Report(Sdk::Product purchase) {
  // Read before the wait below, during which another purchase could change purchaseSource_.
  const std::string source =
      purchaseSource_.empty() ? Preferences::Get().GetString(kPurchaseSourceKey) : purchaseSource_;
  // A purchase left over from the last run arrives before start-up has made the analytics front.
  while (!GameCoordinator::Instance().analytics) co_await Yield();

  const GameCoordinator& game = GameCoordinator::Instance();
  const std::string& itemId = purchase.definition.payoutSubtype;
  game.analytics->PurchaseCompleted(
      {.amount = purchase.localizedPrice,
       .currency = purchase.isoCurrencyCode,
       .id = itemId,
       .product = itemId,
       .receiptInfo = EncodeBase64(purchase.receipt),
       .sku = purchase.definition.id,
       .store = Constants::GetStoreType() == Roz::StoreType::GooglePlay ? "GooglePlay" : "AppleAppStore",
       .transactionId = purchase.transactionID,
       .source = source});
  if (const auto& happyMoment = game.inAppReviewSystem->RateAppHappyMoment) happyMoment();
}

void IAPSystem::OnPurchaseFailed(const Sdk::Product& product, Sdk::PurchaseFailureReason reason) {
  Ui().HideOverlay(OverlayType::LoadingOverlay);
  logger_->InfoFormat("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                      product.definition.id, NameOf(reason));
  if (reason == Sdk::PurchaseFailureReason::UserCancelled) return logger_->Info("user canceled");
  logger_->InfoFormat("Something went wrong processing a purchase, failureReason: {0}", NameOf(reason));
  Ui().ShowPopup(PopupType::ErrorPopup);
}

void IAPSystem::RestorePurchases() {
  if (!IsInitialized()) return logger_->Info("RestorePurchases FAIL. Not initialized.");
  if (!extensions_->IsApplePlatform())
    return logger_->Info("RestorePurchases FAIL. Not supported on this platform. Current = " +
                         extensions_->PlatformName());
  logger_->Info("RestorePurchases started ...");
  // The callback holds the logger and not the system, so it may run after the system is gone.
  extensions_->RestoreAppleTransactions([logger = logger_](bool succeeded) {
    logger->InfoFormat(
        "RestorePurchases continuing: {0}. If no further messages, no purchases available to restore.",
        succeeded);
  });
}

void IAPSystem::AddNewProductID(const std::vector<std::string>& productIds) {
  if (!IsInitialized()) return logger_->Error("trying to add products before the system is initilized!");
  std::vector<Sdk::ProductDefinition> additions;
  for (size_t i = 0; i < productIds.size(); ++i) {
    if (controller_->WithID(productIds[i])) continue;
    additions.push_back({.id = productIds[i]});
    logger_->InfoFormat("Adding additional Product {0}: {1}", i + 1, productIds[i]);
  }
  if (additions.empty()) return;
  // Captured by both callbacks, which keeps the system alive for as long as the fetch holds them.
  const auto self = shared_from_this();
  controller_->FetchAdditionalProducts(
      std::move(additions),
      [self] { self->logger_->InfoFormat("tottal products: {0}", self->controller_->Products().size()); },
      [self](Sdk::InitializationFailureReason reason) { self->OnInitializeFailed(reason); });
}

}  // namespace Vorne::Client
