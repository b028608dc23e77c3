#pragma once

#include <string>

namespace Vorne::LocalBackend {

// Writes a new private key and a self-signed certificate for the loopback address, unless both files exist.
void EnsureCertificate(const std::string& certificateFile, const std::string& keyFile);

}  // namespace Vorne::LocalBackend
