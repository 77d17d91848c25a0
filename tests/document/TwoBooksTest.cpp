// Two books and other programs on one disk: a book saves over its file only when that is still the file
// it read or saved (else it asks), and the home-page settings of one book work on that book's working
// files whatever other book is opened meanwhile.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DocFixture.h"
#include "myweb/CMyWebGroupDataEditDlgModel.h"
#include "myweb/CMyWebGroupFile.h"
#include "myweb/CToolMyWebOptionDlgModel.h"
#include "myweb/GroupFileTestUtil.h"
#include "platform/FileFaults.h"
#include "platform/SaveLitter.h"
#include "platform/Seams.h"

namespace fs = std::filesystem;

namespace {

// Follows the path of the book in the expected message, so it starts with the line break after
// that path. The tests compare the whole text, so a change of wording in the program has to be
// made here too.
const char kChangedText[] =
    "\nは、開いた後（または前回の保存の後）にほかのプログラムによって書き換えられています。\n\n"
    "上書きすると、ほかのプログラムが保存した内容は失われます。\n"
    "名前を付けて保存すると、両方の内容が残ります。";

// Starts a test with a book that was read from disk and then edited but not saved. The edit is the
// car description "added in the window". Finding that text in a file shows that the window's book
// was written there, while the bytes of `theirs` show that the other program's file survived.
class ChangedOnDiskTest : public DocTest {
 protected:
  // One document makes the file and a second one opens it, so `doc` holds a book it has really
  // read from that path. The recorded messages and host calls are cleared last, so a test sees
  // just what its own steps cause.
  ChangedOnDiskTest() {
    SaveBytes(*NewDoc(), "book.car");
    doc = NewDoc();
    EXPECT_TRUE(doc->OnOpenDocument(book));
    doc->m_strCarDescription = "added in the window";
    doc->SetModifiedFlag(TRUE);
    messages.texts.clear();
    host.calls.clear();
  }

  // Another program saves its own book over the path, writing beside it and renaming, as sync clients do.
  void OtherProgramSaves() {
    // The rename puts a different file under the same name instead of changing the old one. The
    // content is plain text, so the tests compare it as raw bytes and do not open it as a book.
    testenv::WriteFile(book + ".part", theirs);
    fs::rename(book + ".part", book);
  }
  // Reads the file into a new document, so the result comes from the disk and not from what `doc`
  // holds in memory.
  std::string Description(const std::string& path) {
    auto read = NewDoc();
    EXPECT_TRUE(read->OnOpenDocument(path));
    return read->m_strCarDescription;
  }
  // Counts names that begin with the prefix the save gives its temporary files; `rfind(prefix, 0)
  // == 0` matches at the start of the name only. Subdirectories are not searched.
  int TemporaryFiles() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(home.Root()))
      n += e.path().filename().string().rfind(platform::kSaveTempPrefix, 0) == 0;
    return n;
  }

  const std::string book = Path("book.car");
  const std::string theirs = "another program's book";
  std::unique_ptr<CTavimorDoc> doc;
};

