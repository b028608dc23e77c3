#pragma once

#include "platform/core/task.h"

namespace Vorne::Nakama {

// Detaches work that simply ends when a backend call fails. A refusal, a lost connection or an unreadable
// reply is written to the engine log; any other error is a fault of the code, and stays unhandled.
Task<> LogFailure(Task<> work);

}  // namespace Vorne::Nakama
