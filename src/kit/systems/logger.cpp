/*
 * Maps each level to a call of the engine log; debug messages go out as info, so the log does not
 * tell the two apart.
 */
#include "kit/systems/logger.h"

#include "platform/core/log.h"

namespace Vorne::Roz {

void EngineLogger::Write(Level level, std::string message) {
  switch (level) {
    case Level::Debug:
    case Level::Info: return Log::Info(std::move(message));
    case Level::Warning: return Log::Warning(std::move(message));
    case Level::Error: return Log::Error(std::move(message));
  }
}

}  // namespace Vorne::Roz
