// A save meets other programs and other disks: a file put in its place while it ran is left alone, a
// temporary file taken away while it ran is told as such, and a read-only disk is named as one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/SaveLitter.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// Runs during the save of target (between the temporary file's making and the replace) while it lives.
class DuringTheSave {
 public:
  DuringTheSave(const std::string& target, std::function<void()> act)
      : m_previous(platform::SetWriteFaultHandler([target, act](const std::string& path) {
          if (path == target) act();
          return 0;
        })) {}
  ~DuringTheSave() { platform::SetWriteFaultHandler(m_previous); }

 private:
  platform::WriteFaultHandler m_previous;
};

int TemporaryFilesIn(const std::string& folder) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder))
    n += e.path().filename().string().rfind(platform::kSaveTempPrefix, 0) == 0;
  return n;
}

TEST(SaveAgainstOthers, AFilePutInPlaceDuringTheSaveStaysAndTheSaveSaysSo) {
  testenv::TempHome home;
  const std::string path = home.Root() + "book.car";
  testenv::WriteFile(path, "mine, as read");
  platform::ReplaceGuard guard;
  guard.expected = platform::CurrentFileAt(path);
  ASSERT_TRUE(guard.expected.identity);
  bool saved = true;
  int err = -1;
  {
    // Another program writes its own book beside it and renames it over the path, as sync clients do.
    const DuringTheSave other(path, [&] {
      testenv::WriteFile(home.Root() + "other.tmp", "theirs");
      fs::rename(home.Root() + "other.tmp", path);
    });
    saved = platform::WriteFileAtomic(path, "mine, edited", platform::Durability::durable, &guard);
    err = errno;
  }
  EXPECT_FALSE(saved);
  EXPECT_TRUE(guard.bChanged);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(testenv::ReadFile(path), "theirs");
  EXPECT_EQ(TemporaryFilesIn(home.Root()), 0);

  // Told to write over what is there now, it does, and names the file it wrote.
  platform::ReplaceGuard over;
  over.expected = platform::CurrentFileAt(path);
  ASSERT_TRUE(platform::WriteFileAtomic(path, "mine, edited", platform::Durability::durable, &over));
  EXPECT_FALSE(over.bChanged);
  EXPECT_EQ(testenv::ReadFile(path), "mine, edited");
  EXPECT_EQ(over.written, platform::CurrentFileAt(path));
}

TEST(SaveAgainstOthers, AFileWrittenOverInPlaceHasAnotherIdentity) {
  testenv::TempHome home;
  const std::string path = home.Root() + "book.car";
  testenv::WriteFile(path, "twelve bytes");
  const auto before = platform::IdentityOf(path);
  ASSERT_TRUE(before);
  // The same node and size; only the time of the write tells (set apart from the first, not waited for).
  testenv::WriteFile(path, "twelve BYTES");
  const timespec times[2] = {{0, UTIME_OMIT}, {before->mtimeSeconds - 60, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  const auto after = platform::IdentityOf(path);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->inode, before->inode);
  EXPECT_EQ(after->size, before->size);
  EXPECT_NE(after, before);
  EXPECT_FALSE(platform::IdentityOf(home.Root() + "none.car"));
}

TEST(SaveAgainstOthers, ATemporaryFileTakenAwayDuringTheSaveIsToldAndTheOldFileStays) {
  testenv::TempHome home;
  const std::string path = home.Root() + "book.car";
  testenv::WriteFile(path, "old book");
  bool saved = true;
  int err = 0;
  {
    const DuringTheSave cleaner(path, [&] {
      for (const auto& e : fs::directory_iterator(home.Root()))
        if (e.path().filename().string().rfind(platform::kSaveTempPrefix, 0) == 0) fs::remove(e.path());
    });
    saved = platform::WriteFileAtomic(path, "new book");
    err = errno;
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(err, platform::kSaveFileVanished);
  EXPECT_EQ(platform::SaveFailureReason(err),
            "原因：保存中のファイルがほかのプログラムによって削除されました。");
  EXPECT_EQ(testenv::ReadFile(path), "old book");
}

// Exit codes of the child that mounts a read-only disk of its own.
constexpr int kNoPrivateMount = 77;
constexpr int kRightReason = 0;
constexpr int kWrongReason = 1;

// A private mount namespace (as a user namespace's root where the process is not root itself), with a
// small disk mounted, a book written on it, then the disk made read-only.
bool MountReadOnlyDiskWithBook(const std::string& folder, const std::string& book) {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(CLONE_NEWNS) != 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    const auto write = [](const char* file, const std::string& text) {
      const int fd = open(file, O_WRONLY);
      const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      if (fd >= 0) close(fd);
      return ok;
    };
    write("/proc/self/setgroups", "deny");
    if (!write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (mount("none", folder.c_str(), "tmpfs", 0, "size=64k") != 0) return false;
  if (FILE* f = std::fopen(book.c_str(), "w")) {
    std::fputs("old book", f);
    std::fclose(f);
  } else {
    return false;
  }
  return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

TEST(SaveAgainstOthers, ABookOnAReadOnlyDiskNamesTheReadOnlyDisk) {
  testenv::TempHome home;
  const std::string folder = home.Root() + "disk";
  fs::create_directory(folder);
  const std::string book = folder + "/book.car";
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (!MountReadOnlyDiskWithBook(folder, book)) _exit(kNoPrivateMount);
    const bool saved = platform::WriteFileAtomic(book, "new book");
    const int err = errno;
    std::string kept;
    platform::ReadWholeFile(book, kept);
    _exit(!saved && err == EROFS && kept == "old book" ? kRightReason : kWrongReason);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoPrivateMount) GTEST_SKIP() << "no private mount can be made here";
  EXPECT_EQ(WEXITSTATUS(status), kRightReason) << "the save was refused with another reason than EROFS";
  EXPECT_EQ(platform::SaveFailureReason(EROFS), "原因：保存先のディスクは読み取り専用です。");
}

}  // namespace
