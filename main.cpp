#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

class Foo {
  int inum;
  std::string sname;
  double dsize;

public:
  Foo(int i, std::string s, double d) {
    inum = i;
    sname = s;
    dsize = d;
  }

  void printMe() {
    std::cout << "Foo: inum = " << inum << ", sname =" << sname
              << ", dsize=" << dsize << std::endl;
  }
};

// A failure can leave errno at 0; then there is no reason to give, and
// strerror's "Success" would read as nonsense. The line is composed first and
// written in one piece, so that runs sharing one standard error (parallel
// jobs, a service's log) cannot interleave their messages.
static int reportWriteError(int reason) {
  std::string line = "quorvath: write error";
  if (reason != 0) {
    line += ": ";
    line += std::strerror(reason);
  }
  line += '\n';
  std::cerr << line;
  return EXIT_FAILURE;
}

int main() {
  std::cout << "Quorvath\n";
  Foo f1(11, "hello", 9.99999);
  f1.printMe();

  // Only a flush makes sure that everything has reached the descriptor, so
  // that a failed write has put the stream in a failed state and left its
  // reason in errno, however the lines above were ended.
  if (!std::cout.flush()) {
    return reportWriteError(errno);
  }
  // Some file systems (NFS, disk quotas) report a failed write only when the
  // file is closed. The descriptor is closed rather than stdout, which the
  // library still flushes at exit; nothing is left in it to write.
  if (close(STDOUT_FILENO) != 0) {
    return reportWriteError(errno);
  }
  return 0;
}
