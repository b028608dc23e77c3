#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Vorne {

// Members keep their order, which is part of the stored formats. Headers include this file, sources json.h.
using Json = nlohmann::ordered_json;

}  // namespace Vorne
