// Creating, opening, saving and closing a document, the profile it reads and writes, and its small
// services.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "CarFileBytes.h"
#include "DocFixture.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "myweb/CMyWebGroupFile.h"
#include "platform/Files.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiSolid.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiCarFile.h"
#include "settings/CSetteiDefFile.h"

namespace {

// Compared whole with the last message of the cancel test, line breaks and full-width spaces
// included. The adjacent pieces are joined into one string at compile time, so where they are
// split has no effect.
const char kRequiredQuestion[] =
    "※印の付いた項目は必須項目です。入力してください。\n\n注意　※印の付いた項目は初回設定後は変更できませんの"
    "で"
    "間違いの無いように入力してください。\n\n[ ＯＫ ] を押すと入力ダイアログが表示されます。[ キャンセル ] "
    "を押すとアプリケーションを終了します。";

// Plays the user filling in the car dialog; returning true stands for OK. The three values come
// back joined in the document's description as "ABC XY 2004年ﾓﾃﾞﾙ".
bool EnterCar(CarData1DialogValues& v) {
  v.m_aCarData.m_strMakerName = "ABC";
  v.m_aCarData.m_strSyameiTuusyou = "XY";
  v.m_aCarData.m_strNenshiki = "2004";
  return true;
}

}  // namespace

// Just the last extension is cut, so "my.car.car" keeps its first ".car". A dot in a folder name
// does not count: "/cars.d/old" gives "old".
TEST(TitleFromPath, IsTheNameWithoutFolderAndLastExtension) {
  EXPECT_EQ(CTavimorDoc::TitleFromPath("/cars/my.car.car"), "my.car");
  EXPECT_EQ(CTavimorDoc::TitleFromPath("/cars/garage"), "garage");
  EXPECT_EQ(CTavimorDoc::TitleFromPath("/cars.d/old"), "old");
  EXPECT_EQ(CTavimorDoc::TitleFromPath("a\\b.car"), "a\\b");  // "\" is a character of a file name here
  EXPECT_EQ(CTavimorDoc::TitleFromPath("/cars/\x8E\xD4.car"), "車");  // a code page 932 name from Windows
}

TEST_F(DocTest, NewDocumentIsNamedAndSavedThenAsksForTheCarsBasicData) {
  // The empty first answer is not accepted as a name: the document asks again and takes the
  // second, which is why two "ask-save-name" calls are expected below.
  host.saveNames = {"", Path("first.car")};
  host.carDataDialog = EnterCar;
  auto doc = NewDoc();
  EXPECT_TRUE(doc->OnNewDocument());

  EXPECT_EQ(messages.texts.size(), 2u);  // the welcome and the basic-data notice
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "ask-save-name"), 2);
  EXPECT_TRUE(std::filesystem::exists(Path("first.car")));
  EXPECT_EQ(doc->GetPathName(), Path("first.car"));
  EXPECT_EQ(doc->m_strTitle, "first");
  EXPECT_EQ(host.carShinkiIn, std::vector<int>{1});
  // The flag drops to 0 once the basic data has been entered; when the user ends the program
  // instead, it stays 1.
  EXPECT_EQ(doc->m_bShinkiFile, 0);
  EXPECT_EQ(doc->m_pSetteiCarData->m_strCarFileName, Path("first.car"));
  EXPECT_EQ(doc->m_strCarDescription, "ABC XY 2004年ﾓﾃﾞﾙ");
  // The basic data is entered after the file was first written, so the new document still has
  // something to save.
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(DocTest, CarListKeepsACopyOfTheDocumentsCarRecord) {
  host.saveNames = {Path("car.car")};
  host.carDataDialog = EnterCar;
  auto doc = NewDoc();
  doc->OnNewDocument();
  // This edit touches the document's own record; it reaches the stored list through the
  // UpdateCarList call that follows.
  doc->m_pSetteiCarData->m_strSyameiTuusyou = "changed later";
  doc->UpdateCarList();  // the same car again: replaced in place, not added

  CSetteiCarFile list;
  ASSERT_EQ(list.m_SetteiCarDataList.size(), 1u);
  EXPECT_NE(list.m_SetteiCarDataList[0].get(), doc->m_pSetteiCarData.get());
  // Changed without a further UpdateCarList. A list that shared the document's record, or a stored
  // file written behind its back, would show this text instead of "changed later".
  doc->m_pSetteiCarData->m_strSyameiTuusyou = "not in the list";
  CSetteiCarFile reread;
  EXPECT_EQ(reread.m_SetteiCarDataList[0]->m_strSyameiTuusyou, "changed later");
  EXPECT_EQ(reread.m_SetteiCarDataList[0]->m_strCarFileName, Path("car.car"));
}

