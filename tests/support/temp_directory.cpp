/*
 * Makes a uniquely named folder and deletes it with its contents.
 */
#include "support/temp_directory.h"

#include <filesystem>

#include "platform/core/errors.h"

namespace Vorne::Testing {

TempDirectory::TempDirectory() : path_(std::filesystem::temp_directory_path() / "plovaster-XXXXXX") {
  // mkdtemp fills in the six X's within `path_` itself.
  if (!mkdtemp(path_.data())) throw Exception("Cannot make a temporary folder.");
}

TempDirectory::~TempDirectory() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Vorne::Testing
