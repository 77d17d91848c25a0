// The document's home-page commands through the recording host: the car-name check, command 32810 with
// the options and rectangle it keeps, command 32806 with its reload rule, and the section operations.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppendEntry.h"
#include "DocFixture.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "myweb/CMyWebGroupDataEditDlgModel.h"
#include "myweb/CMyWebGroupFile.h"
#include "myweb/CMyWebPageSectionDataEditDlgModel.h"
#include "myweb/CToolMyWebOptionDlgModel.h"
#include "myweb/GroupFileTestUtil.h"
#include "platform/Files.h"
#include "platform/Seams.h"
#include "records/CSoukou.h"

namespace {

const char kBadCarName[] = "CarName（マイウェブファイルにおける車名識別用名称）が不正です。";
const char kExtractQuestion[] = "ログからマイウェブ関連データを抽出します。よろしいですか？";

// The document "Book" has one group G1 with one page P (file "p"), and one entry to which the
// tests attach sections. Dialogs are played by lambdas set on the recording host. Their calls are
// kept in host.calls, the texts of message boxes in messages.texts, and the replies to boxes are
// given in advance in messages.answers.
class MyWebCommandsTest : public DocTest {
 protected:
  MyWebCommandsTest() {
    doc = NewDoc();
    doc->m_strTitle = "Book";
    // Puts "Book" into the profile. Tests that write another car's title there check that the
    // command under test sets this one back.
    doc->WriteTitleToProfile();
    groupfiletest::AddPage(*groupfiletest::AddGroup(*doc->m_pMyWebGroupFile, "G1", "g1"), "P", "p");
    // The document owns the entry. The pointer is good for as long as the entry stays in its list.
    entry = &AppendEntry<CSoukou>(*doc, 0, 204, COleDateTime(2005, 1, 2, 0, 0, 0), "ドライブ", 1200);
    entry->m_strMokutekichi = "箱根";
    // Building the book may mark it and call the host, so both records are cleared for the test to
    // see its own effects.
    doc->SetModifiedFlag(FALSE);
    host.calls.clear();
  }

  // Appends straight to the entry's list, past the document's commands: no dialog opens, no check
  // runs and the book is not marked. The returned reference stays good when more sections are
  // added, because the list holds pointers.
  CMyWebPageSectionData& AddSection(const char* title, const char* pageTitle, const char* pageFile) {
    auto s = std::make_unique<CMyWebPageSectionData>();
    s->m_strSectionTitle = title;
    s->m_strWebPageTitleInPageSection = pageTitle;
    s->m_strWebPageFileNameInPageSection = pageFile;
    entry->m_MyWebPageSectionList.push_back(std::move(s));
    return *entry->m_MyWebPageSectionList.back();
  }
  // Gives the titles in list order, so one comparison covers both content and order.
  std::vector<std::string> SectionTitles() const {
    std::vector<std::string> titles;
    for (const auto& s : entry->m_MyWebPageSectionList) titles.push_back(s->m_strSectionTitle);
    return titles;
  }
  // The file through which the group structure passes between the document and the dialogs. Its
  // name starts with the car's title, so each car has its own.
  std::string TransferFile() const { return DataFile("BookMyWebGroupDefTmp.dat"); }

