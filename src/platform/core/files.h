#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vorne {

// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
// After a crash the file holds either its old or its new content. Only the owner can read it.
void WriteFileAtomically(const std::string& path, std::string_view content);
// Makes the folder and any parents that are missing. Only the owner can open one that it makes.
void MakeOwnFolder(const std::string& path);

}  // namespace Vorne
