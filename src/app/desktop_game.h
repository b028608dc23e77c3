#pragma once

#include <optional>

#include "app/sign_in_report.h"
#include "local_backend/server.h"
#include "platform/backend/backend_address.h"
#include "platform/core/clock.h"
#include "platform/device/host.h"
#include "platform/device/profile.h"
#include "platform/engine.h"
#include "platform/sdk/local/sandbox.h"

namespace Vorne::Client {

// The game as it runs on a desktop: the real clock, window, sound and network, with the sandbox SDKs.
class DesktopGame {
 public:
  struct Def {
    // The player's own when empty. A profile named by hand keeps its secrets out of the keyring.
    std::string profileDirectory = {};
    // The local backend is started when there is none.
    std::optional<Nakama::BackendAddress> backend = {};
    Window::Def window{.title = "Plovaster"};
  };

  explicit DesktopGame(const Def& def);

  // Until the player quits.
  void Play() { engine_.Run(); }

 private:
  RealClock clock_;
  DesktopHost host_;
  Profile profile_;
  std::unique_ptr<LocalBackend::Server> server_;
  Nakama::BackendAddress address_;
  SignInReportingTransport transport_;
  // Made after the engine, and still there while the engine takes the scene down.
  std::optional<Sdk::Sandbox> sandbox_;
  Engine engine_;
};

}  // namespace Vorne::Client
