/*
 * Builds the text for log lines; the pointer overload rethrows to reach the error. A standard
 * exception outside the project's hierarchy is labelled "Exception".
 */
#include "platform/core/errors.h"

namespace Vorne {

std::string Describe(const std::exception& error) {
  const auto* own = dynamic_cast<const Exception*>(&error);
  return std::string(own ? own->TypeName() : "Exception") + ": " + error.what();
}

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return Describe(e);
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace Vorne
