#pragma once

#include <optional>

#include "platform/core/task.h"
#include "platform/device/key_value_file.h"
#include "platform/scene/component.h"
#include "platform/sdk/purchasing.h"

namespace Vorne {
class Button;
class Text;
}  // namespace Vorne

namespace Vorne::Sdk {

// Asks whether to buy a product. Its template is "Sandbox/PurchaseSheet".
class PurchaseSheet final : public Component {
 public:
  Handle<Text> productName, price;
  Handle<Button> buyButton, cancelButton;

  // True for Buy.
  Task<bool> Ask(const Product& product);

 private:
  void OnEnable() override;
  void Finish(bool buy);

  TaskCompletionSource<bool> answer_;
};

// An app store that charges nothing. A receipt's payload is "sandbox:<sku>:<transaction id>", which the local
// backend accepts once. Unfinished transactions are kept in the profile.
class LocalPurchasing final : public Purchasing, IStoreController, IExtensionProvider {
 public:
  LocalPurchasing();

  // What goes wrong, if anything: with connecting, and with each purchase once Buy is pressed.
  std::optional<InitializationFailureReason> initializationFailure;
  std::optional<PurchaseFailureReason> purchaseFailure;

  void Initialize(std::weak_ptr<IStoreListener> listener, std::vector<ProductDefinition> products) override;
  // Each is "<sku>:<transaction id>".
  const std::vector<std::string>& Unfinished() const { return unfinished_; }

 private:
  const std::vector<Product>& Products() const override { return products_; }
  void InitiatePurchase(const Product& product) override { Sell(product); }
  void ConfirmPendingPurchase(const Product& purchase) override;
  void FetchAdditionalProducts(std::vector<ProductDefinition> definitions, std::function<void()> onFetched,
                               std::function<void(InitializationFailureReason)> onFailed) override;

  std::string PlatformName() const override { return "Linux"; }
  bool IsApplePlatform() const override { return false; }
  void RestoreAppleTransactions(std::function<void(bool)> onAnswered) override { onAnswered(false); }

  Task<> Sell(Product product);
  Task<std::optional<PurchaseFailureReason>> TakePayment(Product product);
  void Deliver(const std::string& transaction);
  void SaveUnfinished();

  KeyValueFile file_;
  std::vector<std::string> unfinished_;
  std::weak_ptr<IStoreListener> listener_;
  std::vector<Product> products_;
  Handle<PurchaseSheet> sheet_;
};

}  // namespace Vorne::Sdk
