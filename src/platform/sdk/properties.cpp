/*
 * Turns a property value into text by visiting the variant with one call operator for each kind of
 * content.
 */
#include "platform/sdk/properties.h"

#include <fmt/format.h>

namespace Vorne::Sdk {

namespace {

struct ToText {
  std::string operator()(std::monostate) const { return ""; }
  std::string operator()(const std::vector<std::string>& list) const {
    return fmt::to_string(fmt::join(list, ","));
  }
  // Takes the numbers and the plain string, which comes out unchanged.
  template <class Scalar>
  std::string operator()(const Scalar& value) const {
    return fmt::to_string(value);
  }
};

}  // namespace

std::string TextOf(const PropertyValue& value) { return std::visit(ToText{}, value); }

}  // namespace Vorne::Sdk
