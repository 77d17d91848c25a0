// tavimor_make_sample OUT.car: writes the sample record book (examples/sample.car is made with it).
#include <cstdio>
#include <exception>
#include <string>

#include "SampleBook.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.car\n", argv[0]);
    return 2;
  }
  try {
    const std::string error = sample::WriteSampleBook(argv[1]);
    if (!error.empty()) {
      std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
