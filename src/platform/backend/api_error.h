#pragma once

#include "platform/core/errors.h"

namespace Vorne::Nakama {

namespace GrpcStatus {
inline constexpr int kUnknown = 2, kInvalidArgument = 3, kNotFound = 5, kAlreadyExists = 6,
                     kUnauthenticated = 16;
}

namespace HttpStatus {
inline constexpr int kOk = 200, kBadRequest = 400, kUnauthorized = 401, kConflict = 409;
}

// The backend answered, and refused.
struct ApiResponseException : Exception {
  ApiResponseException(int statusCode, int grpcStatusCode, const std::string& message)
      : Exception(message, "ApiResponseException"), StatusCode(statusCode), GrpcStatusCode(grpcStatusCode) {}

  int StatusCode;
  int GrpcStatusCode;
};

}  // namespace Vorne::Nakama