  std::unique_ptr<CTavimorDoc> doc;
  CSoukou* entry = nullptr;
};

TEST_F(MyWebCommandsTest, CarNameCheckOpensTheEditorForTheDefaultOrAnUnusableName) {
  struct Case {
    const char* stored;
    bool editorOk;
    const char* typed;
    BOOL result;
    bool editorOpened;
    const char* after;
  };
  // An ordinary name passes without the editor, while the default name and one with a space open
  // it. Cancelling, or typing "a/b", gives FALSE and keeps the stored name.
  const Case cases[] = {
      {"MyCar", true, "x", TRUE, false, "MyCar"},
      {"DefaultCarNameForMyWeb", false, "x", FALSE, true, "DefaultCarNameForMyWeb"},
      {"DefaultCarNameForMyWeb", true, "Car1", TRUE, true, "Car1"},
      {"my car", true, "mycar", TRUE, true, "mycar"},  // a name from an older file that is no file name
      {"DefaultCarNameForMyWeb", true, "a/b", FALSE, true, "DefaultCarNameForMyWeb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored + std::string("|") + c.typed);
    doc->m_strCarNameForMyWeb = c.stored;
    // Both records are cleared for each case, or the call and the mark of the case before would
    // count for this one.
    doc->SetModifiedFlag(FALSE);
    host.calls.clear();
    host.carNameDialog = [&](int, std::string& name) {
      // The name is written even when the dialog is cancelled, so the second case shows that "x"
      // is not taken over.
      name = c.typed;
      return c.editorOk;
    };
    EXPECT_EQ(doc->CheckCarNameForMyWeb(), c.result);
    EXPECT_EQ(host.Called("carname:1:" + std::string(c.stored)), c.editorOpened);
    EXPECT_EQ(doc->m_strCarNameForMyWeb, c.after);
    // The book is marked when a new name was accepted, not when the stored name was already good
    // or the editor's result was refused.
    EXPECT_EQ(doc->IsModified(), c.result && c.editorOpened);
  }
}

TEST_F(MyWebCommandsTest, DataCommandStopsWithoutACarNameOrWhenTheExtractionIsDeclined) {
  // No car name has been set at this point, so the command ends at the name check with a single
  // box and writes no group file.
  doc->OnToolMyWeb();
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kBadCarName}));
  EXPECT_EQ(ProfileTitle(), "Book");
  EXPECT_FALSE(DataFileExists("BookMyWebGroup.dat"));

  doc->m_strCarNameForMyWeb = "Car1";
  // A known text in the file shows whether a declined extraction has written to it.
  testenv::WriteFile(DataFile("BookMyWebGroup.dat"), "as it was");
  messages.texts.clear();
  // The answer to the extraction question. The name check passes now, so this is the next box.
  messages.answers = {platform::IDCANCEL};
  doc->OnToolMyWeb();
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kExtractQuestion}));
  EXPECT_EQ(testenv::ReadFile(DataFile("BookMyWebGroup.dat")), "as it was");
  EXPECT_FALSE(host.Called("myweb-list"));
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(MyWebCommandsTest, DataCommandHandsTheOptionsToTheListAndKeepsWhatComesBack) {
  doc->m_strCarNameForMyWeb = "Car1";
  ASSERT_TRUE(doc->m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc());
  AddSection("s1", "P", "p");
  // A rectangle set beforehand, to see it reach the list and come back unchanged when the window
  // is not moved.
  doc->m_rectMyWebOutDlg = CRect{10, 20, 400, 300};
  // Starts at -1, so the 0 expected later also proves that the dialog was opened.
  int waitDuringExtraction = -1;
  host.myWebListDialog = [&](CMyWebBaseListDlgModel& list) {
    waitDuringExtraction = host.waitDepth;
    // The options of a new document, in the order design, CSS, entity, browser, folder.
    EXPECT_EQ((std::vector<int>{list.m_nMyWebDesignType, list.m_nMyWebCSSType, list.m_bMyWebEntityFlg,
                                list.m_bMyWebOpenBrowser, list.m_bMyWebOpenFolder}),
              (std::vector<int>{0, 0, 1, 1, 0}));
    EXPECT_EQ(list.m_strCarNameForMyWeb, "Car1");
    EXPECT_EQ(list.m_rectMyWebBaseListDlg, (CRect{10, 20, 400, 300}));
    list.LoadExtractedStructure();  // the extraction wrote the section onto its page
    EXPECT_EQ(list.GetRows(0).size(), 1u);
    list.m_nMyWebDesignType = 1;
    list.m_bMyWebOpenBrowser = 0;
    list.m_nMyWebCSSType = 1;
    return true;
  };
  doc->OnToolMyWeb();
  EXPECT_EQ(waitDuringExtraction, 0);
  // Design and CSS went from 0 to 1 and the browser flag from 1 to 0, while entity and folder were
  // left alone. That gives 1, 1, 1, 0, 0.
  EXPECT_EQ((std::vector<int>{doc->m_nMyWebOutOption1, doc->m_nMyWebOutOption2, doc->m_nMyWebOutOption3,
                              doc->m_nMyWebOutOption4, doc->m_nMyWebOutOption5}),
            (std::vector<int>{1, 1, 1, 0, 0}));
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->m_rectMyWebOutDlg, (CRect{10, 20, 400, 300}));

  // Cancel keeps the options; a moved window is still kept.
  doc->SetModifiedFlag(FALSE);
  // False stands for Cancel. The design type 0 set here must be dropped, while the new rectangle
  // is stored and is enough to mark the book.
  host.myWebListDialog = [&](CMyWebBaseListDlgModel& list) {
    list.m_nMyWebDesignType = 0;
    list.m_rectMyWebBaseListDlg = CRect{0, 0, 640, 480};
    return false;
  };
  doc->OnToolMyWeb();
  EXPECT_EQ(doc->m_nMyWebOutOption1, 1);
  EXPECT_EQ(doc->m_rectMyWebOutDlg, (CRect{0, 0, 640, 480}));
  EXPECT_TRUE(doc->IsModified());
}

