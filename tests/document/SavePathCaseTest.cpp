// Where a book's path leads at a save, against the file it was read from: each way another program can
// have changed the links and folders on the way falls in its own case.
#include "document/SavePathCase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// The old name has to go first, since create_symlink fails on a name that exists. fs::remove takes
// away the link itself and not what it leads to; given a plain file, as one case does with
// real/book.car, it deletes that file. The target is kept as text and read from the link's own
// folder, so "../missing.car" in real/ leads to missing.car beside real/.
void Aim(const std::string& link, const std::string& target) {
  fs::remove(link);
  fs::create_symlink(target, link);
}

// Another program's save: a new file renamed over the old one.
void Replace(const std::string& path, const std::string& bytes) {
  testenv::WriteFile(path + ".part", bytes);
  // A rename puts a new file at the name instead of new bytes in the old file. Over a link it
  // replaces the link and not its target: after Replace on link.car, that name is a plain file and
  // real/book.car still holds "as read".
  fs::rename(path + ".part", path);
}

// Each row gets its own folder tree, notes the file its path leads to, lets the other program act,
// and only then asks CheckSavePath what became of the path.
TEST(SavePathCase, EachChangeOnTheWayToTheFileReadIsItsOwnCase) {
  struct Case {
    const char* what;
    const char* path;  // relative to the case's folder: the book.car of real/ (plain) or a link to it
    // Here base ends in "/", so names are joined straight onto it.
    std::function<void(const std::string& base)> act;
    SavePathCase expected;
    FileReadNow fileRead = FileReadNow::there;  // where the case saves into the file read
    const char* moved = "";  // a folderGone case: the folder it names as moved, relative to the case's folder
  };
  // real/book.car, the file read; other/book.car, another book; link.car -> real/book.car;
  // cars -> real; carlink.car -> cars/book.car; top/link.car -> real/book.car by its whole path;
  // toplink -> top.
  const Case cases[] = {
      {"nothing changed, through a link", "link.car", [](const std::string&) {}, SavePathCase::sameFile},
      {"nothing changed, a plain path", "real/book.car", [](const std::string&) {}, SavePathCase::sameFile},
      {"its link made anew under another spelling", "link.car",
       [](const std::string& b) { Aim(b + "link.car", "./real/book.car"); }, SavePathCase::sameFileOtherWay},
      {"its folder moved and its folder link aimed where it went (the folder is the same)", "cars/book.car",
       [](const std::string& b) {
         // The rename keeps the folder and its file the same ones on disk; only the name differs.
         // Until the next line aims it anew, cars leads nowhere.
         fs::rename(b + "real", b + "moved");
         Aim(b + "cars", "moved");
       },
       SavePathCase::sameFile},
      {"the file its link leads to removed", "link.car",
       [](const std::string& b) { fs::remove(b + "real/book.car"); }, SavePathCase::fileGone},
      {"a plain path's folder removed", "real/book.car",
       [](const std::string& b) { fs::remove_all(b + "real"); }, SavePathCase::folderGone,
       FileReadNow::folderGone, "real/"},
      {"a plain path's folder replaced by one holding another book", "real/book.car",
       [](const std::string& b) {
         // The old folder is moved aside first, because a folder cannot be renamed over one that
         // isn't empty. The file read lives on in oldreal/, yet counts as folderGone, since real/
         // is now a different folder.
         fs::rename(b + "real", b + "oldreal");
         fs::rename(b + "other", b + "real");
       },
       SavePathCase::folderElsewhere, FileReadNow::folderGone},
      {"a plain path's folder replaced by an empty one", "real/book.car",
       [](const std::string& b) {
         fs::rename(b + "real", b + "oldreal");
         fs::create_directories(b + "real");
       },
       SavePathCase::folderToNoFile, FileReadNow::folderGone},
      {"the folder of a file reached through a folder link moved away", "cars/book.car",
       [](const std::string& b) { fs::rename(b + "real", b + "moved"); }, SavePathCase::folderGone,
       FileReadNow::folderGone, "real/"},
      {"the file its link leads to replaced", "link.car",
       [](const std::string& b) { Replace(b + "real/book.car", "theirs"); }, SavePathCase::changedOnDisk},
      {"its link replaced by a file", "link.car",
       [](const std::string& b) { Replace(b + "link.car", "theirs"); }, SavePathCase::changedOnDisk},
      {"its link aimed at another file", "link.car",
       [](const std::string& b) { Aim(b + "link.car", "other/book.car"); }, SavePathCase::linkElsewhere},
      {"its file replaced by a link to a name with no file", "real/book.car",
       [](const std::string& b) { Aim(b + "real/book.car", "../missing.car"); }, SavePathCase::linkElsewhere},
      {"its link aimed at a name with no file", "link.car",
       [](const std::string& b) { Aim(b + "link.car", "missing.car"); }, SavePathCase::linkToNoFile},
      {"its link aimed at a name with no file, the file read removed", "link.car",
       [](const std::string& b) {
         // The link change is the same as in the row above, so the case stays linkToNoFile.
         // Removing the file but not real/ moves only the second answer, from there to gone.
         Aim(b + "link.car", "missing.car");
         fs::remove(b + "real/book.car");
       },
       SavePathCase::linkToNoFile, FileReadNow::gone},
      {"its link aimed into a folder that is not there", "link.car",
       [](const std::string& b) { Aim(b + "link.car", "nowhere/book.car"); }, SavePathCase::linkToNoFile},
      {"its folder link aimed at another folder", "cars/book.car",
       [](const std::string& b) { Aim(b + "cars", "other"); }, SavePathCase::folderElsewhere},
      {"a folder link beyond its link aimed at another folder", "carlink.car",
       [](const std::string& b) { Aim(b + "cars", "other"); }, SavePathCase::folderElsewhere},
      {"the folder its link leads into replaced by one holding another book", "link.car",
       [](const std::string& b) {
         // The text of link.car is never touched: it still says real/book.car, which now reaches
         // the other book.
         fs::rename(b + "real", b + "oldreal");
         fs::rename(b + "other", b + "real");
       },
       SavePathCase::folderElsewhere, FileReadNow::folderGone},
      {"a folder link beyond its link aimed at a folder without the book", "carlink.car",
       [](const std::string& b) {
         // carlink.car still says cars/book.car, which now comes out at empty/book.car, where no
         // file is. real/book.car is untouched, so the file read is still there.
         fs::create_directories(b + "empty");
         Aim(b + "cars", "empty");
       },
       SavePathCase::folderToNoFile},
      {"the folder holding its link replaced by an empty one", "top/link.car",
       [](const std::string& b) {
         // The link goes along into oldtop/, while the file it led to stays in real/, outside the
         // folder that was replaced.
         fs::rename(b + "top", b + "oldtop");
         fs::create_directories(b + "top");
       },
       SavePathCase::folderToNoFile},
      {"the folder holding its link moved away", "top/link.car",
       [](const std::string& b) { fs::rename(b + "top", b + "oldtop"); }, SavePathCase::folderGone,
       FileReadNow::there, "top/"},
      {"the folder holding a link reached through a folder link moved away", "toplink/link.car",
       [](const std::string& b) { fs::rename(b + "top", b + "oldtop"); }, SavePathCase::folderGone,
       FileReadNow::there, "top/"},
      {"the folder its link leads into moved away", "link.car",
       [](const std::string& b) { fs::rename(b + "real", b + "moved"); }, SavePathCase::folderGone,
       FileReadNow::folderGone, "real/"},
      {"the folder a folder link beyond its link leads into moved away", "carlink.car",
       [](const std::string& b) { fs::rename(b + "real", b + "moved"); }, SavePathCase::folderGone,
       FileReadNow::folderGone, "real/"},
  };
  const testenv::TempHome home;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Canonical, so that no link above the case's folder takes part and the folder names compared
    // below are spelt one way. The counter gives 0/, 1/ and so on, keeping one row's changes away
    // from the next.
    const std::string base = fs::canonical(home.Root()).string() + "/" + std::to_string(n++) + "/";
    fs::create_directories(base + "real");
    fs::create_directories(base + "other");
    fs::create_directories(base + "top");
    testenv::WriteFile(base + "real/book.car", "as read");
    testenv::WriteFile(base + "other/book.car", "another book");
    fs::create_symlink("real/book.car", base + "link.car");
    fs::create_symlink("real", base + "cars");
    fs::create_symlink("cars/book.car", base + "carlink.car");
    // The whole path, because a relative target would be looked up inside top/.
    fs::create_symlink(base + "real/book.car", base + "top/link.car");
    fs::create_symlink("top", base + "toplink");
    const std::string path = base + c.path;
    // Taken before the act, as opening the book would; taken after it, the changed path would be
    // compared with itself.
    const platform::KnownFile read = platform::CurrentFileAt(path);
    c.act(base);
    const SavePathCheck check = CheckSavePath(path, read);
    // Cast to int so that a failure prints both values as plain numbers.
    EXPECT_EQ(static_cast<int>(check.what), static_cast<int>(c.expected));
    // Rows of the other cases leave fileRead at its default, which claims nothing about them.
    if (SavesIntoFileRead(c.expected))
      EXPECT_EQ(static_cast<int>(check.fileRead), static_cast<int>(c.fileRead));
    // The folder named is the real one that went, not a link in front of it: for cars/book.car
    // with real/ renamed it is base + "real/", and for toplink/link.car it is base + "top/".
    if (c.expected == SavePathCase::folderGone) EXPECT_EQ(MovedFolder(path, check, read), base + c.moved);
  }
}

}  // namespace
