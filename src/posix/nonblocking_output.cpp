#include "posix/nonblocking_output.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string>

namespace aimchart::platform {

namespace {

// The same file opened anew, or -1.
int reopen(int fd, const struct stat& original) {
  std::string path;
  if (isatty(fd) == 1) {
    std::array<char, PATH_MAX> name{};
    if (ttyname_r(fd, name.data(), name.size()) != 0) return -1;
    path = name.data();
  } else if (S_ISFIFO(original.st_mode)) {
    // A pipe can be opened again through the process's own descriptor table.
    path = "/proc/self/fd/" + std::to_string(fd);
  } else {
    return -1;
  }
  const int opened = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (opened < 0) return -1;
  struct stat again {};
  if (fstat(opened, &again) != 0 || again.st_dev != original.st_dev ||
      again.st_ino != original.st_ino) {
    close(opened);
    return -1;
  }
  return opened;
}

}  // namespace

NonBlockingOutput::NonBlockingOutput(int fd) : original_(fd), fd_(fd) {
  struct stat original {};
  if (fstat(fd, &original) != 0) return;
  const int opened = reopen(fd, original);
  if (opened >= 0) {
    fd_ = opened;
    own_ = true;
    return;
  }
  savedFlags_ = fcntl(fd, F_GETFL);
  acquire();
}

NonBlockingOutput::~NonBlockingOutput() {
  release();
  if (own_) close(fd_);
}

void NonBlockingOutput::release() {
  if (!flagSet_) return;
  flagSet_ = false;
  fcntl(original_, F_SETFL, savedFlags_);
}

void NonBlockingOutput::acquire() {
  if (own_ || savedFlags_ < 0 || flagSet_ || (savedFlags_ & O_NONBLOCK) != 0) return;
  flagSet_ = fcntl(original_, F_SETFL, savedFlags_ | O_NONBLOCK) == 0;
}

}  // namespace aimchart::platform