// The whole run as the user starts it, the list's "HTML出力" included, over a book whose many sections
// name no page and over a home-page folder that takes no files: each fault is one box, and a run whose
// files were not all written opens nothing.
TEST_F(MyWebCommandsTest, TheHomePageRunTellsEachFaultOnceAndOpensNothingAfterAFailure) {
  // Both lines belong to one box. It is expected once, however many sections lack a page.
  const std::string noTarget =
      "pWebPageSectionData->m_strWebPageTitleInPageSection がNULLです。開発者へ連絡してください\n"
      "pWebPageSectionData->m_strWebPageFileNameInPageSection がNULLです。開発者へ連絡してください";
  const std::string notCreated =
      "Htmlファイルの保存に失敗しました。 CMyHtmlGenBase::Initialize\n"
      "ファイルの保存先が有効であるか確認してください。 \n"
      "原因：保存先に書き込む権限がありません。";
  const std::string folder = platform::GetProgramFolder() + "myweb/";
  struct Case {
    const char* what;
    bool targetless;
    bool lockedFolder;
    std::vector<std::string> boxes;
    bool opened;
  } const cases[] = {
      {"sections without a target", true, false, {kExtractQuestion, noTarget}, true},
      {"a folder that takes no files", false, true, {kExtractQuestion, notCreated}, false},
      {"both", true, true, {kExtractQuestion, noTarget, notCreated}, false},
  };
  doc->m_strCarNameForMyWeb = "Car1";
  ASSERT_TRUE(doc->m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc());
  // A section with a proper page. It stays in all three cases, since the loop cuts the list back
  // to this first one.
  AddSection("s", "P", "p");
  std::vector<std::string> opened;
  // Records what would be opened instead of opening it. The lambda refers to the local vector, so
  // the former handler has to be put back before the test ends.
  const auto previousShell = platform::SetShellOpenHandler([&](std::string_view target) {
    opened.emplace_back(target);
    return 42;
  });
  host.myWebListDialog = [&](CMyWebBaseListDlgModel& list) {
    list.LoadExtractedStructure();
    list.m_bMyWebOpenBrowser = 1;
    list.m_bMyWebOpenFolder = 1;
    // Plays the press of the output button while the dialog is still open, after both open flags
    // are set.
    list.RunOutput();
    return true;
  };
  namespace fs = std::filesystem;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the 101 sections that an earlier case may have added, so the cases do not affect each
    // other.
    entry->m_MyWebPageSectionList.resize(1);
    for (int i = 0; c.targetless && i < 101; ++i) AddSection("no page", "", "");
    // Starts from an empty folder, so no file of an earlier case remains.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The command runs as an unprivileged user, for whom only the home-page folder may be closed.
    for (const auto& e : fs::recursive_directory_iterator(home.Root()))
      fs::permissions(e.path(), fs::perms::all, fs::perm_options::add);
    // The recursive walk yields what lies below the root but not the root itself, so it is opened
    // separately.
    fs::permissions(home.Root(), fs::perms::all, fs::perm_options::add);
    // Takes away write permission alone. The folder can still be entered and listed, but no file
    // can be created in it.
    if (c.lockedFolder)
      fs::permissions(folder, fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write |
                                                 fs::perms::others_write));
    // The index page is opened first and then its folder. The comparison below depends on this
    // order.
    const std::vector<std::string> expectOpened =
        c.opened ? std::vector<std::string>{folder + "indexmap-Car1.html", folder}
                 : std::vector<std::string>{};
    messages.texts.clear();
    opened.clear();
    // Permission bits do not hold back a superuser, for whom the closed folder would still take
    // files. The lambda reports a bool, so it prints the actual boxes and targets itself when they
    // differ.
    EXPECT_TRUE(testenv::AsUnprivileged([&] {
      doc->OnToolMyWeb();
      if (messages.texts == c.boxes && opened == expectOpened) return true;
      for (const std::string& text : messages.texts) std::fprintf(stderr, "box: %s\n", text.c_str());
      for (const std::string& target : opened) std::fprintf(stderr, "opened: %s\n", target.c_str());
      return false;
    }));
    // Gives the owner write permission again. Without it, the files in the folder could not be
    // removed for the next case or at the end.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
  }
  platform::SetShellOpenHandler(previousShell);
}

