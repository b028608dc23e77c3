/*
 * Passes requests on to CurlTransport; for a sign-in it also starts ReportFailure, which waits on
 * the same reply as the caller and prints why it failed.
 */
#include "app/sign_in_report.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

#include "platform/backend/api_error.h"

namespace Vorne::Client {

namespace {

constexpr std::string_view kSignInPath = "/v2/account/authenticate/";

Task<> ReportFailure(Task<Nakama::HttpResponse> reply, std::string address, std::shared_ptr<bool> reported) {
  std::string reason;
  try {
    if ((co_await reply).status == Nakama::HttpStatus::kUnauthorized)
      reason = "The backend at " + address + " refused the server key.";
  } catch (const Nakama::TransportException& error) {
    reason = error.what();
  }
  // A reply with another status leaves the reason empty and the flag unset; exchange lets just one
  // of several sign-ins in flight print.
  if (reason.empty() || std::exchange(*reported, true)) co_return;
  fmt::print(stderr, "Cannot sign in: {}\n", reason);
  std::fflush(stderr);
}

}  // namespace

Task<Nakama::HttpResponse> SignInReportingTransport::Send(Nakama::HttpRequest request) {
  const bool signIn = request.target.starts_with(kSignInPath) && !*reported_;
  // Built before the request is moved from.
  const std::string address = fmt::format("{}:{}", request.host, request.port);
  Task<Nakama::HttpResponse> reply = CurlTransport::Send(std::move(request));
  if (signIn) ReportFailure(reply, address, reported_);
  return reply;
}

}  // namespace Vorne::Client
