// Hostile files and odd places: pipes, devices, huge sparse files, links and read-only files, derived
// names at the file-name limit, and the one box per fault of a user action.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/Seams.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// A file of this many bytes that takes no room on the disk.
void MakeSparse(const std::string& path, off_t size) {
  // truncate only works on a file that exists, so the empty file comes first; stretching it then
  // leaves a hole that takes no blocks. A failed ASSERT here returns from this helper alone, and
  // the calling test goes on.
  testenv::WriteFile(path, "");
  ASSERT_EQ(truncate(path.c_str(), size), 0) << path;
}

}  // namespace

// A pipe without a writer would block a plain open for reading, and /dev/zero never reaches an
// end, so a read that doesn't look at the kind of file first would hang or grow without bound
// here. The zero.car link shows that the kind of the link's target decides.
TEST(ReadWholeFile, RefusesWhatIsNoRegularFileOrTooLargeWithoutWaitingOrReserving) {
  testenv::TempHome home;
  ASSERT_EQ(mkfifo((home.Root() + "pipe.car").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", home.Root() + "zero.car");
  MakeSparse(home.Root() + "huge.car", off_t{64} << 30);
  // One byte over the limit is the smallest size that must be refused on size alone.
  MakeSparse(home.Root() + "limit.car", static_cast<off_t>(platform::kMaxReadBytes) + 1);
  for (const char* name : {"pipe.car", "zero.car", "huge.car", "limit.car"}) {
    // The old text shows that a refusal empties the result and doesn't leave the caller with bytes
    // of an earlier read.
    std::string read = "stale";
    EXPECT_EQ(platform::ReadWholeFile(home.Root() + name, read), platform::ReadResult::refused) << name;
    EXPECT_EQ(read, "") << name;
    // Capacity is checked as well as size, because a reserve made from the file's claimed 64 GiB
    // would leave the string empty and still take the memory.
    EXPECT_LT(read.capacity(), 4096u) << name;
  }
}

TEST(WriteFileAtomic, ALinkKeepsNamingTheFileItLinksTo) {
  testenv::TempHome home;
  fs::create_directories(home.Root() + "synced");
  testenv::WriteFile(home.Root() + "synced/book.car", "old");
  fs::create_symlink("synced/book.car", home.Root() + "book.car");          // relative to the link's folder
  fs::create_symlink(home.Root() + "book.car", home.Root() + "again.car");  // a link to the link

  // The write has to go from again.car over book.car to synced/book.car. Renaming a new file over
  // the name it was given would replace the link and leave the synced file old.
  ASSERT_TRUE(platform::WriteFileAtomic(home.Root() + "again.car", "new"));

  EXPECT_TRUE(fs::is_symlink(home.Root() + "again.car"));
  EXPECT_TRUE(fs::is_symlink(home.Root() + "book.car"));
  EXPECT_EQ(testenv::ReadFile(home.Root() + "synced/book.car"), "new");
  // One entry means that the temporary file is gone from the folder of the real file too.
  EXPECT_EQ(std::distance(fs::directory_iterator(home.Root() + "synced"), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomic, AFolderLinkAimedElsewhereDuringTheWriteCarriesNothingIntoTheOtherFolder) {
  testenv::TempHome home;
  fs::create_directories(home.Root() + "mine");
  fs::create_directories(home.Root() + "theirs");
  testenv::WriteFile(home.Root() + "mine/book.car", "old");
  testenv::WriteFile(home.Root() + "theirs/book.car", "theirs");
  fs::create_symlink("mine", home.Root() + "cars");
  // The handler is called in the course of the write and aims cars from mine to theirs at that
  // moment. Its 0 reports no fault, so the write goes on to its end.
  const platform::WriteFaultHandler previous = platform::SetWriteFaultHandler([&](const std::string&) {
    fs::remove(home.Root() + "cars");
    fs::create_symlink("theirs", home.Root() + "cars");
    return 0;
  });
  const bool written = platform::WriteFileAtomic(home.Root() + "cars/book.car", "new");
  // The handler is process-wide and holds a reference to home, so it is put back before the checks
  // and before home goes out of scope.
  platform::SetWriteFaultHandler(previous);

  EXPECT_TRUE(written);
  // The new bytes land in the folder that cars named when the write began. Looking the path up
  // again after the swap would have replaced theirs/book.car.
  EXPECT_EQ(testenv::ReadFile(home.Root() + "mine/book.car"), "new");
  EXPECT_EQ(testenv::ReadFile(home.Root() + "theirs/book.car"), "theirs");
  for (const char* folder : {"mine", "theirs"}) {
    EXPECT_EQ(std::distance(fs::directory_iterator(home.Root() + folder), fs::directory_iterator()), 1)
        << "a temporary file left in " << folder;
  }
}

TEST(WriteFileAtomic, ADanglingLinkGetsItsFileAndALoopIsRefused) {
  testenv::TempHome home;
  // target.dat doesn't exist yet: a link may be made to a name that isn't there, and the save then
  // makes the file at that name and keeps the link.
  fs::create_symlink(home.Root() + "target.dat", home.Root() + "link.dat");
  ASSERT_TRUE(platform::WriteFileAtomic(home.Root() + "link.dat", "made"));
  EXPECT_TRUE(fs::is_symlink(home.Root() + "link.dat"));
  EXPECT_EQ(testenv::ReadFile(home.Root() + "target.dat"), "made");

  // Each link names the other, so following them never reaches a file. The write has to give up,
  // and must not replace the link a with a file.
  fs::create_symlink(home.Root() + "b", home.Root() + "a");
  fs::create_symlink(home.Root() + "a", home.Root() + "b");
  EXPECT_FALSE(platform::WriteFileAtomic(home.Root() + "a", "x"));
  EXPECT_TRUE(fs::is_symlink(home.Root() + "a"));
}

TEST(WriteFileAtomic, AReadOnlyFileIsKeptForEveryUserRootIncluded) {
  testenv::TempHome home;
  const std::string path = home.Root() + "book.car";
  testenv::WriteFile(path, "old");
  // Mode 0440 has no write bit. Root could still open the file for writing, and a rename over it
  // asks only for rights on the folder, so the refusal has to come from looking at the mode bits.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  fs::create_symlink(path, home.Root() + "link.car");
  for (const char* name : {"book.car", "link.car"}) {
    // errno is cleared for each name, so that the second check can't pass on the value left by the
    // first.
    errno = 0;
    EXPECT_FALSE(platform::WriteFileAtomic(home.Root() + name, "new")) << name;
    EXPECT_EQ(errno, platform::kSaveFileReadOnly) << name;
  }
  EXPECT_EQ(testenv::ReadFile(path), "old");
  // The two entries are book.car and link.car; a third would be a temporary file left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(home.Root()), fs::directory_iterator()), 2);
}

TEST(DerivedFileName, FitsTheFileNameLimitCuttingTheTitleAtACharacterBoundary) {
  // The suffix has 23 bytes, which leaves 255 - 23 = 232 bytes for the title. The suffix is kept
  // whole and only the title is cut.
  const std::string suffix = "SyuukeiData1Syousai.dat";
  struct Case {
    std::string title;
    std::string expected;
  };
  const std::string kana246 = std::string(1, 'a') + [] {  // 1 + 82 three-byte characters = 247 bytes
    std::string s;
    for (int i = 0; i < 82; ++i) s += "車";
    return s;
  }();
  const Case cases[] = {
      {"my car", "my carSyuukeiData1Syousai.dat"},
      {"", "SyuukeiData1Syousai.dat"},
      {"a/b", "a_bSyuukeiData1Syousai.dat"},
      {std::string(232, 'x'), std::string(232, 'x') + suffix},  // exactly 255 bytes: as it was
      {std::string(246, 'x'), std::string(232, 'x') + suffix},
      // 232 bytes are free: 'a' and 77 whole characters (232 = 1 + 77 * 3), never part of one.
      {kana246, kana246.substr(0, 1 + 77 * 3) + suffix},
  };
  for (const Case& c : cases) {
    const std::string name = platform::DerivedFileName(c.title, suffix);
    EXPECT_EQ(name, c.expected) << c.title;
    // The limit counts bytes, not characters: a title of 82 kana is already 246 bytes long.
    EXPECT_LE(name.size(), platform::kMaxFileNameBytes);
  }
}

// The first argument of TellFault is the key by which a fault counts as told, and the second is
// the text shown. A later text under the same key is dropped, even where its words differ.
TEST(MessageScope, AFaultIsToldOncePerUserActionAndOtherMessagesAlways) {
  testenv::MessageRecorder rec;
  {
    const platform::MessageScope action;
    EXPECT_TRUE(platform::TellFault("folder /d/", "cannot make /d/"));
    {
      const platform::MessageScope inner;  // joins the action
      EXPECT_FALSE(platform::TellFault("folder /d/", "cannot enter /d/"));
      EXPECT_TRUE(platform::TellFault("file /d/a", "a is damaged"));
    }
    // The inner scope has ended, yet its fault still counts as told: what it told belongs to the
    // outer action.
    EXPECT_FALSE(platform::TellFault("file /d/a", "a is kept"));
    platform::MessageBox("check your input");  // a dialog's input check, shown each time
    platform::MessageBox("check your input");
  }
  {
    // A new outermost scope starts with nothing told, so the same folder fault is shown again.
    const platform::MessageScope nextAction;
    EXPECT_TRUE(platform::TellFault("folder /d/", "cannot make /d/"));
  }
  // With no scope open there is no action to remember faults for, so the same text is shown twice.
  EXPECT_TRUE(platform::TellFault("folder /d/", "outside"));
  EXPECT_TRUE(platform::TellFault("folder /d/", "outside"));
  EXPECT_EQ(rec.texts,
            (std::vector<std::string>{"cannot make /d/", "a is damaged", "check your input",
                                      "check your input", "cannot make /d/", "outside", "outside"}));
}

TEST(FileFaults, AFullDiskIsOneFaultForItsFolderAndEachOtherFailureOnePerFile) {
  testenv::MessageRecorder rec;
  {
    const platform::MessageScope action;
    // The cause is read from errno, so it is set anew right before each call; the call before may
    // have changed it.
    errno = ENOSPC;
    platform::TellSaveFailed("AlarmData", "/d/AlarmData.dat");
    errno = ENOSPC;
    // Another file but the same full disk and the same folder /d/, so this one adds no box.
    platform::TellSaveFailed("CarData", "/d/CarData.cdt");
    errno = EACCES;
    platform::TellSaveFailed("okiniiriShop", "/d/okiniiriShop.dat");
    errno = EACCES;
    platform::TellSaveFailed("okiniiriShop", "/d/okiniiriShop.dat");
    platform::TellDamagedFile("/d/Parts.pdt");
    // The key is the file's path, and the damage to Parts.pdt was told one line above, so this
    // adds no box either. The six calls end in three texts.
    platform::TellFileKept("okiniiriParts", "/d/Parts.pdt");
  }
  EXPECT_EQ(
      rec.texts,
      (std::vector<std::string>{
          "AlarmDataファイルの保存に失敗しました。 \nファイルの保存先が有効であるか確認してください。 \n"
          "原因：保存先のディスクに空きがありません。",
          "okiniiriShopファイルの保存に失敗しました。 \nファイルの保存先が有効であるか確認してください。 \n"
          "原因：保存先に書き込む権限がありません。",
          "/d/"
          "Parts.pdt\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。"}));
}
