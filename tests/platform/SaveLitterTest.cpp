// The temporary files that saves which died left behind: the next save in their folder removes those
// that are surely its own and surely dead, and nothing else.
#include "platform/SaveLitter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

constexpr std::time_t kHour = 60 * 60;

// Sets the modification time of path (of a link itself, not of what it names) to age seconds ago.
void Age(const std::string& path, std::time_t age) {
  const timespec times[2] = {{std::time(nullptr) - age, 0}, {std::time(nullptr) - age, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

}  // namespace

TEST(SaveLitter, ASaveRemovesOnlyDeadTemporaryFilesOfItsOwnNaming) {
  testenv::TempHome home;
  const std::string folder = home.Root() + "cars/";
  enum Kind { file, link, directory };
  struct Case {
    const char* name;
    Kind kind;
    std::time_t age;
    bool removed;
  };
  const Case cases[] = {
      {".tavimor-save-Ab12Cd", file, 48 * kHour, true},
      {".tavimor-save-zZ09aA", file, 25 * kHour, true},
      {".tavimor-save-Xy34Zw", file, 23 * kHour, false},        // a save that may still be under way
      {".tavimor-save-Fut123", file, -2 * kHour, false},        // a time ahead of the clock
      {".tavimor-save-Ab12C", file, 48 * kHour, false},         // one letter short
      {".tavimor-save-Ab12Cd7", file, 48 * kHour, false},       // one letter long
      {".tavimor-save-Ab-2Cd", file, 48 * kHour, false},        // not a letter of the pattern
      {".tavimor-save-Ab12\xC3\xA9", file, 48 * kHour, false},  // six bytes, not six letters
      {"tavimor-save-Ab12Cd", file, 48 * kHour, false},         // not hidden
      {".tavimor-save-Lnk123", link, 48 * kHour, false},        // names an old file of ours
      {".tavimor-save-Dir123", directory, 48 * kHour, false},
  };
  testenv::WriteFile(home.Root() + "linked.dat", "kept");
  Age(home.Root() + "linked.dat", 48 * kHour);
  for (const Case& c : cases) {
    const std::string path = folder + c.name;
    if (c.kind == file) testenv::WriteFile(path, "half a save");
    if (c.kind == link) fs::create_symlink(home.Root() + "linked.dat", path);
    if (c.kind == directory) fs::create_directories(path);
    Age(path, c.age);
  }

  ASSERT_TRUE(platform::WriteFileAtomic(folder + "book.car", "book"));

  for (const Case& c : cases)
    EXPECT_EQ(!fs::exists(fs::symlink_status(folder + c.name)), c.removed) << c.name;
  EXPECT_EQ(testenv::ReadFile(home.Root() + "linked.dat"), "kept");
  EXPECT_EQ(testenv::ReadFile(folder + "book.car"), "book");
}

// Another user's file of the same name may be a save of theirs under way on a shared folder's clock.
TEST(SaveLitter, AnotherUsersTemporaryFileIsLeft) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  testenv::TempHome home;
  const std::string theirs = home.Root() + ".tavimor-save-Th31rs";
  testenv::WriteFile(theirs, "their save");
  ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
  Age(theirs, 48 * kHour);

  ASSERT_TRUE(platform::WriteFileAtomic(home.Root() + "book.car", "book"));

  EXPECT_EQ(testenv::ReadFile(theirs), "their save");
}

// The temporary files of a save through a link are made beside the file it names, and swept there.
TEST(SaveLitter, ASaveThroughALinkSweepsTheFolderOfTheFileItNames) {
  testenv::TempHome home;
  testenv::WriteFile(home.Root() + "synced/book.car", "old");
  fs::create_symlink("synced/book.car", home.Root() + "book.car");
  const std::string litter = home.Root() + "synced/.tavimor-save-0ld0ne";
  testenv::WriteFile(litter, "half a save");
  Age(litter, 48 * kHour);

  ASSERT_TRUE(platform::WriteFileAtomic(home.Root() + "book.car", "new"));

  EXPECT_FALSE(fs::exists(litter));
  EXPECT_TRUE(fs::is_symlink(home.Root() + "book.car"));
  EXPECT_EQ(testenv::ReadFile(home.Root() + "synced/book.car"), "new");
}