TEST_F(ChangedOnDiskTest, AFileReplacedSinceTheOpenIsWrittenOverOnlyWhenTheUserSaysSo) {
  // `saveNames` holds what the file dialog will return. An empty list stands for a dialog the user
  // cancels, which is why IDNO can end both in a saved copy and in nothing saved.
  struct Case {
    const char* what;
    int answer;
    std::deque<std::string> saveNames;
    BOOL saved;
    bool bookIsOurs;
    const char* pathAfter;
  };
  const Case cases[] = {
      {"キャンセル", platform::IDCANCEL, {}, FALSE, false, "book.car"},
      {"上書きする", platform::IDYES, {}, TRUE, true, "book.car"},
      {"名前を付けて保存", platform::IDNO, {"copy.car"}, TRUE, false, "copy.car"},
      {"名前を付けて保存, then the file dialog cancelled", platform::IDNO, {}, FALSE, false, "book.car"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to come after the document has read or saved the book, since the question arises from
    // the difference between that file and the one now on disk.
    OtherProgramSaves();
    doc->SetModifiedFlag(TRUE);
    messages.texts.clear();
    messages.buttons.clear();
    messages.answers = {c.answer};
    host.saveNames.clear();
    for (const std::string& name : c.saveNames) host.saveNames.push_back(Path(name));

    EXPECT_EQ(doc->OnSaveDocument(book), c.saved);

    // Stops the test here if the count is wrong, because the next lines index the first message
    // and its buttons.
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], book + kChangedText);
    EXPECT_EQ(messages.buttons[0], platform::MB_OVERWRITE_SAVEAS_CANCEL);
    // The document moves to the new path only when the copy was really written; a cancelled file
    // dialog leaves it at book.car.
    EXPECT_EQ(doc->GetPathName(), Path(c.pathAfter));
    EXPECT_EQ(doc->IsModified(), !c.saved) << "the book in the window stays unsaved when nothing was saved";
    EXPECT_EQ(doc->m_strCarDescription, "added in the window");
    if (c.bookIsOurs) {
      EXPECT_EQ(Description(book), "added in the window");
    } else {
      EXPECT_EQ(testenv::ReadFile(book), theirs) << "the other program's book stays";
    }
    // One side is made a std::string so that the texts are compared; two `const char*` would
    // compare addresses.
    if (c.pathAfter != std::string("book.car")) {
      EXPECT_EQ(Description(Path(c.pathAfter)), "added in the window");
    }
    EXPECT_EQ(TemporaryFiles(), 0);
    // The next case starts from a book that has just saved its file.
    doc = NewDoc();
    ASSERT_TRUE(doc->OnSaveDocument(book));
    // Set after the save, so the file on disk lacks this text. Finding it there in the next case
    // proves that the case itself wrote the book.
    doc->m_strCarDescription = "added in the window";
  }
}

// The first save is compared with the file as opened, the second and third with the file the save
// before them wrote. A save that failed to remember its own result would make the next one ask.
TEST_F(ChangedOnDiskTest, ABookSavedAgainAndAgainOverItsOwnFileAsksNothing) {
  for (int i = 0; i < 3; ++i) {
    doc->m_strCarDescription = "save " + std::to_string(i);
    doc->SetModifiedFlag(TRUE);
    ASSERT_TRUE(doc->OnSaveDocument(book));
  }
  // The messages were last cleared in the constructor, so this covers all three saves.
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
  EXPECT_EQ(Description(book), "save 2");
}

// The check before the save finds the book's own file and passes, so the question can come only
// from a second look just before the replace.
TEST_F(ChangedOnDiskTest, AFileReplacedDuringTheSaveIsAskedAboutBeforeItIsWrittenOver) {
  for (const int answer : {platform::IDCANCEL, platform::IDYES}) {
    SCOPED_TRACE(answer);
    doc = NewDoc();
    ASSERT_TRUE(doc->OnSaveDocument(book));
    doc->m_strCarDescription = "added in the window";
    doc->SetModifiedFlag(TRUE);
    messages.texts.clear();
    messages.answers = {answer};
    int replaced = 0;
    // The other program's save lands between the check before the save and the replace.
    const platform::WriteFaultHandler previous = platform::SetWriteFaultHandler([&](const std::string& path) {
      // The counter rises only for calls with the book's path, and the swap happens at the first
      // of them. With 上書きする the write that follows therefore meets no further change, and one
      // question is expected, not two. The 0 returned below means that no write error is injected.
      if (path == book && replaced++ == 0) OtherProgramSaves();
      return 0;
    });
    const BOOL saved = doc->OnSaveDocument(book);
    // Put back before the checks: the handler refers to locals of this round, and the next round
    // saves the book before it sets its own handler.
    platform::SetWriteFaultHandler(previous);

    EXPECT_EQ(messages.texts, std::vector<std::string>{book + kChangedText});
    EXPECT_EQ(TemporaryFiles(), 0);
    if (answer == platform::IDCANCEL) {
      EXPECT_FALSE(saved);
      EXPECT_EQ(testenv::ReadFile(book), theirs);
      EXPECT_TRUE(doc->IsModified());
      EXPECT_EQ(doc->m_strCarDescription, "added in the window");
    } else {
      EXPECT_TRUE(saved);
      EXPECT_EQ(Description(book), "added in the window");
    }
  }
}

