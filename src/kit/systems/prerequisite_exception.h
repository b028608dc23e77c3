#pragma once

#include <string>

#include "platform/core/errors.h"

namespace Vorne::Roz {

// A service cannot start because one that it is built over has not. The failure that caused it has been
// reported where it happened, so the container does not report this one as an error of its own.
struct PrerequisiteException : InvalidOperationException {
  PrerequisiteException(const std::string& prerequisite, const std::string& service)
      : InvalidOperationException("Must initialize " + prerequisite + " before " + service + " system.") {}
};

}  // namespace Vorne::Roz
