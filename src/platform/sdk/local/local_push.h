#pragma once

#include "platform/sdk/local/journal.h"
#include "platform/sdk/push.h"

namespace Vorne::Sdk {

// Subscribes with one token per profile, and writes the calls to the journal. No push ever arrives.
class LocalPush final : public Push {
 public:
  static constexpr char kName[] = "push";

  explicit LocalPush(Journal& journal) : journal_(journal) {}

  // The player's answer to the prompt.
  bool permitted = true;

  void Start(const std::string& appId, const std::map<std::string, bool>& settings) override;
  void SetInFocusDisplay(InFocusDisplay display) override;
  void PromptForPermission() override;
  void SetExternalUserId(const std::string& id) override;
  std::string PushToken() const override { return token_; }

 private:
  void Answer();

  Journal& journal_;
  std::string token_;
};

}  // namespace Vorne::Sdk
