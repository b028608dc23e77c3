#pragma once

#include <memory>

#include "platform/backend/curl_transport.h"

namespace Vorne::Client {

// The network, which also says on standard error, in one line and once, why the first sign-in that failed
// was refused: the server key, the certificate, or no answer from the host. The game itself only offers to
// try again, so a wrong backend file would otherwise show only in the engine's log.
class SignInReportingTransport final : public Nakama::CurlTransport {
 public:
  using CurlTransport::CurlTransport;

  Task<Nakama::HttpResponse> Send(Nakama::HttpRequest request) override;

 private:
  std::shared_ptr<bool> reported_ = std::make_shared<bool>(false);
};

}  // namespace Vorne::Client
