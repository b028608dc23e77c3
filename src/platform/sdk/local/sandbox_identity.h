#pragma once

#include <string>
#include <string_view>

namespace Vorne::Sdk {

// What a sandbox sign-in hands the backend as its provider token: "sandbox:<secret>:<name>". The name is the
// identity, as public as a Facebook id. The secret proves it: made once per provider in this profile, kept in
// protected storage and nowhere else, it outlives a log-out, so that the profile can take the name up again
// and no other profile can.
std::string SandboxIdentityToken(std::string_view provider, std::string_view name);

}  // namespace Vorne::Sdk
