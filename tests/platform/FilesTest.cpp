/*
 * Checks the file functions against real files: names and folder paths are compared as text, while
 * folders, reads and saves run in a temporary home made anew for each test. The saves are judged
 * by what is left on the disk, which covers the bytes, the mode bits and the list of names in the
 * folder, so that a forgotten temporary file shows. Checks that depend on permissions first hand
 * the files to an unprivileged user, then set the modes, then run in a forked child whose exit
 * status carries the answer. Process-wide settings such as the umask, the file-size limit and a
 * signal's handler are put back before the results are judged.
 */
#include "platform/Files.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/FailingWrites.h"
#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

// Counts the named parts only. Walking a path also gives "/" for the root and an empty part after
// a trailing slash, so "/a/b/" yields "/", "a", "b" and "" and counts as 2.
int CountLevels(const std::string& path) {
  int levels = 0;
  for (const auto& part : fs::path(path)) {
    if (part != "/" && !part.empty()) ++levels;
  }
  return levels;
}

// Builds the text only and makes no folder. The base must end with a slash: "/t/" with 2 levels
// gives "/t/d0/d1/".
std::string LevelsBelow(std::string base, int levels) {
  for (int i = 0; i < levels; ++i) base += "d" + std::to_string(i) + "/";
  return base;
}

// The mask drops the file-type bits and keeps the permission, set-id and sticky bits, so the
// result compares directly with a value such as 0644. A link is followed to its file.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// The order of a directory_iterator is unspecified, so the names are sorted to compare with a
// fixed list. Hidden names are listed too; only "." and ".." are left out.
std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Root passes every permission check, so a check of permissions runs as an unprivileged user: as root,
// in a forked child that drops to uid and gid 65534 first. The check's answer (0 to 123) is the child's
// exit status.
constexpr uid_t kUnprivileged = 65534;
// This code and the next lie above the 0 to 123 of a check's answer and still fit the 8 bits of an
// exit status, so neither can be taken for an answer.
constexpr int kCannotDrop = 125;   // the child could not give up root
constexpr int kUnreachable = 124;  // the child cannot even reach the path: the check would prove nothing

/// Hands path to the unprivileged user (as root), so that only its mode bits decide, and lets that user
/// through the test's own folder.
void GiveToUnprivileged(const std::string& root, const std::string& path) {
  // Without root the tests' own user made the files, and the mode bits bind it already.
  if (geteuid() != 0) return;
  // 0711 lets others pass through the folder to a name they know, without listing it.
  ASSERT_EQ(chmod(root.c_str(), 0711), 0);
  ASSERT_EQ(chown(path.c_str(), kUnprivileged, kUnprivileged), 0) << path;
}

