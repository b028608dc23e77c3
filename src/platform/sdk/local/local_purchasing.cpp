/*
 * Takes a purchase from the sheet to the game's confirmation, and remembers each paid transaction
 * on disk until then. Sell() asks for payment, records the transaction in unfinished_, waits for
 * the write and calls Deliver(), which hands the listener a product with its receipt. The entry
 * goes when the listener answers Complete or later calls ConfirmPendingPurchase(). Whatever is
 * left over is delivered again by the next Initialize().
 */
#include "platform/sdk/local/local_purchasing.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "platform/core/random.h"
#include "platform/device/profile.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Vorne::Sdk {

namespace {

constexpr char kUnfinishedKey[] = "unfinished";

// What the studio would have entered in the app store's console, in US dollars.
constexpr std::pair<std::string_view, double> kPrices[] = {
    {"plovaster.coins.1", 0.99},       {"plovaster.coins.2", 2.99},     {"plovaster.coins.3", 4.99},
    {"plovaster.coins.4", 9.99},       {"plovaster.coins.5", 19.99},    {"plovaster.coins.6", 49.99},
    {"plovaster.offer.starter", 1.99}, {"plovaster.offer.chef", 11.99},
};

// "plovaster.coins.2" is listed as available at 2.99, shown as "$2.99". A sku that is not in the
// table keeps only its definition and the defaults of Product.
Product List(ProductDefinition definition) {
  for (const auto& [sku, price] : kPrices)
    if (sku == definition.id)
      return {std::move(definition), true, price, fmt::format("${:.2f}", price), "USD"};
  return {std::move(definition)};
}

}  // namespace

Task<bool> PurchaseSheet::Ask(const Product& product) {
  const ProductDefinition& definition = product.definition;
  // A payout of 500 reads "500 coins"; a product with a payout of 0 shows its sku instead.
  productName->SetText(definition.payoutQuantity ? fmt::format("{} coins", definition.payoutQuantity)
                                                 : definition.id);
  price->SetText(product.localizedPriceString);
  return answer_.GetTask();
}

void PurchaseSheet::OnEnable() {
  WhileEnabled(buyButton->onClick, [this] { Finish(true); });
  WhileEnabled(cancelButton->onClick, [this] { Finish(false); });
}

void PurchaseSheet::Finish(bool buy) {
  answer_.SetResult(buy);
  Object().Destroy();
}

LocalPurchasing::LocalPurchasing()
    : file_(Profile::Get().PathOf("sandbox_store.json"), &Profile::Get().Writer()) {
  // The value holds one transaction a line, as SaveUnfinished() writes it. The closing newline
  // yields no empty entry, and a missing value yields none at all.
  std::istringstream lines(file_.Find(kUnfinishedKey).value_or(""));
  for (std::string line; std::getline(lines, line);) unfinished_.push_back(line);
}

void LocalPurchasing::Initialize(std::weak_ptr<IStoreListener> listener,
                                 std::vector<ProductDefinition> products) {
  listener_ = std::move(listener);
  products_.clear();
  // FetchAdditionalProducts() calls exactly one of the two callbacks before it returns, which is
  // why they may capture locals by reference. The lock keeps the listener alive meanwhile.
  const auto told = listener_.lock();
  FetchAdditionalProducts(
      std::move(products),
      [&] {
        told->OnInitialized(*this, *this);
        // The loop walks a copy, because Deliver() can confirm a purchase and so erase from
        // unfinished_. OnInitialized comes first, so that the game has its store controller before
        // any purchase reaches it.
        for (const std::string& transaction : std::vector(unfinished_)) Deliver(transaction);
      },
      [&](InitializationFailureReason reason) { told->OnInitializeFailed(reason); });
}

void LocalPurchasing::FetchAdditionalProducts(std::vector<ProductDefinition> definitions,
                                              std::function<void()> onFetched,
                                              std::function<void(InitializationFailureReason)> onFailed) {
  if (initializationFailure) return onFailed(*initializationFailure);
  for (ProductDefinition& definition : definitions) products_.push_back(List(std::move(definition)));
  // This looks at everything fetched so far, not just the new definitions: a later fetch of
  // unlisted skus alone still succeeds if an earlier product is available.
  if (std::ranges::none_of(products_, &Product::availableToPurchase))
    return onFailed(InitializationFailureReason::NoProductsAvailable);
  onFetched();
}

// The product is taken by value because the coroutine outlasts the call: the caller's reference
// may be gone by the time the player answers the sheet.
Task<> LocalPurchasing::Sell(Product product) {
  if (const auto failure = co_await TakePayment(product)) {
    if (const auto listener = listener_.lock()) listener->OnPurchaseFailed(product, *failure);
    co_return;
  }
  // Not from the game's random source: a run seeded alike must not repeat a transaction's id.
  const std::string transaction = product.definition.id + ":" + FreshUuid();
  unfinished_.push_back(transaction);
  SaveUnfinished();
  // The payment is on the disk before the game hears of it, as an app store keeps it, so that a game killed
  // meanwhile finds it delivered again at its next start.
  co_await file_.Written();
  Deliver(transaction);
}

Task<std::optional<PurchaseFailureReason>> LocalPurchasing::TakePayment(Product product) {
  const Template* build = Resources::Get().Find<Template>("Sandbox/PurchaseSheet");
  if (!build) co_return PurchaseFailureReason::PurchasingUnavailable;
  // One sheet at a time. Nothing here resets sheet_, so the check relies on the handle testing
  // false once Finish() has destroyed the sheet.
  if (sheet_) co_return PurchaseFailureReason::ExistingPurchasePending;
  sheet_ = World::Get().Persistent().Instantiate(*build, "PurchaseSheet").Get<PurchaseSheet>();
  if (!co_await sheet_->Ask(product)) co_return PurchaseFailureReason::UserCancelled;
  co_return purchaseFailure;
}

void LocalPurchasing::Deliver(const std::string& transaction) {
  // "plovaster.coins.1:<uuid>" is split at its last colon. A UUID contains none, so all that
  // precedes it is the sku.
  const size_t colon = transaction.rfind(':');
  const Product* listed = WithID(transaction.substr(0, colon));
  const auto listener = listener_.lock();
  // A product that the game has not asked about in this run waits for one in which it does.
  if (!listed || !listener) return;

  Product purchase = *listed;
  purchase.transactionID = transaction.substr(colon + 1);
  // Doubled braces are literal ones to fmt. The payload becomes "sandbox:" followed by the whole
  // transaction, sku included.
  purchase.receipt = fmt::format(R"({{"Store":"Sandbox","TransactionID":"{}","Payload":"sandbox:{}"}})",
                                 purchase.transactionID, transaction);
  // Any other result leaves the transaction in unfinished_, so the game can grant the purchase
  // first and confirm it later.
  if (listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
    ConfirmPendingPurchase(purchase);
}

void LocalPurchasing::ConfirmPendingPurchase(const Product& purchase) {
  // The entry is rebuilt from its two parts exactly as Sell() joined them; if either format
  // changes, nothing matches and the purchase is delivered again.
  std::erase(unfinished_, purchase.definition.id + ":" + purchase.transactionID);
  SaveUnfinished();
}

void LocalPurchasing::SaveUnfinished() {
  std::string lines;
  for (const std::string& transaction : unfinished_) lines += transaction + "\n";
  file_.Set(kUnfinishedKey, lines);
}

}  // namespace Vorne::Sdk
