#pragma once

#include <string>

namespace Vorne::Testing {

// A new, empty folder that goes with this object.
class TempDirectory {
 public:
  TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  ~TempDirectory();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace Vorne::Testing
