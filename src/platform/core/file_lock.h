#pragma once

#include <string>

namespace Vorne {

// An exclusive lock on a file, so that one program at a time uses the folder that holds it. It is held for
// the object's life, and the system lets it go when the process ends, however it ends.
class FileLock {
 public:
  // Makes the file if it is missing. Throws when it cannot, and with `whenHeld` when another lock, in this
  // process or another, holds it.
  FileLock(const std::string& path, const std::string& whenHeld);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int file_ = -1;
};

}  // namespace Vorne