// Runs check under a user whom permissions bind and returns its answer. As root this happens in a
// forked child, since giving up root can't be undone and would spoil the tests that follow.
// Nothing the check changes in memory comes back, and a failed expectation inside it wouldn't
// reach the parent, so the check must put its whole result in the returned number.
int RunUnprivileged(const std::string& mustReach, const std::function<int()>& check) {
  auto run = [&] {
    // This stat runs after the drop, as the user who makes the check. It needs search rights on
    // the folders above but no rights on the file itself, so a file of mode 0 still counts as
    // reached.
    struct stat st {};
    return stat(mustReach.c_str(), &st) == 0 ? check() : kUnreachable;
  };
  if (geteuid() != 0) return run();
  const pid_t pid = fork();
  if (pid < 0) return kCannotDrop;
  // The groups go first and the user id last, because after setuid the child has no right left to
  // change its groups.
  if (pid == 0) {
    // setuid(0) succeeding afterwards would mean root was kept.
    if (setgroups(0, nullptr) != 0 || setgid(kUnprivileged) != 0 || setuid(kUnprivileged) != 0 ||
        setuid(0) == 0)
      _exit(kCannotDrop);
    // _exit ends the child without running exit handlers or flushing output buffers copied from
    // the parent, which would otherwise print twice.
    _exit(run());
  }
  // A child ended by a signal has no exit status. The -1 then returned lies outside the 0 to 255
  // of a real one, so it matches no expected answer.
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

struct NameCase {
  const char* input;
  const char* expected;
};

// Each separator or control character becomes one "_", also where it takes two bytes, as U+0085
// does. The names "." and ".." are changed because they mean folders; in "../../etc/passwd" the
// dots may stay, since without its slashes the name is harmless text.
TEST(SafeFileName, KeepsNamesInsideTheirFolder) {
  const NameCase cases[] = {
      {"", "_"},
      {"マイカー", "マイカー"},
      {"a/b", "a_b"},
      {"a\\b", "a_b"},
      {".", "_"},
      {"..", "__"},
      {"../../etc/passwd", ".._.._etc_passwd"},
      {"...", "..."},
      {"tab\there\nline", "tab_here_line"},
      {"del\x7f", "del_"},
      {"nel\xc2\x85x", "nel_x"},           // U+0085, a C1 control
      {"nbsp\xc2\xa0x", "nbsp\xc2\xa0x"},  // U+00A0 is no control
      {"車 2号.car", "車 2号.car"},
  };
  for (const auto& c : cases) {
    std::string name = platform::SafeFileName(c.input);
    EXPECT_EQ(name, c.expected) << "input: " << c.input;
    EXPECT_EQ(name.find('/'), std::string::npos);
    // parent_path works on the text alone: a slash left in the name, as in "/out/a/b", would give
    // "/out/a" here.
    EXPECT_EQ(fs::path("/out/" + name).parent_path(), fs::path("/out")) << name;
  }
}

// Runs of separators shrink to one slash. The empty text stays empty, because a slash added to it
// would name the root.
TEST(NormaliseFolder, ReadsBackslashesAndEndsWithSlash) {
  const NameCase cases[] = {
      {"myweb\\", "myweb/"},
      {"browsedata", "browsedata/"},
      {"pc1/", "pc1/"},
      {"C:\\\\Prog\\\\data\\\\", "C:/Prog/data/"},
      {"/home/u//cars", "/home/u/cars/"},
      {"/", "/"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::NormaliseFolder(c.input), c.expected) << c.input;
}

TEST(ProgramFolder, FollowsXdgDataHome) {
  testenv::TempHome home;
  std::string folder = platform::GetProgramFolder();
  EXPECT_EQ(folder, home.Root() + "data/tavimor/");
  // The program folder has to exist once it was asked for, while of the config folder only the
  // path is checked.
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(platform::GetConfigFolder(), home.Root() + "config/tavimor/");
}

TEST(ProgramFolder, FallsBackToHomeWhenXdgIsUnsetOrRelative) {
  testenv::TempHome home;
  // The value is copied into a string, because the pointer from getenv may no longer be valid
  // after the setenv below.
  std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", (home.Root() + "home").c_str(), 1);
  // The two variables cover the two ways into the fallback: a relative path, which doesn't count,
  // and no value at all.
  setenv("XDG_DATA_HOME", "relative/share", 1);
  unsetenv("XDG_CONFIG_HOME");
  std::string program = platform::GetProgramFolder();
  std::string config = platform::GetConfigFolder();
  // Both answers are taken before HOME is put back, and the checks come after it, so a failing one
  // can't leave HOME changed.
  setenv("HOME", oldHome.c_str(), 1);
  EXPECT_EQ(program, home.Root() + "home/.local/share/tavimor/");
  EXPECT_TRUE(fs::is_directory(program));
  EXPECT_EQ(config, home.Root() + "home/.config/tavimor/");
}

TEST(CreateFolderLevels, MakesEveryMissingLevel) {
  testenv::TempHome home;
  std::string deep = home.Root() + "out/カー/pc1";
  EXPECT_EQ(platform::CreateFolderLevels(deep), 0);
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_EQ(platform::CreateFolderLevels(deep + "/"), 0) << "an existing folder is no error";
}

TEST(CreateFolderLevels, ReportsAFileInTheWay) {
  testenv::TempHome home;
  testenv::WriteFile(home.Root() + "plain", "x");
  // A file as the parent and a file as the last level must give the same error, although mkdir
  // itself reports EEXIST for the second.
  EXPECT_EQ(platform::CreateFolderLevels(home.Root() + "plain/sub"), ENOTDIR);
  EXPECT_EQ(platform::CreateFolderLevels(home.Root() + "plain"), ENOTDIR);
}

TEST(CreateFolderLevels, AllowsThirtyLevelsAndRefusesThirtyOne) {
  testenv::TempHome home;
  // The temporary folder's depth differs between machines, so the number of levels to add is
  // worked out: with a root of 3 levels, 27 more reach 30.
  int below = 30 - CountLevels(home.Root());
  ASSERT_GT(below, 1);
  std::string thirty = LevelsBelow(home.Root(), below);
  ASSERT_EQ(CountLevels(thirty), 30);
  EXPECT_EQ(platform::CreateFolderLevels(thirty), 0);
  EXPECT_TRUE(fs::is_directory(thirty));

  // The refused path branches off at a new name, x, which adds the one level too many. Had the
  // levels been counted while making them, x would exist afterwards.
  std::string otherThirtyOne = LevelsBelow(home.Root() + "x/", below);
  ASSERT_EQ(CountLevels(otherThirtyOne), 31);
  EXPECT_EQ(platform::CreateFolderLevels(otherThirtyOne), ENAMETOOLONG);
  EXPECT_FALSE(fs::exists(home.Root() + "x")) << "a refused path makes nothing";
}

TEST(ReadWholeFile, ReadsEveryByte) {
  testenv::TempHome home;
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  // The CR LF pair would show a read that converts line ends.
  std::string bytes("a\0\x82\xa0\r\n", 6);
  testenv::WriteFile(home.Root() + "f.dat", bytes);
  std::string read = "stale";
  EXPECT_EQ(platform::ReadWholeFile(home.Root() + "f.dat", read), platform::ReadResult::ok);
  EXPECT_EQ(read, bytes);
  testenv::WriteFile(home.Root() + "empty.dat", "");
  // read still holds the six bytes from above, so the empty result shows that it was cleared.
  EXPECT_EQ(platform::ReadWholeFile(home.Root() + "empty.dat", read), platform::ReadResult::ok);
  EXPECT_EQ(read, "");
}

// A path that leads through a plain file fails with ENOTDIR, not ENOENT. It must count as
// unreadable, so that missing keeps meaning that no file is there.
TEST(ReadWholeFile, OnlyAnAbsentFileIsMissing) {
  testenv::TempHome home;
  testenv::WriteFile(home.Root() + "plain", "x");
  fs::create_directories(home.Root() + "folder");
  struct Case {
    std::string path;
    platform::ReadResult expected;
  };
  const Case cases[] = {
      {home.Root() + "absent.dat", platform::ReadResult::missing},
      {home.Root() + "folder", platform::ReadResult::unreadable},
      {home.Root() + "plain/below.dat", platform::ReadResult::unreadable},
  };
  for (const auto& c : cases) {
    std::string read = "stale";
    EXPECT_EQ(platform::ReadWholeFile(c.path, read), c.expected) << c.path;
    EXPECT_EQ(read, "") << c.path;
  }
}

TEST(ReadWholeFile, AFileWithoutReadPermissionIsUnreadable) {
  testenv::TempHome home;
  const std::string path = home.Root() + "secret.dat";
  testenv::WriteFile(path, "x");
  // The owner is changed before the mode is taken away, so that the file belongs to the user who
  // tries to read it and the empty mode alone refuses.
  GiveToUnprivileged(home.Root(), path);
  fs::permissions(path, fs::perms::none);
  const int result = RunUnprivileged(path, [&] {
    std::string read;
    return static_cast<int>(platform::ReadWholeFile(path, read));
  });
  if (result == kCannotDrop) GTEST_SKIP() << "running as root and cannot drop to uid 65534";
  EXPECT_EQ(result, static_cast<int>(platform::ReadResult::unreadable));
}

TEST(FileExists, OnlyForRegularFiles) {
  testenv::TempHome home;
  testenv::WriteFile(home.Root() + "plain", "");
  EXPECT_TRUE(platform::FileExists(home.Root() + "plain"));
  EXPECT_FALSE(platform::FileExists(home.Root() + "absent"));
  EXPECT_FALSE(platform::FileExists(home.Root()));
}

TEST(WriteFileAtomic, CreatesAndReplacesLeavingNoTemporaryFile) {
  testenv::TempHome home;
  std::string path = home.Root() + "CarData.cdt";
  // The umask is pinned, because the mode of a new file depends on it: 0666 without 022 is 0644.
  mode_t oldMask = umask(022);
  EXPECT_TRUE(platform::WriteFileAtomic(path, std::string("one\0", 4)));
  umask(oldMask);
  EXPECT_EQ(testenv::ReadFile(path), std::string("one\0", 4));
  EXPECT_EQ(ModeOf(path), 0644u) << "a new file gets the usual permissions";

  // 0640 differs from the 0644 a new file would get, so the check below can tell a mode carried
  // over from a fresh one.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(platform::WriteFileAtomic(path, "second"));
  EXPECT_EQ(testenv::ReadFile(path), "second");
  EXPECT_EQ(ModeOf(path), 0640u) << "a replaced file keeps its permissions";
  EXPECT_EQ(Listing(home.Root()), std::vector<std::string>({"CarData.cdt"}));
}

// A save carries the old file's mode over to the new one. Where the disk can't keep modes, that
// step may fail without costing the save; any other error, such as EIO, has to stop it before the
// old file is replaced.
TEST(WriteFileAtomic, ADiskThatKeepsNoModesTakesTheNewBytesAndAFailingOneKeepsTheOld) {
  struct Case {
    const char* what;
    int err;
    bool saved;
  };
  const Case cases[] = {
      {"no chmod in the disk's driver", ENOSYS, true},
      {"modes refused, as FAT does for a mode it cannot keep", EPERM, true},
      {"modes not supported", ENOTSUP, true},
      {"a disk that fails", EIO, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::TempHome home;
    const std::string path = home.Root() + "book.car";
    testenv::WriteFile(path, "old book");
    bool saved = false;
    int err = 0;
    {
      // The refusal lasts for this block only, so that reading back and cleaning up run with
      // working modes.
      const testenv::RefusedModes noModes(c.err);
      saved = platform::WriteFileAtomic(path, "new book");
      // errno is copied at once, since the end of the block and the reads after it may change it.
      err = errno;
    }
    EXPECT_EQ(saved, c.saved);
    EXPECT_EQ(testenv::ReadFile(path), c.saved ? "new book" : "old book");
    if (!c.saved) {
      EXPECT_EQ(err, c.err) << "the cause stays in errno";
    }
    EXPECT_EQ(Listing(home.Root()), std::vector<std::string>({"book.car"}));
  }
}

TEST(WriteFileAtomic, FailsWhenTheParentIsAFile) {
  testenv::TempHome home;
  testenv::WriteFile(home.Root() + "plain", "keep");
  EXPECT_FALSE(platform::WriteFileAtomic(home.Root() + "plain/x.dat", "new"));
  EXPECT_EQ(testenv::ReadFile(home.Root() + "plain"), "keep");
}

TEST(WriteFileAtomic, ReadOnlyFolderKeepsTheOldFile) {
  testenv::TempHome home;
  std::string folder = home.Root() + "ro/";
  testenv::WriteFile(folder + "AlarmData.dat", "old");
  GiveToUnprivileged(home.Root(), folder);
  GiveToUnprivileged(home.Root(), folder + "AlarmData.dat");
  // Without the write bit no name can be added or replaced in the folder. The file itself stays
  // writable, so the failure comes from the folder alone.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const int written = RunUnprivileged(folder + "AlarmData.dat", [&] {
    return platform::WriteFileAtomic(folder + "AlarmData.dat", "new") ? 1 : 0;
  });
  if (written == kCannotDrop) GTEST_SKIP() << "running as root and cannot drop to uid 65534";
  // 0 means that the save ran and failed. An unreachable path would give 124 and a crashed child
  // -1, and neither passes here.
  EXPECT_EQ(written, 0);
  EXPECT_EQ(testenv::ReadFile(folder + "AlarmData.dat"), "old");
  EXPECT_EQ(Listing(folder), std::vector<std::string>({"AlarmData.dat"}));
}

// A write that fails half way (here: past the file-size limit, which binds root too) must leave the old
// file whole and remove the temporary one.
TEST(WriteFileAtomic, FailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
  for (platform::Durability durability : {platform::Durability::durable, platform::Durability::rebuildable}) {
    SCOPED_TRACE(static_cast<int>(durability));
    testenv::TempHome home;
    std::string folder = home.Root() + "w/";
    testenv::WriteFile(folder + "MyEvent.dat", "old contents");
    rlimit oldLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    // Only the soft limit is lowered. The hard one stays, so an ordinary user can raise the soft
    // limit again afterwards.
    small.rlim_cur = 4096;
    // By default SIGXFSZ ends the process. With the signal ignored, the write past the limit fails
    // with EFBIG instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 10000 bytes against a limit of 4096: the first part fits and the rest fails, so a partly
    // written temporary file exists when the error comes.
    bool written = platform::WriteFileAtomic(folder + "MyEvent.dat", std::string(10000, 'n'), durability);
    // errno is saved before setrlimit and signal can overwrite it.
    int error = errno;
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, EFBIG) << "the cause stays in errno";
    EXPECT_EQ(testenv::ReadFile(folder + "MyEvent.dat"), "old contents");
    EXPECT_EQ(Listing(folder), std::vector<std::string>({"MyEvent.dat"}));
    // The same file written whole replaces the old one.
    EXPECT_TRUE(platform::WriteFileAtomic(folder + "MyEvent.dat", "new contents", durability));
    EXPECT_EQ(testenv::ReadFile(folder + "MyEvent.dat"), "new contents");
  }
}

}  // namespace

