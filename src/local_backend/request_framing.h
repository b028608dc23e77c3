#pragma once

#include <string_view>

namespace Vorne::LocalBackend {

// Whether the bytes that a connection has received begin with a whole HTTP request: its head, and as much
// body as its Content-Length states. A length that is not a number counts as none, since such a request is
// refused without its body being read.
bool HoldsWholeRequest(std::string_view bytes);

}  // namespace Vorne::LocalBackend
