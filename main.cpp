#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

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

int main() {
  std::cout << "Quorvath\n";
  Foo f1(11, "hello", 9.99999);
  f1.printMe();

  // std::endl has flushed everything, so a failed write has already put the
  // stream in a failed state and left its reason in errno.
  if (!std::cout) {
    int const reason = errno;
    std::cerr << "quorvath: write error: " << std::strerror(reason) << '\n';
    return EXIT_FAILURE;
  }
  return 0;
}