TEST_F(DocTest, CancellingTheRequiredCarDataAsksAndOkOpensTheDialogAgain) {
  host.saveNames = {Path("car.car")};
  int runs = 0;
  // The first run returns false without touching the values, as a cancelled dialog does. The
  // second run fills them in and confirms.
  host.carDataDialog = [&](CarData1DialogValues& v) { return ++runs == 2 && EnterCar(v); };
  auto doc = NewDoc();
  doc->OnNewDocument();
  EXPECT_EQ(runs, 2);
  // Both runs are told that the car is new, since the cancelled one completed nothing.
  EXPECT_EQ(host.carShinkiIn, (std::vector<int>{1, 1}));
  EXPECT_EQ(messages.texts.back(), kRequiredQuestion);
  EXPECT_EQ(messages.buttons.back(), platform::MB_OKCANCEL);
  EXPECT_FALSE(host.Called("exit-queued"));
  EXPECT_EQ(doc->m_bShinkiFile, 0);
}

TEST_F(DocTest, EndingTheProgramFromTheRequiredCarDataIsLeftToTheHostAfterCreation) {
  host.saveNames = {Path("car.car")};
  messages.answers = {platform::IDOK, platform::IDOK, platform::IDCANCEL};  // two notices, then Cancel
  auto doc = NewDoc();
  EXPECT_TRUE(doc->OnNewDocument());
  EXPECT_EQ(host.calls.back(), "exit-queued");  // nothing after it: creation returned normally
  EXPECT_EQ(doc->m_bShinkiFile, 1);
  // The basic data was not entered, so no car may appear in the stored list, although the document
  // already has its file name.
  EXPECT_TRUE(CSetteiCarFile().m_SetteiCarDataList.empty());
}

TEST_F(DocTest, OpeningWritesTheTitleAndTheSiteStructuresWorkingCopy) {
  auto saved = NewDoc();
  // Values chosen to be recognisable after loading: tab 3 and graph type 5, with a changed setting
  // in that type's own record.
  saved->m_wTabCurFocus = 3;
  saved->m_nGraphTypeCurrent = 5;
  saved->m_pGraphREF[5]->m_nBairituTate = 20;
  SaveBytes(*saved, "my car.car");
  // Making and saving the first document also leaves calls in the host's record; from here on it
  // holds those of the opening.
  host.calls.clear();

  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnOpenDocument(Path("my car.car")));
  EXPECT_EQ(ProfileTitle(), "my car");
  EXPECT_TRUE(DataFileExists("my carMyWebGroupDefTmp.dat"));
  EXPECT_TRUE(host.Called("tab:3"));
  EXPECT_EQ(doc->m_pGraph->m_nLogCountPerPage, 84);  // laid out for the loaded settings of type 5
  EXPECT_TRUE(host.Called("path:" + Path("my car.car") + "|my car"));
  // The current-settings pointer is not a value from the file: it must be aimed again at the fresh
  // document's own record for the loaded type.
  EXPECT_EQ(doc->m_pGraphREFCurrent, doc->m_pGraphREF[5].get());
  EXPECT_FALSE(doc->IsModified());
  // A wait begun during opening must have been ended again, or the program would go on looking
  // busy.
  EXPECT_EQ(host.waitDepth, 0);
}

TEST_F(DocTest, ANameThatIsNotUtf8KeepsItsTitleInTheProfileAndTheWorkingCopy) {
  // 0x8E cannot begin a UTF-8 character, so the name is read as code page 932 for the title. The
  // path keeps its raw bytes, because the file could not be found under the converted name.
  const std::string path = Path("\x8E\xD4\x8C\x9F.car");  // "車検" as Windows names it
  SaveBytes(*NewDoc(), "\x8E\xD4\x8C\x9F.car");
  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnOpenDocument(path));
  EXPECT_EQ(doc->m_strTitle, "車検");
  EXPECT_EQ(ProfileTitle(), "車検");
  EXPECT_TRUE(DataFileExists("車検MyWebGroupDefTmp.dat"));
  EXPECT_TRUE(host.Called("path:" + path + "|車検")) << "the file keeps its own name";
}

