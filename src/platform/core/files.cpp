#include "platform/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/errors.h"

namespace Vorne {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file || std::filesystem::is_directory(path)) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
  const std::string draft = path + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool written = file >= 0;
  while (written && !content.empty()) {
    const ssize_t count = write(file, content.data(), content.size());
    if (count > 0)
      content.remove_prefix(count);
    else
      written = errno == EINTR;
  }
  written = written && fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
  const int cause = errno;
  if (file >= 0) close(file);
  if (!written) {
    // A draft left on a full disk would take the room that the next attempt needs.
    unlink(draft.c_str());
    throw Exception("Cannot write " + path + ": " + std::strerror(cause), "IOException");
  }
  // The new name lasts through a power loss only once its folder is on the disk too. Not every file system
  // syncs a folder, and the file is whole either way.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (const int directory = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      directory >= 0) {
    fsync(directory);
    close(directory);
  }
}

void MakeOwnFolder(const std::string& path) {
  std::error_code error;
  if (std::filesystem::create_directories(path, error))
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
  if (error) throw Exception("Cannot make the folder " + path + ": " + error.message(), "IOException");
}

}  // namespace Vorne
