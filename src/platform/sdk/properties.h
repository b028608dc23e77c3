#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Vorne::Sdk {

// The first alternative is "no value".
using PropertyValue =
    std::variant<std::monostate, std::string, int64_t, float, double, std::vector<std::string>>;
// The parameters of an analytics event, in order: {{"id", "7"}, {"coins", 30}}.
using Properties = std::vector<std::pair<std::string, PropertyValue>>;

// Empty for no value; a list is joined with commas.
std::string TextOf(const PropertyValue& value);

}  // namespace Vorne::Sdk