TEST_F(DocTest, WorkingCopyNamedByTheTitleCannotLeaveTheDataFolder) {
  SaveBytes(*NewDoc(), "a\\b.car");
  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnOpenDocument(Path("a\\b.car")));
  // The title itself may hold a backslash, but in the name of the working copy it becomes an
  // underscore: "a\b" gives "a_b".
  EXPECT_TRUE(DataFileExists("a_bMyWebGroupDefTmp.dat"));
}

TEST_F(DocTest, ValuesOutOfRangeInAFileAreBroughtIntoRange) {
  const std::string rows = carfile::DocumentRows();
  const std::string file = SaveBytes(*NewDoc(), "plain.car");
  carfile::HandDoc d;
  d.tabCurFocus = 9;
  d.graphTypeCurrent = -3;
  // A valid saved file with its leading document rows exchanged: the length of the default rows
  // tells where the rest begins, and that rest follows the altered rows unchanged.
  testenv::WriteFile(Path("odd.car"), carfile::DocumentRows(d) + file.substr(rows.size()));
  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnOpenDocument(Path("odd.car")));
  EXPECT_EQ(doc->m_wTabCurFocus, 6);  // the nearest tab: the last
  // -3 lies below the range and becomes its lower end, as tab 9 above becomes the upper end.
  EXPECT_EQ(doc->m_nGraphTypeCurrent, 0);
  EXPECT_TRUE(host.Called("tab:6"));
}

TEST_F(DocTest, FailedSaveKeepsTheOldFileTheTitleAndTheProfile) {
  auto doc = NewDoc();
  SaveBytes(*doc, "old.car");
  const std::string old = testenv::ReadFile(Path("old.car"));
  // With an old file of 1000 bytes, for example, the description alone would take 1000 bytes and
  // the limit would be 1100, leaving too little for the rest of the document.
  doc->m_strCarDescription = std::string(old.size(), 'x');  // the new file cannot fit the limit below
  doc->SetModifiedFlag(TRUE);
  // A marker in the profile: a failed save that still wrote its title would replace it.
  platform::Profile::Get().WriteString("init", "title", "Before");
  messages.texts.clear();

  rlimit oldLimit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
  rlimit small = oldLimit;
  // Lowering the soft limit and keeping the hard one lets the process raise it again afterwards.
  small.rlim_cur = old.size() + 100;
  // By default SIGXFSZ ends the process. When it is ignored, the write returns an error that the
  // document can report.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const BOOL saved = doc->OnSaveDocument(Path("renamed.car"));
  const BOOL overwritten = doc->OnSaveDocument(Path("old.car"));
  // The limit is lifted before anything is checked, since it would also bind files written by the
  // test program itself. The results wait in the two variables until then.
  setrlimit(RLIMIT_FSIZE, &oldLimit);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  EXPECT_FALSE(overwritten);
  EXPECT_TRUE(SameBytes(testenv::ReadFile(Path("old.car")), old));
  EXPECT_FALSE(std::filesystem::exists(Path("renamed.car")));
  // One message for each failed save; the first must name the new path that was asked for, not the
  // document's present one.
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_EQ(messages.texts[0], "carファイルの保存に失敗しました。 \n" + Path("renamed.car") +
                                   "\nファイルの保存先が有効であるか確認してください。 \n"
                                   "原因：ファイルが大きすぎて保存先に書き込めません。");
  EXPECT_EQ(doc->m_strTitle, "old");
  EXPECT_EQ(doc->GetPathName(), Path("old.car"));
  EXPECT_EQ(ProfileTitle(), "Before");
  EXPECT_TRUE(doc->IsModified());
}

