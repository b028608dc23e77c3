#pragma once

#include "platform/sdk/attribution.h"
#include "platform/sdk/local/journal.h"

namespace Vorne::Sdk {

// Writes to the journal: an event under its six characters, the rest as "start", "pause" and "resume".
class LocalAttribution final : public Attribution {
 public:
  static constexpr char kName[] = "attribution";

  explicit LocalAttribution(Journal& journal) : journal_(journal) {}

  void Start(const Config& config) override;
  void TrackEvent(const Event& event) override;
  void SetPaused(bool paused) override { journal_.Write(kName, paused ? "pause" : "resume"); }

 private:
  Journal& journal_;
};

}  // namespace Vorne::Sdk
