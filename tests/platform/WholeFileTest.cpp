// The whole-file read of the record book answers every path as the plain whole-file read does.
#include "platform/WholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/TestEnv.h"

namespace fs = std::filesystem;

TEST(WholeFile, AnswersAndBytesAreThoseOfTheWholeFileRead) {
  testenv::TempHome home;
  const std::string big(300000, '\x82');  // more than a page, not a page multiple
  testenv::WriteFile(home.Root() + "f.dat", std::string("a\0\x82\xa0\r\n", 6));
  testenv::WriteFile(home.Root() + "big.dat", big + "end");
  testenv::WriteFile(home.Root() + "empty.dat", "");
  fs::create_directories(home.Root() + "folder");
  ASSERT_EQ(mkfifo((home.Root() + "pipe").c_str(), 0600), 0);
  for (const char* name : {"f.dat", "big.dat", "empty.dat", "absent.dat", "folder", "f.dat/below", "pipe"}) {
    SCOPED_TRACE(name);
    const std::string path = home.Root() + name;
    std::string expected;
    const platform::ReadResult plain = platform::ReadWholeFile(path, expected);
    platform::WholeFile file;
    EXPECT_EQ(file.Read(path), plain);
    EXPECT_EQ(file.Bytes(), expected);
  }
  platform::WholeFile file;  // read again: the earlier bytes are let go
  ASSERT_EQ(file.Read(home.Root() + "big.dat"), platform::ReadResult::ok);
  ASSERT_EQ(file.Read(home.Root() + "f.dat"), platform::ReadResult::ok);
  EXPECT_EQ(file.Bytes(), std::string("a\0\x82\xa0\r\n", 6));
}