TEST_F(MyWebCommandsTest, SettingsCommandTakesTheDialogsResultWhicheverButtonClosedIt) {
  // The profile names another car, so the command has to put "Book" back for the right transfer
  // file to be used.
  platform::Profile::Get().WriteString("init", "title", "OtherCar");
  AddSection("s1", "P", "p");
  host.myWebOptionDialog = [&](CToolMyWebOptionDlgModel& option) {
    EXPECT_EQ(option.m_iMode, CToolMyWebOptionDlgModel::kModeSettings);
    option.OnInitDialog();
    EXPECT_EQ(option.GroupEntries(), (std::vector<std::string>{"G1"}));
    // Stands in for the nested group editor. It has to be set before OnGroupAdd, which runs it.
    option.runGroupEditor = [](CMyWebGroupDataEditDlgModel& e) {
      e.m_strGroupTitle = "G2";
      e.m_strGroupFileName = "g2";
      return true;
    };
    option.OnGroupAdd();
    option.m_strCarNameForMyWeb = "NewName";
    // The dialog is closed by Cancel and the lambda returns false, yet the added group and the new
    // name are expected in the document afterwards.
    EXPECT_TRUE(option.OnCancel());
    return false;
  };
  doc->OnToolMyWebOption();
  EXPECT_EQ(ProfileTitle(), "Book");
  ASSERT_EQ(doc->m_pMyWebGroupFile->m_MyWebGroupDataList.size(), 2u);
  EXPECT_EQ(doc->m_pMyWebGroupFile->m_MyWebGroupDataList[1]->m_strGroupTitle, "G2");
  EXPECT_EQ(doc->m_strCarNameForMyWeb, "NewName");
  EXPECT_EQ(entry->m_MyWebPageSectionList[0]->m_nPageNoInPageSection,
            1);  // the check ran on the new structure
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(host.Called("update"));
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(MyWebCommandsTest, SettingsCommandKeepsTheSiteWhenTheTransferFileFails) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> spoil;  // what happens to the transfer file during the dialog
  };
  // The length 4 is needed because the text contains a zero byte. Without it, the string would end
  // after the first character.
  const Case cases[] = {
      {"missing", [](const std::string& path) { std::filesystem::remove(path); }},
      {"damaged", [](const std::string& path) { testenv::WriteFile(path, std::string("\x05\x00zz", 4)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.texts.clear();
    host.myWebOptionDialog = [&](CToolMyWebOptionDlgModel&) {
      // Runs when the command has written the transfer file but has not read it back, so the fault
      // hits the way back.
      c.spoil(TransferFile());
      return false;
    };
    doc->OnToolMyWebOption();
    // The group and its page must survive a failed load, and the last box must say that the
    // settings were not changed.
    ASSERT_EQ(doc->m_pMyWebGroupFile->m_MyWebGroupDataList.size(), 1u);
    EXPECT_EQ(doc->m_pMyWebGroupFile->m_MyWebGroupDataList[0]->m_MyWebPageDataList.size(), 1u);
    ASSERT_FALSE(messages.texts.empty());
    EXPECT_NE(messages.texts.back().find("文書のマイウェブ設定は変更されていません。"), std::string::npos);
  }

  // A transfer file that cannot be written: the dialog does not open on another structure.
  std::filesystem::remove(TransferFile());
  // A directory now has the file's name, so the file cannot be opened for writing. The directory
  // inside keeps it from being removed like an empty one.
  std::filesystem::create_directories(TransferFile() + "/blocked");
  host.calls.clear();
  messages.texts.clear();
  doc->OnToolMyWebOption();
  // The command must stop before the dialog, which would otherwise work on a structure that is not
  // the document's.
  EXPECT_FALSE(host.Called("myweb-option"));
  EXPECT_EQ(doc->m_pMyWebGroupFile->m_MyWebGroupDataList.size(), 1u);
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_NE(messages.texts.back().find("マイウェブ設定を開けません"), std::string::npos);
}

TEST_F(MyWebCommandsTest, SectionEditChecksAgainstThisCarsTransferFile) {
  ASSERT_TRUE(doc->m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc());
  // Another car's transfer file names page P with another file, and the profile names that car.
  platform::Profile::Get().WriteString("init", "title", "OtherCar");
  {
    CMyWebGroupFile other;
    groupfiletest::AddPage(*groupfiletest::AddGroup(other, "G1", "g1"), "P", "q");
    // Saved while the profile names OtherCar, so it goes to that car's file and leaves the one of
    // "Book" as it was.
    ASSERT_TRUE(other.SaveMyWebGroupFileDefInDoc());
  }
  AddSection("s1", "P", "p");
  // FALSE edits the section at index 0. If the check used the other car's file, the section's "p"
  // would be replaced by "q" and a box would appear.
  doc->EditMyWebPageSection(FALSE, entry, 0);
  EXPECT_EQ(ProfileTitle(), "Book");
  EXPECT_EQ(entry->m_MyWebPageSectionList[0]->m_strWebPageFileNameInPageSection, "p");
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(MyWebCommandsTest, SectionAddAndEditStoreTheDialogsFields) {
  ASSERT_TRUE(doc->m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc());
  host.myWebSectionDialog = [&](CMyWebPageSectionDataEditDlgModel& edit) {
    // A new section starts with the entry's title and memo text, is switched on and has no page
    // yet.
    EXPECT_EQ(edit.m_strSectionTitle, "ドライブ");
    EXPECT_EQ(edit.m_strSectionReport, entry->GetAllMemoData());
    EXPECT_EQ(edit.m_bYuukou, 1);
    EXPECT_EQ(edit.m_strWebPageTitleInPageSection, "");
    edit.m_strWebPageTitleInPageSection = "P";
    edit.m_strWebPageFileNameInPageSection = "p";
    // Links 0 and 2 are switched on, so the stored link count must be 2. After the later edit
    // switches off link 0, it is 1.
    edit.m_bLinkYuukou = {1, 0, 1, 0, 0};
    edit.m_strLinkTitle[2] = "リンク";
    edit.m_bNewMark = 1;
    return true;
  };
  doc->EditMyWebPageSection(TRUE, entry, 0);
  ASSERT_EQ(entry->m_MyWebPageSectionList.size(), 1u);
  const CMyWebPageSectionData& added = *entry->m_MyWebPageSectionList[0];
  EXPECT_EQ(added.m_nLinkCount, 2);
  EXPECT_EQ(added.m_strLinkTitle[2], "リンク");
  EXPECT_EQ(added.m_bNewMark, 1);
  EXPECT_EQ(added.m_dtKousinNichiji, COleDateTime(2005, 3, 4, 17, 45, 12));
  // The dialog does not set the page number. The check after it finds P as the first page.
  EXPECT_EQ(added.m_nPageNoInPageSection, 1);
  EXPECT_TRUE(doc->IsModified());

  doc->SetModifiedFlag(FALSE);
  // Replaces the first lambda. The dialog must now open with the stored fields and not with those
  // of a new section.
  host.myWebSectionDialog = [&](CMyWebPageSectionDataEditDlgModel& edit) {
    EXPECT_EQ(edit.m_strLinkTitle[2], "リンク");
    EXPECT_EQ(edit.m_bLinkYuukou[0], 1);
    edit.m_strSectionTitle = "改題";
    edit.m_bLinkYuukou[0] = 0;
    return true;
  };
  doc->EditMyWebPageSection(FALSE, entry, 0);
  EXPECT_EQ(SectionTitles(), (std::vector<std::string>{"改題"}));
  EXPECT_EQ(entry->m_MyWebPageSectionList[0]->m_nLinkCount, 1);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(MyWebCommandsTest, CancellingTheAddStillRunsTheCheckWithoutMarkingTheBook) {
  ASSERT_TRUE(doc->m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc());
  // The section names page P with a file that differs from the page's "p", which gives the check
  // something to correct.
  AddSection("old", "P", "renamed");
  // No section dialog is set in this test, so the add counts as cancelled. The check still
  // corrects the old section's file name and shows one box, but the book is not marked.
  doc->EditMyWebPageSection(TRUE, entry, 0);
  EXPECT_EQ(SectionTitles(), (std::vector<std::string>{"old"}));
  EXPECT_EQ(entry->m_MyWebPageSectionList[0]->m_strWebPageFileNameInPageSection, "p");
  EXPECT_EQ(messages.texts.size(), 1u);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(MyWebCommandsTest, DeleteAsksAndMoveSwapsNeighbours) {
  AddSection("a", "P", "p");
  AddSection("b", "P", "p");
  AddSection("c", "P", "p");
  // Declines the question, so the list and the mark must stay as they are.
  messages.answers = {platform::IDCANCEL};
  doc->DeleteMyWebPageSection(entry, 1);
  EXPECT_EQ(
      messages.texts,
      (std::vector<std::string>{"選択されたマイウェブページセクションデータを削除してよろしいですか？"}));
  EXPECT_EQ(SectionTitles(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(doc->IsModified());

  // Direction 1 swaps the section with the one before it, so a, b, c becomes a, c, b. Direction 0
  // swaps it with the one after it, so the next call gives c, a, b.
  doc->MoveMyWebPageSection(entry, 2, 1);
  EXPECT_EQ(SectionTitles(), (std::vector<std::string>{"a", "c", "b"}));
  doc->MoveMyWebPageSection(entry, 0, 0);
  EXPECT_EQ(SectionTitles(), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_TRUE(doc->IsModified());
  doc->SetModifiedFlag(FALSE);
  // An unknown direction, and then a move up from the first place. Neither has a neighbour to swap
  // with, so order and mark stay unchanged.
  doc->MoveMyWebPageSection(entry, 1, 2);
  doc->MoveMyWebPageSection(entry, 0, 1);
  EXPECT_EQ(SectionTitles(), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_FALSE(doc->IsModified());

  // Index 0 each time, since the rest moves up after every deletion. The mark was cleared above,
  // so it can now come only from these deletions.
  for (int i = 0; i < 3; ++i) doc->DeleteMyWebPageSection(entry, 0);
  EXPECT_TRUE(entry->m_MyWebPageSectionList.empty());
  EXPECT_TRUE(doc->IsModified());
}

}  // namespace
