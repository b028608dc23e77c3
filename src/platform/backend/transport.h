#pragma once

#include <string>

#include "platform/core/ambient.h"
#include "platform/core/task.h"

namespace Vorne::Nakama {

// Whether the backend may be sent a request twice with the same outcome as once: a read, a write that a
// key or the version that it expects makes count once, or one that only sets values. An analytics event is
// let go twice too, which does less harm than a new connection for each. The caller knows; the transport
// goes by it.
enum class SafeToRepeat : bool { No, Yes };

struct HttpRequest {
  std::string scheme = {}, host = {};
  int port = 0;
  std::string method = {};
  // The path and query, already escaped.
  std::string target = {};
  // The value of the Authorization header.
  std::string authorization = {};
  std::string body = {};
  // Only a request that is safe to repeat is sent again, on a new connection, when the reused one that it
  // went out on turns out closed by the server. Any other goes out on a new connection, which the server
  // cannot have closed for being idle.
  SafeToRepeat repeat = SafeToRepeat::No;
};

struct HttpResponse {
  int status = 0;
  std::string body = {};
  // The Date header: when the server answered, by its own clock. Empty when it sent none.
  std::string date = {};
};

// No usable reply came. The request may or may not have been applied.
struct TransportException : Exception {
  explicit TransportException(const std::string& message, const char* typeName = "TransportException")
      : Exception(message, typeName) {}
};

// No connection was made, so the backend cannot have seen the request: it may be sent again.
struct UnsentRequestException : TransportException {
  explicit UnsentRequestException(const std::string& message) : TransportException(message) {}
};

// Carries requests to the backend without blocking the main thread.
class Transport : public Ambient<Transport> {
 public:
  static constexpr double kTimeoutSeconds = 10;

  virtual ~Transport() = default;
  // Any HTTP status is a reply; only the lack of one fails the task, with TransportException.
  virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace Vorne::Nakama
