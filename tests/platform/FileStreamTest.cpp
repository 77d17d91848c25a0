// A file read piece by piece through a small buffer: every byte once, whatever the pieces, with the
// checks of the whole-file read, and a file that changes size while it is read.
#include "platform/FileStream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// Reads on from offset to where the file ends, asking for pieces of 1 to 9 bytes by turns (a piece at
// most the buffer's size), as an archive asks for its fields.
std::string ReadOn(platform::FileStream& stream, std::size_t offset = 0) {
  std::string got;
  for (std::size_t turn = 0;; ++turn) {
    const std::size_t want = std::min<std::size_t>(turn % 9 + 1, stream.BufferBytes());
    const std::string_view piece = stream.From(offset + got.size(), want);
    if (piece.empty()) return got;
    const std::size_t take = std::min(want, piece.size());
    got.append(piece.substr(0, take));
  }
}

TEST(FileStream, GivesEveryByteOfTheFileWhateverTheBufferHolds) {
  testenv::TempHome home;
  std::string large(3 << 20, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 + i / 4096);
  const std::string small("a\0\x82\xa0\r\n", 6);
  for (const std::string& content : {small, large, std::string()}) {
    testenv::WriteFile(home.Root() + "f.dat", content);
    for (std::size_t buffer : {std::size_t{1}, std::size_t{8}, std::size_t{13}, std::size_t{4096},
                               platform::FileStream::kBufferBytes}) {
      platform::FileStream stream(buffer);
      ASSERT_EQ(stream.Open(home.Root() + "f.dat"), platform::ReadResult::ok);
      EXPECT_EQ(stream.Size(), content.size());
      EXPECT_GE(stream.BufferBytes(), platform::FileStream::kMinBufferBytes);
      EXPECT_TRUE(ReadOn(stream) == content) << content.size() << " bytes through " << buffer;
      EXPECT_EQ(stream.Result(), platform::ReadResult::ok);
    }
  }
}

TEST(FileStream, IsRefusedOrMissingAsTheWholeFileReadSays) {
  testenv::TempHome home;
  fs::create_directories(home.Root() + "folder");
  ASSERT_EQ(mkfifo((home.Root() + "pipe.car").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", home.Root() + "zero.car");
  testenv::WriteFile(home.Root() + "limit.car", "");
  ASSERT_EQ(truncate((home.Root() + "limit.car").c_str(), static_cast<off_t>(platform::kMaxReadBytes) + 1),
            0);
  struct Case {
    const char* name;
    platform::ReadResult expected;
  };
  for (const Case& c :
       {Case{"absent.car", platform::ReadResult::missing}, Case{"folder", platform::ReadResult::unreadable},
        Case{"pipe.car", platform::ReadResult::refused}, Case{"zero.car", platform::ReadResult::refused},
        Case{"limit.car", platform::ReadResult::refused}}) {
    std::string whole;
    EXPECT_EQ(platform::ReadWholeFile(home.Root() + c.name, whole), c.expected) << c.name;
    platform::FileStream stream;
    EXPECT_EQ(stream.Open(home.Root() + c.name), c.expected) << c.name;
    EXPECT_TRUE(stream.From(0, 1).empty()) << c.name;
  }
}

TEST(FileStream, AReadThatFailsLeavesItUnreadable) {
  // A regular file whose every read fails: the process's memory read at address 0.
  platform::FileStream stream;
  ASSERT_EQ(stream.Open("/proc/self/mem"), platform::ReadResult::ok);
  EXPECT_TRUE(stream.From(0, 1).empty());
  EXPECT_EQ(stream.Result(), platform::ReadResult::unreadable);
}

TEST(FileStream, FollowsAFileThatGrowsOrShrinksWhileItIsRead) {
  testenv::TempHome home;
  const std::string path = home.Root() + "f.dat";
  std::string content(100, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i);

  struct Case {
    const char* what;
    std::function<void()> change;  // made after the first 16 bytes were read
    std::optional<std::string> rest;
    std::size_t size;
    platform::ReadResult result;
  };
  const Case cases[] = {
      {"grows", [&] { std::ofstream(path, std::ios::binary | std::ios::app) << std::string(50, 'x'); },
       content.substr(16) + std::string(50, 'x'), 150, platform::ReadResult::ok},
      {"shrinks", [&] { ASSERT_EQ(truncate(path.c_str(), 40), 0); }, content.substr(16, 24), 40,
       platform::ReadResult::ok},
      // Past the limit of a file read whole: refused as soon as a read finds it grown.
      {"grows past the limit",
       [&] { ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(platform::kMaxReadBytes) + 1), 0); },
       std::nullopt, platform::kMaxReadBytes + 1, platform::ReadResult::refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::WriteFile(path, content);
    platform::FileStream stream(16);
    ASSERT_EQ(stream.Open(path), platform::ReadResult::ok);
    ASSERT_EQ(stream.From(0, 16), content.substr(0, 16));
    c.change();
    const std::string rest = ReadOn(stream, 16);
    if (c.rest) {
      EXPECT_EQ(rest, *c.rest);
    }
    EXPECT_EQ(stream.Size(), c.size);
    EXPECT_EQ(stream.Result(), c.result);
  }

  // Looked at again without a read.
  testenv::WriteFile(path, content);
  platform::FileStream looked(16);
  ASSERT_EQ(looked.Open(path), platform::ReadResult::ok);
  std::ofstream(path, std::ios::binary | std::ios::app) << "yz";
  EXPECT_EQ(looked.Size(), 100u);
  looked.LookAgainAtSize();
  EXPECT_EQ(looked.Size(), 102u);
}

}  // namespace
