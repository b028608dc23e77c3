#pragma once

#include <exception>
#include <string>

#include "platform/backend/transport.h"
#include "platform/core/errors.h"

namespace Vorne::Nakama {

namespace GrpcStatus {
inline constexpr int kUnknown = 2, kInvalidArgument = 3, kNotFound = 5, kAlreadyExists = 6,
                     kUnauthenticated = 16;
}

namespace HttpStatus {
inline constexpr int kOk = 200, kBadRequest = 400, kUnauthorized = 401, kConflict = 409;
}

// The backend answered, and refused, in its own words: `{"code": <gRPC status>, "message": ...}`.
struct ApiResponseException : Exception {
  ApiResponseException(int statusCode, int grpcStatusCode, const std::string& message)
      : Exception(message, "ApiResponseException"), StatusCode(statusCode), GrpcStatusCode(grpcStatusCode) {}

  int StatusCode;
  int GrpcStatusCode;
};

// Something in front of the backend, a proxy, a firewall or a load balancer, answered with a page of its own,
// whatever its status: the backend was not reached, or its reply was lost, and the request may or may not
// have been applied.
struct ForeignPageException : TransportException {
  explicit ForeignPageException(int statusCode)
      : TransportException(
            "HTTP status " + std::to_string(statusCode) + " from something in front of the backend.",
            "ForeignPageException"),
        StatusCode(statusCode) {}

  int StatusCode;
};

// A refusal that no repeat can turn into success: the backend looked at the request and did not apply it. A
// 401 outlived a sign-in that may work later, and 408 and 429 ask for patience and leave open whether the
// request was applied. A page from anything in front of the backend is no refusal.
inline bool IsRefusedForGood(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const ApiResponseException& refusal) {
    const int status = refusal.StatusCode;
    return status >= 400 && status < 500 && status != HttpStatus::kUnauthorized && status != 408 &&
           status != 429;
  } catch (...) {
    return false;
  }
}

}  // namespace Vorne::Nakama