// A book larger than the file-size limit (ulimit -f) makes the write fail rather than end the program:
// the book stays open and unsaved, the failure is told and the old file stays whole. In a child, since
// the limit and the signal belong to the whole process.
TEST_F(DocTest, ASaveBeyondTheFileSizeLimitIsToldAndTheProgramGoesOn) {
  auto doc = NewDoc();
  SaveBytes(*doc, "old.car");
  const std::string old = testenv::ReadFile(Path("old.car"));
  doc->m_strCarDescription = std::string(old.size(), 'x');
  doc->SetModifiedFlag(TRUE);
  messages.texts.clear();
  // After the fork the child works on its own copy of memory, so what it saw has to come back
  // through a pipe.
  int report[2];
  ASSERT_EQ(pipe(report), 0);

  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    platform::IgnoreFileSizeSignal();  // as the program does when it starts
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = old.size() + 100;
    setrlimit(RLIMIT_FSIZE, &small);
    const BOOL saved = doc->OnSaveDocument(Path("old.car"));
    // Outcome and messages are packed into one string, parted by "|", for the parent to compare
    // whole.
    std::string text = saved ? "saved" : doc->IsModified() ? "unsaved, modified" : "unsaved";
    for (const std::string& message : messages.texts) text += "|" + message;
    const bool sent = write(report[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // _exit leaves without running the exit handlers and static destructors inherited from the
    // parent, and without returning into the test framework a second time.
    _exit(sent ? 0 : 1);
  }
  // The parent must close its own writing end, or the read loop would never see the end of the
  // data.
  close(report[1]);
  std::string told;
  char buffer[4096];
  // Reads until the child's end is closed (0) or an error occurs (-1). This comes before waitpid,
  // so the child cannot be stuck on a full pipe while the parent waits for it.
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
    told.append(buffer, static_cast<std::size_t>(n));
  close(report[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);

  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(told, "unsaved, modified|carファイルの保存に失敗しました。 \n" + Path("old.car") +
                      "\nファイルの保存先が有効であるか確認してください。 \n"
                      "原因：ファイルが大きすぎて保存先に書き込めません。");
  EXPECT_TRUE(SameBytes(testenv::ReadFile(Path("old.car")), old));
  // rfind with position 0 looks just at the start of the name, so npos means that the entry does
  // not begin with the temporary file's prefix. A failed save must leave none behind.
  for (const auto& entry : std::filesystem::directory_iterator(home.Root()))
    EXPECT_EQ(entry.path().filename().string().rfind(".tavimor-save-", 0), std::string::npos) << entry.path();
}

TEST_F(DocTest, ClosingAModifiedDocumentSavesAsksOrKeepsItOpen) {
  struct Case {
    const char* what;
    int autoSave;
    int answer;
    BOOL result;
    bool asked;
    bool saved;
  };
  const Case cases[] = {
      {"save without asking", 1, platform::IDCANCEL, TRUE, false, true},
      {"asked, yes", 0, platform::IDYES, TRUE, true, true},
      {"asked, no", 0, platform::IDNO, TRUE, true, false},
      {"asked, cancel", 0, platform::IDCANCEL, FALSE, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // The choice reaches the document through the stored settings, so it is saved before the
      // document is made.
      CSetteiDefFile defaults;
      defaults.m_pSetteiDefData->m_iAutoSaveOnClose = c.autoSave;
      defaults.SaveSetteiFile();
    }
    auto doc = NewDoc();
    SaveBytes(*doc, "close.car");
    // SaveBytes gives the document its path; with the file removed again, its presence afterwards
    // proves that SaveModified wrote it.
    std::filesystem::remove(Path("close.car"));
    doc->SetModifiedFlag(TRUE);
    host.calls.clear();
    host.saveChangesAnswer = c.answer;
    EXPECT_EQ(doc->SaveModified(), c.result);
    EXPECT_EQ(host.Called("ask-save-changes"), c.asked);
    EXPECT_EQ(std::filesystem::exists(Path("close.car")), c.saved);
  }
  auto clean = NewDoc();
  host.calls.clear();
  EXPECT_TRUE(clean->SaveModified());
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(DocTest, FolderSettingsComeFromTheProfileReadWithSlashes) {
  // Checks both changes at once: the backslash becomes a slash and a closing slash is added, so
  // "out\web" is held as "out/web/".
  platform::Profile::Get().WriteString("init", "browsedatafolder", "out\\web");
  auto doc = NewDoc();
  EXPECT_EQ(doc->m_strBrowseDataFolder, "out/web/");
  EXPECT_EQ(doc->m_strMyWebDataFolder, "myweb/");
  EXPECT_EQ(doc->m_strBrowsePcDataFolder, "pc1/");
  EXPECT_EQ(doc->m_strBrowseKeitaiDataFolder, "keitai1/");
  EXPECT_EQ(doc->m_strBrowseImodeDataFolder, "i-mode/");
  // An empty folder stays empty; a closing slash added to it would name the root folder.
  EXPECT_EQ(doc->m_strWebDataFolder, "");
  EXPECT_EQ(doc->m_strDataPath, home.DataFolder());
  EXPECT_EQ(doc->m_strProgramFolder, platform::GetProgramFolder());
}

TEST_F(DocTest, PerTabSettersStoreTheirValueAndRefuseATabOutOfRange) {
  auto doc = NewDoc();
  doc->SetTopItemLogList(3, 42);
  EXPECT_EQ(doc->m_nTopItemLogList[3], 42);
  // The setter also makes the tab it was given the current one.
  EXPECT_EQ(doc->m_wTabCurFocus, 3);
  // 19 is the last index accepted; 20 and -1 below are refused on either side of the range.
  doc->SetScrollPosXAlarmList(19, 7);
  EXPECT_EQ(doc->m_nScrollPosXAlarmList[19], 7);
  EXPECT_THROW(doc->SetTopItemAlarmList(20, 1), platform::FatalErrorException);
  EXPECT_THROW(doc->SetScrollPosXLogList(-1, 1), platform::FatalErrorException);
  EXPECT_THROW(doc->SetGraphREFCurrent(7), platform::FatalErrorException);
}

TEST(DateParts, DateOnlyAndHourMinuteDropTheSmallerParts) {
  const COleDateTime dt(2005, 3, 4, 17, 45, 12);
  EXPECT_EQ(CTavimorDoc::GetDateOnly(dt), COleDateTime(2005, 3, 4, 0, 0, 0));
  EXPECT_EQ(CTavimorDoc::GetDateHourMinute(dt), COleDateTime(2005, 3, 4, 17, 45, 0));
  // An invalid date has to stay invalid instead of being rebuilt from its parts into a valid one.
  const COleDateTime bad(0.0, COleDateTime::invalid);
  EXPECT_EQ(CTavimorDoc::GetDateOnly(bad).GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(CTavimorDoc::GetDateHourMinute(bad).GetStatus(), COleDateTime::invalid);
}

TEST_F(DocTest, ListTabFilterSelectsEntriesByKind) {
  auto doc = NewDoc();
  auto drive = std::make_unique<CSoukou>();
  drive->m_wLogSyubetu = 204;
  auto fuel = std::make_unique<CKyuuyu>();
  fuel->m_wLogSyubetu = 202;
  auto oil = std::make_unique<CTeikiOil>();
  oil->m_wLogElementType = 2;
  oil->m_wLogSyubetu = 200;
  oil->m_iAlarmSyubetu = 2;
  auto wash = std::make_unique<CTeikiSolid>();
  wash->m_wLogElementType = 50;
  wash->m_wLogSyubetu = 203;
  wash->m_iAlarmSyubetu = 3;
  auto filter = std::make_unique<CTeikiSolid>();
  filter->m_wLogElementType = 7;
  filter->m_wLogSyubetu = 200;
  filter->m_nCount = 1;
  CLog* entries[] = {drive.get(), fuel.get(), oil.get(), wash.get(), filter.get()};
  // One string for each tab, one digit for each entry in the order of the array above. Tab 2,
  // "01000", shows the fuel entry alone. Oil and filter share the kind 200 but part at tabs 4 and
  // 5, and of the two entries with an alarm kind, tab 6 shows oil (2) and not wash (3).
  const char* expected[] = {"11111", "10000", "01000", "00010", "00100", "00001", "00100"};
  for (WORD tab = 0; tab < 7; ++tab) {
    doc->m_wTabCurFocus = tab;
    std::string got;
    for (CLog* e : entries) got += doc->DispOrNot(e) ? '1' : '0';
    EXPECT_EQ(got, expected[tab]) << "tab " << tab;
  }
  EXPECT_FALSE(doc->DispOrNot(nullptr));
}

TEST_F(DocTest, ViewCommandsRememberTheWindowAskedFor) {
  auto doc = NewDoc();
  doc->OnViewGraphWindow();
  EXPECT_EQ(doc->m_nWindowTypeCurrent, 1);
  doc->OnViewListWindow();
  EXPECT_EQ(doc->m_nWindowTypeCurrent, 0);
  // The whole record is compared, so each command may cause one window call and nothing else.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"window:1", "window:0"}));
}
