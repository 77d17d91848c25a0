// Test main of every core test program: fatal errors throw so tests can assert them, and no message
// box waits for a user.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "platform/Seams.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  platform::SetFatalHandler(
      [](std::string_view text) { throw platform::FatalErrorException(std::string(text)); });
  platform::SetMessageHandler([](std::string_view text, int, int) {
    std::fprintf(stderr, "[message box] %.*s\n", static_cast<int>(text.size()), text.data());
    return static_cast<int>(platform::IDOK);
  });
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
