/*
 * Takes an exclusive flock without waiting and holds it through the open descriptor, so closing
 * that in the destructor releases it.
 */
#include "platform/core/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/core/errors.h"

namespace Vorne {

FileLock::FileLock(const std::string& path, const std::string& whenHeld)
    : file_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
  if (file_ < 0) throw Exception("cannot open " + path + ": " + std::system_category().message(errno));
  if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
  // The destructor does not run when the constructor throws.
  close(file_);
  throw Exception(whenHeld);
}

FileLock::~FileLock() { close(file_); }

}  // namespace Vorne
