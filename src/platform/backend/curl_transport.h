#pragma once

#include <memory>

#include "platform/backend/transport.h"

namespace Vorne::Nakama {

// HTTP and HTTPS on one worker thread. Connections are reused for the requests that are safe to repeat, the
// certificate and host name are always verified, and redirects are not followed. It may be made before the
// engine and outlive it.
class CurlTransport : public Transport {
 public:
  // `certificatePath` is a PEM file to trust in place of the system's authorities.
  explicit CurlTransport(std::string certificatePath = {});
  // Requests still under way are dropped.
  ~CurlTransport() override;

  Task<HttpResponse> Send(HttpRequest request) override;

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace Vorne::Nakama
