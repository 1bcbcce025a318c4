// Preloaded into the program to stand in for a file system that reports a
// failed write only at close: standard output is closed, but the call fails
// with CLOSE_ERRNO.
#include <cerrno>

#include <sys/syscall.h>
#include <unistd.h>

extern "C" int close(int fd) {
  long const result = syscall(SYS_close, fd);
  if (fd == STDOUT_FILENO && result == 0) {
    errno = CLOSE_ERRNO;
    return -1;
  }
  return static_cast<int>(result);
}