TEST(FolderLevels, OnlyTheLastLevelIsMadeAndAnExistingOneCounts) {
  testenv::TempHome home;
  EXPECT_EQ(platform::MakeLastFolderLevel(home.Root() + "data/"), 0);
  EXPECT_TRUE(platform::IsUsableFolder(home.Root() + "data/"));
  EXPECT_EQ(platform::MakeLastFolderLevel(home.Root() + "data"), 0);  // already there
  // The parent "missing" isn't made on the way, unlike in CreateFolderLevels, so the error is
  // ENOENT.
  EXPECT_EQ(platform::MakeLastFolderLevel(home.Root() + "missing/data/"), ENOENT);
  EXPECT_FALSE(platform::IsUsableFolder(home.Root() + "missing/data/"));
  testenv::WriteFile(home.Root() + "plain", "x");
  EXPECT_FALSE(platform::IsUsableFolder(home.Root() + "plain"));
  EXPECT_FALSE(platform::IsReadOnlyFile(home.Root() + "plain"));
  EXPECT_FALSE(platform::IsReadOnlyFile(home.Root() + "absent"));
  fs::permissions(home.Root() + "plain", fs::perms::owner_read);
  EXPECT_TRUE(platform::IsReadOnlyFile(home.Root() + "plain"));  // no write bit, even for root
}

