/*
 * Awaits the work and turns three kinds of backend failure into error log lines, after which the
 * returned task ends normally; other exceptions pass through it.
 */
#include "platform/backend/log_failure.h"

#include "platform/backend/api_error.h"
#include "platform/backend/transport.h"
#include "platform/core/log.h"

namespace Vorne::Nakama {

Task<> LogFailure(Task<> work) {
  try {
    co_await work;
  } catch (const ApiResponseException& error) {
    Log::Error(Describe(error));
  } catch (const TransportException& error) {
    Log::Error(Describe(error));
  } catch (const FormatException& error) {
    Log::Error(Describe(error));
  }
}

}  // namespace Vorne::Nakama
