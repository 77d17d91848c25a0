// A book tells another program's file at its path from its own: by node and times where they tell, by
// the bytes where they cannot (a touch, the same bytes written anew, a change within the clock's tick or
// on a disk of whole seconds), and a link put in the file's place or aimed elsewhere is never taken for the
// file, however its text spells the way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/ContentHash.h"
#include "platform/Files.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// A time of the file's last write well apart from now, with nanoseconds as a fine disk keeps them.
constexpr timespec kWrittenAt = {1'600'000'000, 250'000'000};

// The first entry is the access time, which UTIME_OMIT leaves alone, and the second is the write
// time. The system sets the change time to now whenever this runs, so a write time set back still
// leaves a trace. With AT_SYMLINK_NOFOLLOW a link's own time would be set, not its target's.
void SetWriteTime(const std::string& path, timespec when) {
  const timespec times[2] = {{0, UTIME_OMIT}, when};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Writes over the file's bytes in place, as an editor that keeps the node does.
void RewriteInPlace(const std::string& path, const std::string& bytes) {
  // O_TRUNC empties the file but keeps its node, and without O_CREAT an absent file is an error,
  // so this can't make a new file by mistake.
  const int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fd);
}

// Each case records the file, does one thing to its path and asks whether the record still holds.
// The cases are chosen so that no single sign is enough: node, times, size and bytes each stay the
// same in some case where the answer is no, or differ in some case where it is yes.
TEST(KnownFile, AFileHoldsWhatWasKnownExactlyWhenItsBytesAndKindAreTheSame) {
  const std::string mine = "twelve bytes";
  struct Case {
    const char* what;
    std::function<void(const std::string& folder, const std::string& path)> act;
    bool holds;
  };
  const Case cases[] = {
      {"nothing done", [](const std::string&, const std::string&) {}, true},
      {"touched",
       [](const std::string&, const std::string& path) {
         // The write time no longer matches while the bytes do, so the answer has to come from
         // reading the file again.
         SetWriteTime(path, {1'700'000'000, 5});
       },
       true},
      {"the same bytes written anew and renamed over it",
       [&](const std::string& folder, const std::string& path) {
         // The rename puts another node at the path. As the bytes are the same, the file still
         // counts as known.
         testenv::WriteFile(folder + "sync.tmp", mine);
         fs::rename(folder + "sync.tmp", path);
       },
       true},
      {"rewritten in place, same size, its write time set back",
       [](const std::string&, const std::string& path) {
         // Both texts have 12 bytes and the write time is put back below, so size and write time
         // match the record. Only the change time and the bytes give the rewrite away.
         RewriteInPlace(path, "twelve BYTES");
         SetWriteTime(path, kWrittenAt);
       },
       false},
      {"the same bytes in place, but one byte longer",
       [&](const std::string&, const std::string& path) { RewriteInPlace(path, mine + "!"); }, false},
      {"swapped for a link to a file of the same bytes",
       [&](const std::string& folder, const std::string& path) {
         // Reading through the link gives the very same bytes, so a comparison of contents alone
         // would say yes. That the path is now a link has to decide.
         testenv::WriteFile(folder + "elsewhere.car", mine);
         fs::remove(path);
         fs::create_symlink(folder + "elsewhere.car", path);
       },
       false},
      {"removed", [](const std::string&, const std::string& path) { fs::remove(path); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::TempHome home;
    const std::string path = home.Root() + "book.car";
    testenv::WriteFile(path, mine);
    SetWriteTime(path, kWrittenAt);
    const platform::KnownFile known = platform::CurrentFileAt(path);
    ASSERT_TRUE(known.identity);
    // The hash is recorded along with the identity; it is what the touched and renewed files are
    // compared by later.
    ASSERT_EQ(known.contentHash, platform::ContentHash::Of(mine));
    c.act(home.Root(), path);
    EXPECT_EQ(platform::StillHolds(path, known), c.holds);
  }
}

TEST(KnownFile, AFileKnownThroughLinksHoldsOnlyWhileTheyLeadToTheSameFileHoweverTheySpellIt) {
  const std::string mine = "twelve bytes";
  // home/cars -> realcars, home/realcars/book.car -> real.car: the book is read as home/cars/book.car.
  const auto aim = [](const std::string& link, const std::string& target) {
    // remove takes away the link itself, not what it leads to. It has to come first, because
    // create_symlink fails on a name that exists.
    fs::remove(link);
    fs::create_symlink(target, link);
  };
  struct Case {
    const char* what;
    std::function<void(const std::string& home)> act;
    bool holds;
  };
  const Case cases[] = {
      {"its file written anew with the same bytes",
       [&](const std::string& home) {
         // The node of real.car changes but its path and bytes don't, and both links stay as they
         // were, so the record holds.
         testenv::WriteFile(home + "realcars/sync.tmp", mine);
         fs::rename(home + "realcars/sync.tmp", home + "realcars/real.car");
       },
       true},
      {"the link aimed at another file of the same bytes",
       [&](const std::string& home) {
         testenv::WriteFile(home + "realcars/other.car", mine);
         aim(home + "realcars/book.car", "other.car");
       },
       false},
      {"the link made anew to its file under another spelling",
       [&](const std::string& home) { aim(home + "realcars/book.car", "./real.car"); }, true},
      {"the folder link made anew with its folder's whole path",
       [&](const std::string& home) { aim(home + "cars", home + "realcars"); }, true},
      {"the folder link aimed at another folder with a file of the same bytes at the same name",
       [&](const std::string& home) {
         // The other folder gets the same layout, so that home/cars/book.car still opens and gives
         // the same bytes. The path it ends at is othercars/real.car instead of realcars/real.car,
         // and that alone makes the answer no.
         fs::create_directories(home + "othercars");
         testenv::WriteFile(home + "othercars/real.car", mine);
         fs::create_symlink("real.car", home + "othercars/book.car");
         aim(home + "cars", "othercars");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::TempHome temp;
    // The temporary folder may itself lie behind a link. Its resolved path is used, so that the
    // comparison with leadsTo below sees only the links made here; canonical gives no trailing
    // slash, so one is added.
    const std::string home = fs::canonical(temp.Root()).string() + "/";
    const std::string path = home + "cars/book.car";
    fs::create_directories(home + "realcars");
    testenv::WriteFile(home + "realcars/real.car", mine);
    fs::create_symlink("real.car", home + "realcars/book.car");
    fs::create_symlink("realcars", home + "cars");
    const platform::KnownFile known = platform::CurrentFileAt(path);
    ASSERT_TRUE(known.identity);
    EXPECT_TRUE(known.place.bLink);
    // Both links are resolved: cars/book.car leads to realcars/book.car and that to
    // realcars/real.car. The record keeps the end of the way and not the links' texts, which is
    // why "./real.car" still matches later.
    EXPECT_EQ(known.place.leadsTo, home + "realcars/real.car");
    c.act(home);
    EXPECT_EQ(platform::StillHolds(path, known), c.holds);
    // The two questions have the same answer in these cases. The first case has a new node at the
    // old place, so this one can't rest on the node either.
    EXPECT_EQ(platform::LeadsToKnownFile(path, known), c.holds);
  }
}

// The absence of a file is a state that can be recorded as well: such a record has no identity,
// and it stops holding as soon as someone puts a file at the path.
TEST(KnownFile, NoFileKnownHoldsOnlyWhileThereIsNone) {
  testenv::TempHome home;
  const std::string path = home.Root() + "new.car";
  const platform::KnownFile none = platform::CurrentFileAt(path);
  EXPECT_FALSE(none.identity);
  EXPECT_TRUE(platform::StillHolds(path, none));
  testenv::WriteFile(path, "someone's");
  EXPECT_FALSE(platform::StillHolds(path, none));
}

TEST(KnownFile, TimesTellEveryChangeOnlyOnAFineDiskAndSomeSecondsAfterTheLastChange) {
  // The present time is passed in as a number, so the cases near the limit don't depend on the
  // clock or on the speed of the test.
  constexpr std::int64_t kNow = 1'700'000'000;
  struct Case {
    const char* what;
    std::int64_t mtimeNs;
    std::int64_t ctimeSeconds;
    std::int64_t ctimeNs;
    bool tell;
  };
  // Two things must hold for the times to be enough: the last change is at least two seconds old,
  // and the change time has a part below one second. The last case shows that the write time
  // doesn't count for this, since a program can set it to a whole second on a fine disk.
  const Case cases[] = {
      {"fine times, changed a minute ago", 1, kNow - 60, 7, true},
      {"fine times, changed two seconds ago", 1, kNow - 2, 7, true},
      {"fine times, changed this second", 1, kNow, 7, false},
      {"fine times, changed a second ago", 1, kNow - 1, 7, false},
      {"whole seconds, changed an hour ago", 0, kNow - 3600, 0, false},
      {"a write time of whole seconds on a fine disk", 0, kNow - 3600, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::FileIdentity id;
    // The write time is an hour old in all cases, so a judgement by it instead of the change time
    // would fail the cases of this second and the one before.
    id.mtimeSeconds = kNow - 3600;
    id.mtimeNanoseconds = c.mtimeNs;
    id.ctimeSeconds = c.ctimeSeconds;
    id.ctimeNanoseconds = c.ctimeNs;
    EXPECT_EQ(platform::TimesShowEveryChange(id, kNow), c.tell);
  }
}

// The link is at the path before the record is taken, so the guard expects it and the save isn't
// stopped by a surprise. What differs between the two rounds is only whether the link may be
// followed.
TEST(KnownFile, ASaveReplacesALinkPutInTheFilesPlaceOrWritesThroughALinkItWasToldToFollow) {
  for (const bool bFollow : {false, true}) {
    SCOPED_TRACE(bFollow ? "followed" : "replaced");
    testenv::TempHome home;
    const std::string path = home.Root() + "book.car";
    const std::string target = home.Root() + "theirs.txt";
    testenv::WriteFile(target, "another program's file");
    fs::create_symlink(target, path);
    platform::ReplaceGuard guard;
    guard.expected = platform::CurrentFileAt(path);
    guard.bFollowLink = bFollow;
    ASSERT_TRUE(platform::WriteFileAtomic(path, "the book", platform::Durability::durable, &guard));
    // Followed, the link stays and the target gets the book. Not followed, a plain file takes the
    // link's place and the other program's file keeps its text.
    EXPECT_EQ(fs::is_symlink(path), bFollow);
    EXPECT_EQ(testenv::ReadFile(path), "the book");
    EXPECT_EQ(testenv::ReadFile(target), bFollow ? "the book" : "another program's file");
    // What the save wrote is what the path names afterwards, the link (or none) included.
    EXPECT_EQ(guard.written, platform::CurrentFileAt(path));
    // The record filled in by the save can serve as the expected state of the next one, without
    // reading the file again.
    EXPECT_TRUE(platform::StillHolds(path, guard.written));
  }
}

TEST(KnownFile, AFileMadeReadOnlyIsRefusedAsSuch) {
  testenv::TempHome home;
  const std::string path = home.Root() + "book.car";
  testenv::WriteFile(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Cleared first, so that the code checked below is sure to come from this save.
  errno = 0;
  EXPECT_FALSE(platform::WriteFileAtomic(path, "new"));
  EXPECT_EQ(errno, platform::kSaveFileReadOnly);
  EXPECT_EQ(testenv::ReadFile(path), "old");
}

TEST(ContentHash, PiecesOfAnySizeHashAsTheWholeAndAnyChangeTells) {
  const std::string bytes = "0123456789abcdefghijklmnopqrstuvwxyz";
  const std::uint64_t whole = platform::ContentHash::Of(bytes);
  // The text has 36 bytes, so most of these sizes leave a shorter last piece: 7 gives five whole
  // pieces and one byte, and 8 gives four and 4 bytes. Where the pieces end must not show in the
  // value.
  for (const std::size_t piece : {1u, 3u, 7u, 8u, 9u, 20u}) {
    SCOPED_TRACE(piece);
    platform::ContentHash hash;
    for (std::size_t at = 0; at < bytes.size(); at += piece)
      hash.Add(std::string_view(bytes).substr(at, piece));
    EXPECT_EQ(hash.Value(), whole);
  }
  // The swapped text has the same length and the same bytes, so this fails for a hash that merely
  // adds them up.
  std::string swapped = bytes;
  std::swap(swapped[3], swapped[4]);
  EXPECT_NE(platform::ContentHash::Of(swapped), whole);
  // One zero byte more must change the value, which it wouldn't if a short last piece were filled
  // up with zeros and the length left out.
  EXPECT_NE(platform::ContentHash::Of(bytes + '\0'), whole);
  EXPECT_NE(platform::ContentHash::Of(bytes.substr(1)), whole);
}

}  // namespace