// The limit here is one stricter than in CreateFolderLevels, and the root counts as a level: 28
// named levels and "/" make 29 and pass, while the extra x makes 30 and is refused.
TEST(MakeOutputFolder, CountsTheRootAndRefusesThirtyLevelsBeforeMakingAny) {
  testenv::TempHome home;
  const int below = 28 - CountLevels(home.Root());  // 28 named levels below the root "/" make 29
  ASSERT_GT(below, 1);
  const std::string twentyNine = LevelsBelow(home.Root(), below);
  EXPECT_EQ(platform::MakeOutputFolder(twentyNine), platform::OutputFolderResult::made);
  EXPECT_TRUE(fs::is_directory(twentyNine));
  EXPECT_EQ(platform::MakeOutputFolder(twentyNine), platform::OutputFolderResult::made) << "already there";

  const std::string thirty = LevelsBelow(home.Root() + "x/", below);
  EXPECT_EQ(platform::MakeOutputFolder(thirty), platform::OutputFolderResult::tooDeep);
  EXPECT_FALSE(fs::exists(home.Root() + "x")) << "a refused path makes nothing";

  testenv::WriteFile(home.Root() + "plain", "x");
  // A depth within the limit but a file in the way: this has to be told apart from tooDeep.
  EXPECT_EQ(platform::MakeOutputFolder(home.Root() + "plain/sub/"), platform::OutputFolderResult::failed);
}