// What counts is whether the file still holds the book's bytes. A new write time or a new file
// with equal content is no reason to ask, and an equal size and write time are no reason to stay
// silent.
TEST_F(ChangedOnDiskTest, AFileThatStillHoldsTheBooksBytesIsNotAskedAboutAndOneRewrittenInPlaceIs) {
  struct Case {
    const char* what;
    std::function<void()> act;
    bool asked;
  };
  const Case cases[] = {
      {"touched",
       [&] {
         // UTIME_OMIT leaves the access time alone, so just the write time changes.
         const timespec times[2] = {{0, UTIME_OMIT}, {1'600'000'000, 0}};
         ASSERT_EQ(utimensat(AT_FDCWD, book.c_str(), times, 0), 0);
       },
       false},
      {"the same bytes written anew by a sync client",
       [&] {
         testenv::WriteFile(book + ".part", testenv::ReadFile(book));
         fs::rename(book + ".part", book);
       },
       false},
      {"rewritten in place, same size, its write time set back",
       [&] {
         struct stat before {};
         ASSERT_EQ(stat(book.c_str(), &before), 0);
         std::string bytes = testenv::ReadFile(book);
         // Flips the lowest bit of the last byte, so the content differs while the length stays
         // the same.
         bytes.back() = static_cast<char>(bytes.back() ^ 1);
         // Opened without O_TRUNC and not renamed, so it remains the same file on disk. With the
         // old write time restored below, name, file identity, size and write time all match what
         // the book read.
         const int fd = open(book.c_str(), O_WRONLY);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
         close(fd);
         const timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
         ASSERT_EQ(utimensat(AT_FDCWD, book.c_str(), times, 0), 0);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(book));
    doc->m_strCarDescription = "added in the window";
    doc->SetModifiedFlag(TRUE);
    c.act();
    messages.texts.clear();
    // Given in every case but used only where a question comes. There the cancel makes the save
    // return FALSE; elsewhere the save goes through without it.
    messages.answers = {platform::IDCANCEL};
    EXPECT_EQ(doc->OnSaveDocument(book), c.asked ? FALSE : TRUE);
    EXPECT_EQ(messages.texts,
              c.asked ? std::vector<std::string>{book + kChangedText} : std::vector<std::string>{});
    // The next case opens the book as it is now.
    ASSERT_TRUE(NewDoc()->OnSaveDocument(book));
  }
}

// Each case runs with both answers. Cancelling must leave every file as the other program left it;
// 上書きする must put the book at its path without writing to the file a newly aimed link names.
TEST_F(ChangedOnDiskTest, ALinkThatNamesAnotherFileThanTheBooksIsAskedAboutAndReplacedNeverFollowed) {
  const std::string real = Path("real/book.car");
  const std::string other = Path("other.car");
  const std::string asRead = testenv::ReadFile(book);
  // The message gives the full path of the link's target, although the link itself holds the
  // relative name "other.car".
  const std::string linkText = book +
                               "\nは、開いた後（または前回の保存の後）にほかのプログラムによって、\n"
                               "次のファイルを指すリンクにされています。\n" +
                               other +
                               "\n\n上書きすると、このリンクを記録簿のファイルに置き換えます。"
                               "リンク先のファイルはそのまま残ります。\n"
                               "名前を付けて保存すると、両方の内容が残ります。";
  const auto aimAtOther = [&](const std::string& bytes) {
    testenv::WriteFile(other, bytes);
    // Removes the link itself and not the file it names. It must go first, because create_symlink
    // fails on a name that exists.
    fs::remove(book);
    fs::create_symlink("other.car", book);
  };
  struct Case {
    const char* what;
    bool bOpenedThroughLink;  // book.car -> real/book.car
    bool bDuringTheSave;      // the other program acts between the check before the save and the replace
    std::function<void()> act;
    std::string text;
    bool bLinkStays;  // after 上書きする: the book went to the file the link names
  };
  // The copy of the book is asked about although its bytes are equal: for a link, the file it
  // names matters and not just the content. In the last case the link is unchanged and its target
  // was replaced, so the ordinary text appears and the save goes through the link.
  const Case cases[] = {
      {"a file swapped for a link", false, false, [&] { aimAtOther(theirs); }, linkText, false},
      {"the link it was opened through aimed at another file", true, false, [&] { aimAtOther(theirs); },
       linkText, false},
      {"the link it was opened through aimed at a copy of the book", true, false, [&] { aimAtOther(asRead); },
       linkText, false},
      {"the link it was opened through aimed at another file during the save", true, true,
       [&] { aimAtOther(theirs); }, linkText, false},
      {"the file its link names replaced by another program", true, false,
       [&] {
         testenv::WriteFile(real + ".part", theirs);
         fs::rename(real + ".part", real);
       },
       book + kChangedText, true},
  };
  for (const Case& c : cases) {
    for (const int answer : {platform::IDCANCEL, platform::IDYES}) {
      SCOPED_TRACE(std::string(c.what) + (answer == platform::IDYES ? ", 上書きする" : ", キャンセル"));
      // Both rounds of a case start from the same disk. The old link or file must be gone before
      // the new one is made, and the directory removed here has to come into being again with the
      // write to `real`.
      fs::remove_all(Path("real"));
      fs::remove(other);
      fs::remove(book);
      testenv::WriteFile(c.bOpenedThroughLink ? real : book, asRead);
      if (c.bOpenedThroughLink) fs::create_symlink("real/book.car", book);
      doc = NewDoc();
      ASSERT_TRUE(doc->OnOpenDocument(book));
      doc->m_strCarDescription = "added in the window";
      doc->SetModifiedFlag(TRUE);
      std::string realBefore, otherBefore;
      // The contents are noted after the other program has acted, so its own changes are not
      // blamed on the save.
      const auto acted = [&] {
        c.act();
        realBefore = c.bOpenedThroughLink ? testenv::ReadFile(real) : std::string();
        otherBefore = fs::exists(other) ? testenv::ReadFile(other) : std::string();
      };
      // The one case that acts during the save has its book opened through the link, so the path
      // to watch for is that of the linked file, not book.car.
      const BOOL saved = SaveAnswering(*doc, book, answer, acted, c.bDuringTheSave,
                                       [&](const std::string& path) { return path == real; });

      EXPECT_EQ(saved, answer == platform::IDYES ? TRUE : FALSE);

      EXPECT_EQ(messages.texts, std::vector<std::string>{c.text});
      // After a cancel the path is a link in every case. After 上書きする it is one only where the link
      // still named the book's own file.
      EXPECT_EQ(fs::is_symlink(book), answer != platform::IDYES || c.bLinkStays);
      if (fs::exists(other)) {
        EXPECT_EQ(testenv::ReadFile(other), otherBefore) << "a file nobody named was written";
      }
      // The linked file may change in one combination only: 上書きする with the link kept. If its
      // replacement is met with a cancel, for example, it must still hold the other program's
      // bytes.
      if (c.bOpenedThroughLink && !(answer == platform::IDYES && c.bLinkStays)) {
        EXPECT_EQ(testenv::ReadFile(real), realBefore);
      }
      if (answer == platform::IDYES) {
        EXPECT_EQ(Description(book), "added in the window");
        if (c.bLinkStays) {
          EXPECT_EQ(Description(real), "added in the window");
        }
        // Saved again, the file just written is not asked about.
        messages.texts.clear();
        doc->SetModifiedFlag(TRUE);
        EXPECT_TRUE(doc->OnSaveDocument(book));
        EXPECT_EQ(messages.texts, std::vector<std::string>{});
      }
      EXPECT_EQ(TemporaryFiles(), 0);
    }
  }
}

// The handler deletes the temporary file when the save reaches the book's path and then reports no
// error itself, so the failure comes from the missing file. The old book must not have been
// touched by then.
TEST_F(ChangedOnDiskTest, ATemporaryFileTakenAwayDuringTheSaveIsToldAndTheOldBookStays) {
  const std::string old = testenv::ReadFile(book);
  const platform::WriteFaultHandler previous = platform::SetWriteFaultHandler([&](const std::string& path) {
    if (path == book)
      for (const auto& e : fs::directory_iterator(home.Root()))
        if (e.path().filename().string().rfind(platform::kSaveTempPrefix, 0) == 0) fs::remove(e.path());
    return 0;
  });
  const BOOL saved = doc->OnSaveDocument(book);
  platform::SetWriteFaultHandler(previous);
  EXPECT_FALSE(saved);
  EXPECT_EQ(messages.texts,
            std::vector<std::string>{"carファイルの保存に失敗しました。 \n" + book +
                                     "\nファイルの保存先が有効であるか確認してください。 \n"
                                     "原因：保存中のファイルがほかのプログラムによって削除されました。"});
  EXPECT_TRUE(SameBytes(testenv::ReadFile(book), old));
  EXPECT_TRUE(doc->IsModified());
}

// Two books open; the second one's open (or its window's activation) writes its title to the profile
// while the first one's home-page settings dialog is open.
TEST_F(DocTest, TheHomePageSettingsOfOneBookNeverTouchTheOtherBooksWorkingFiles) {
  // Both books get a group with the same file name, g1, so a mix-up of the two shows in the
  // titles.
  for (const char* name : {"A", "B"}) {
    auto made = NewDoc();
    made->m_pMyWebGroupFile->m_strHomePageTitle = std::string(name) + "のサイト";
    groupfiletest::AddGroup(*made->m_pMyWebGroupFile, (std::string(name) + "の整備").c_str(), "g1");
    SaveBytes(*made, std::string(name) + ".car");
  }
  auto a = NewDoc();
  ASSERT_TRUE(a->OnOpenDocument(Path("A.car")));
  auto b = NewDoc();
  ASSERT_TRUE(b->OnOpenDocument(Path("B.car")));
  // Taken after both books are open, as the state of B's working files that A's dialog must leave
  // alone. A missing extracted file counts as empty text, here and in the comparison at the end.
  const std::string bTransfer = testenv::ReadFile(DataFile("BMyWebGroupDefTmp.dat"));
  const std::string bExtracted =
      DataFileExists("BMyWebGroup.dat") ? testenv::ReadFile(DataFile("BMyWebGroup.dat")) : "";

  // A's dialog: B comes to the front before the dialog loads and again before each change is saved.
  host.myWebOptionDialog = [&](CToolMyWebOptionDlgModel& option) {
    // Puts B's title in the profile, so a dialog that looked there for its book would load B's
    // group instead of Aの整備.
    b->WriteTitleToProfile();
    option.OnInitDialog();
    EXPECT_EQ(option.GroupEntries(), std::vector<std::string>{"Aの整備"});
    b->WriteTitleToProfile();
    // Takes the place of the group editor and accepts the entry by returning true. It must be set
    // before OnGroupAdd, which runs it.
    option.runGroupEditor = [](CMyWebGroupDataEditDlgModel& e) {
      e.m_strGroupTitle = "Aの洗車";
      e.m_strGroupFileName = "g2";
      return true;
    };
    option.OnGroupAdd();
    b->WriteTitleToProfile();
    option.m_strHomePageTitle = "Aの新しいサイト";
    // Leaving by cancel does not discard the changes: the checks below expect both the new title
    // and the added group in A.
    EXPECT_TRUE(option.OnCancel());
    // B is in front once more as the dialog closes, so what A does after it also runs with the
    // other book's title in the profile.
    b->WriteTitleToProfile();
    return false;
  };
  a->m_strCarNameForMyWeb = "CarA";
  a->OnToolMyWebOption();

  EXPECT_TRUE(SameBytes(testenv::ReadFile(DataFile("BMyWebGroupDefTmp.dat")), bTransfer));
  EXPECT_EQ(DataFileExists("BMyWebGroup.dat") ? testenv::ReadFile(DataFile("BMyWebGroup.dat")) : "",
            bExtracted);
  // Reads A's working file by its name, separately from the document, so both the file and the
  // book in memory are checked for the new title.
  CMyWebGroupFile aFile("A");
  ASSERT_TRUE(aFile.LoadMyWebGroupFileDefInDoc());
  EXPECT_EQ(aFile.m_strHomePageTitle, "Aの新しいサイト");
  // The group from the start plus the added one; the size must hold before the second is indexed.
  ASSERT_EQ(a->m_pMyWebGroupFile->m_MyWebGroupDataList.size(), 2u);
  EXPECT_EQ(a->m_pMyWebGroupFile->m_MyWebGroupDataList[1]->m_strGroupTitle, "Aの洗車");
  EXPECT_EQ(a->m_pMyWebGroupFile->m_strHomePageTitle, "Aの新しいサイト");
  ASSERT_EQ(b->m_pMyWebGroupFile->m_MyWebGroupDataList.size(), 1u);
  EXPECT_EQ(b->m_pMyWebGroupFile->m_strHomePageTitle, "Bのサイト");
}

}  // namespace
