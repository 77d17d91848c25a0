// The browse-data command: the name check, the confirmation's copy-back, the files of each switch
// combination, the stop of a run and the opening of the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "BrowseFixture.h"
#include "document/SpotEntries.h"
#include "tables/ConstStrings.h"

namespace {

namespace fs = std::filesystem;

// The same text is expected for a refused car name and for a refused folder string.
const char kBadName[] =
    "CarName（ブラウザ出力用フォルダ名）が不正です。\n\nブラウズデータの出力ができません。";

// The 27 files of the pc1 target: nine pages, seven XML tables, seven style sheets, two CSS files
// and two graphs. Paths are relative to the output root, as in the listing they are compared with.
std::set<std::string> Pc1Files() {
  std::set<std::string> files;
  for (const char* name :
       {"TavimorLogIchiranPage.html", "TavimorLogSoukouPage.html",     "TavimorLogKyuuyuPage.html",
        "TavimorLogSensyaPage.html",  "TavimorLogTeikiOilPage.html",   "TavimorLogTeikiPage.html",
        "TavimorLogAlarmPage.html",   "TavimorLogNenpiGraphPage.html", "TavimorLogSoukouGraphPage.html",
        "TavimorLogIchiran.xml",      "TavimorLogSoukou.xml",          "TavimorLogTeikiOil.xml",
        "TavimorLogTeiki.xml",        "TavimorLogSensya.xml",          "TavimorLogKyuuyu.xml",
        "TavimorLogAlarm.xml",        "TavimorLogIchiran.xsl",         "TavimorLogSoukou.xsl",
        "TavimorLogKyuuyu.xsl",       "TavimorLogSensya.xsl",          "TavimorLogTeikiOil.xsl",
        "TavimorLogTeiki.xsl",        "TavimorLogAlarm.xsl",           "TavimorTable.css",
        "TavimorBrowse.css",          "TavimorLogSoukou.svg",          "TavimorLogNenpi.svg"})
    files.insert(std::string("pc1/") + name);
  return files;
}

// The menu and thirteen pages of a keitai or pc2 target. The parts are simply joined, so the
// folder must end with a slash: "pc2/", "Soukou" and "Pc2.html" give
// "pc2/TavimorLogSoukouPc2.html".
std::set<std::string> PageSet(const std::string& folder, const std::string& menu, const std::string& suffix) {
  std::set<std::string> files = {folder + menu};
  for (const char* page :
       {"Soukou", "Kyuuyu", "TeikiSensya", "TeikiOil", "TeikiWater", "TeikiAir", "TeikiRubber", "TeikiBulb",
        "TeikiFilter", "TeikiSolid", "Alarm", "Nenpi", "Syakensyou"})
    files.insert(folder + "TavimorLog" + page + suffix);
  return files;
}

// The mask's bits 0, 1 and 2 switch pc1, keitai1 and pc2. Mask 5, for example, expects the pc1 and
// pc2 files plus the index, and mask 0 the index alone.
TEST_F(BrowseTest, EachSwitchCombinationWritesItsTargetsAndAlwaysTheIndex) {
  const auto keitai = PageSet("keitai1/", "TavimorIndexKeitai.html", "Keitai.html");
  const auto pc2 = PageSet("pc2/", "TavimorIndexPc2.html", "Pc2.html");
  for (int mask = 0; mask < 8; ++mask) {
    // Files left by the previous mask would otherwise be listed as output of this one.
    fs::remove_all(Root());
    doc->m_pDataByLogType1->m_bFileOutPc1 = mask & 1;
    doc->m_pDataByLogType1->m_bFileOutKeitai1 = (mask >> 1) & 1;
    doc->m_pDataByLogType1->m_bFileOutPc2 = (mask >> 2) & 1;
    doc->OnToolBrowse();
    std::set<std::string> expected = {"TavimorLogIndexAll.html"};
    // merge() takes the elements out of its source, which is fine for a set built afresh here. The
    // two sets below serve several masks and are copied instead.
    if (mask & 1) expected.merge(Pc1Files());
    if (mask & 2) expected.insert(keitai.begin(), keitai.end());
    if (mask & 4) expected.insert(pc2.begin(), pc2.end());
    EXPECT_EQ(FilesUnder(Root()), expected) << "mask " << mask;
  }
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
  // The list grows over the whole loop: eight runs, each opening the index once, even where no
  // target was switched on.
  EXPECT_EQ(opened, std::vector<std::string>(8, Root() + "TavimorLogIndexAll.html"));
  EXPECT_EQ(host.waitDepth, 0);
}

// The dialog's output, security and order values are kept even after a cancel, and they mark the
// document modified. The two opening switches are stored only when the run goes ahead, which the
// second half shows with an OK.
TEST_F(BrowseTest, ConfirmationCopiesBackItsValuesAndTheOpeningSwitchesOnlyOnOutput) {
  host.browseConfirmDialog = [](CDataByLogType1& s) {
    s.m_bFileOutPc2 = 0;
    s.m_iSecurityLevelPc2 = 0;
    s.m_bKoujunKeitai1 = 0;
    s.m_bOpenBrowser = 0;
    s.m_bOpenFolder = 1;
    s.m_iKeitaiMaxLogCountSoukou = 77;  // not one of the dialog's values
    return false;
  };
  doc->OnToolBrowse();
  const CDataByLogType1& stored = *doc->m_pDataByLogType1;
  EXPECT_EQ(stored.m_bFileOutPc2, 0);
  EXPECT_EQ(stored.m_iSecurityLevelPc2, 0);
  EXPECT_EQ(stored.m_bKoujunKeitai1, 0);
  EXPECT_EQ(stored.m_bOpenBrowser, 1);
  EXPECT_EQ(stored.m_bOpenFolder, 0);
  // The callback wrote 77 into the object it was given, yet the document keeps 10, so the
  // copy-back takes chosen members and not the whole object.
  EXPECT_EQ(stored.m_iKeitaiMaxLogCountSoukou, 10);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_FALSE(fs::exists(Root()));
  EXPECT_TRUE(opened.empty());

  host.browseConfirmDialog = [](CDataByLogType1& s) {
    s.m_bOpenBrowser = 0;
    s.m_bOpenFolder = 1;
    return true;
  };
  doc->OnToolBrowse();
  EXPECT_EQ(doc->m_pDataByLogType1->m_bOpenBrowser, 0);
  // With the browser switch off and the folder switch on, the root is opened and the index is not.
  EXPECT_EQ(opened, std::vector<std::string>{Root()});
}

// The default name counts as not yet chosen. The first run offers the editor, still has the
// default name afterwards and ends with the message before the confirmation. In the second run the
// editor supplies "car1", which stays in the document although the confirmation is then cancelled.
TEST_F(BrowseTest, DefaultNameOpensTheEditorAndKeepsItsNameEvenWhenTheRunIsCancelled) {
  doc->m_strCarNameForBrawse = "DefaultCarNameForBrawse";
  doc->OnToolBrowse();
  EXPECT_EQ(messages.texts, std::vector<std::string>{kBadName});
  EXPECT_TRUE(host.Called("carname:0:DefaultCarNameForBrawse"));
  EXPECT_FALSE(host.Called("browse-confirm"));

  host.carNameDialog = [](int, std::string& name) {
    name = "car1";
    return true;
  };
  host.browseConfirmDialog = [](CDataByLogType1&) { return false; };
  doc->OnToolBrowse();
  EXPECT_EQ(doc->m_strCarNameForBrawse, "car1");
  EXPECT_TRUE(doc->IsModified());
  // Still the one message of the first run, as a cancelled confirmation is not reported.
  EXPECT_EQ(messages.texts.size(), 1u);
}

// An OK from the editor is not enough, because the name is checked again afterwards. Each of these
// is refused with one message and stays in the document unchanged.
TEST_F(BrowseTest, NamesThatWouldLeaveTheProgramFolderAreRefused) {
  // Each name as loaded from a .car file; the editor then offers the same name back.
  for (const char* name : {"../../x", "", "a/b", "..", "x\\y", "車", "a.b"}) {
    messages.texts.clear();
    doc->m_strCarNameForBrawse = name;
    host.carNameDialog = [](int, std::string&) { return true; };
    doc->OnToolBrowse();
    EXPECT_EQ(messages.texts, std::vector<std::string>{kBadName}) << name;
    EXPECT_TRUE(host.Called(std::string("carname:0:") + name)) << name;
    EXPECT_EQ(doc->m_strCarNameForBrawse, name);
  }
  // The search covers the whole home folder and not just the output root, since a name such as
  // "../../x" would have put its files elsewhere.
  for (const std::string& file : FilesUnder(home.Root()))
    EXPECT_EQ(file.find("TavimorLog"), std::string::npos) << file;
  EXPECT_FALSE(host.Called("browse-confirm"));
}

// The folder strings are checked before the confirmation is shown. "a/../../b/" starts inside the
// root but climbs above it on the way, so it is refused like "../x/" and the absolute path.
TEST_F(BrowseTest, FolderStringsThatWouldLeaveTheRootAreRefused) {
  for (const char* folder : {"../x/", "/tmp/x/", "a/../../b/"}) {
    messages.texts.clear();
    doc->m_strBrowsePc2DataFolder = folder;
    doc->OnToolBrowse();
    EXPECT_EQ(messages.texts, std::vector<std::string>{kBadName}) << folder;
  }
  EXPECT_FALSE(host.Called("browse-confirm"));
  doc->m_strBrowsePc2DataFolder = "my pc2/";  // relative folders of the user's choosing are fine
  doc->OnToolBrowse();
  EXPECT_TRUE(fs::exists(Root() + "my pc2/TavimorIndexPc2.html"));
  EXPECT_NE(Read("TavimorLogIndexAll.html").find("\"pc2/TavimorIndexPc2.html\""), std::string::npos);
}

// A plain file named pc2 blocks the folder of that name. The keitai1 pages are written earlier and
// remain, while the index comes after the targets and is never reached, so nothing is opened.
TEST_F(BrowseTest, AFolderThatCannotBeMadeStopsTheRunBeforeTheIndex) {
  fs::create_directories(Root());
  testenv::WriteFile(Root() + "pc2", "in the way");
  doc->OnToolBrowse();
  EXPECT_EQ(messages.texts, std::vector<std::string>{"作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\n"
                                                     "CHtmlFile2Imode::CheckMakeDir(CString strPath)"});
  EXPECT_TRUE(fs::exists(Root() + "keitai1/TavimorLogSyakensyouKeitai.html"));
  EXPECT_FALSE(fs::exists(Root() + "TavimorLogIndexAll.html"));
  EXPECT_TRUE(opened.empty());
  // The wait state has to be ended on this early way out too.
  EXPECT_EQ(host.waitDepth, 0);
}

// A title of 3000 characters does not fit the buffer of an output line. The run stops at the first
// writer that meets it, with a single message, no index and nothing opened.
TEST_F(BrowseTest, AnOverlongLineStopsTheRunWithTheFileKeepingWhatWasWritten) {
  spotentries::AddDrive(*doc, spotentries::Day(2006, 1, 1), std::string(3000, 'x'), 100);
  doc->RecalculateLogs();
  doc->OnToolBrowse();
  ASSERT_EQ(messages.texts.size(), 1u);
  // Only the start is compared, because the rest of the text names the writer that stopped.
  EXPECT_EQ(messages.texts[0].rfind("Buffer Count Over ", 0), 0u);
  EXPECT_FALSE(fs::exists(Root() + "TavimorLogIndexAll.html"));
  EXPECT_TRUE(opened.empty());
}

// ShellExecute reports success by a value above 32, so 42 gives neither beep nor message. The
// error codes are not plain indexes into the text table: 2 is found at index 2 but 31 at index 22.
TEST_F(BrowseTest, ShellErrorsBeepAndNameTheError) {
  const struct {
    int answer;
    const char* text;
  } cases[] = {{2, g_strShellExecuteErrorText[2]}, {31, g_strShellExecuteErrorText[22]}, {42, nullptr}};
  // No target is needed here, as the index is written and opened even with the three switches off.
  doc->m_pDataByLogType1->m_bFileOutPc1 = doc->m_pDataByLogType1->m_bFileOutPc2 =
      doc->m_pDataByLogType1->m_bFileOutKeitai1 = 0;
  // Adds a second shell call to each run, which is why the failures below are expected in pairs.
  doc->m_pDataByLogType1->m_bOpenFolder = 1;
  for (const auto& c : cases) {
    messages.texts.clear();
    messages.icons.clear();
    beeps = 0;
    shellAnswer = c.answer;
    doc->OnToolBrowse();
    if (c.text == nullptr) {
      EXPECT_TRUE(messages.texts.empty());
      EXPECT_EQ(beeps, 0);
    } else {
      // The index and then the folder: both fail, each beeps and is named.
      EXPECT_EQ(messages.texts, std::vector<std::string>(2, c.text)) << c.answer;
      EXPECT_EQ(messages.icons, std::vector<int>(2, platform::MB_ICONERROR));
      EXPECT_EQ(beeps, 2);
    }
  }
}

// Type 0 and an unknown type differ only in their message, told once per run although two graphs
// are left out. The run itself goes on to the index.
TEST_F(BrowseTest, GraphTypeOtherThanSvgWritesNoGraphAndGoesOn) {
  const struct {
    int type;
    const char* text;
  } cases[] = {{0,
                "CTavimorDoc::OnToolBrowse() "
                "Vmlﾌｧｲﾙ出力はまだ実装されていません。HtmlﾌｧｲﾙもVml用にコーディングする必要あり"},
               {5, "CTavimorDoc::OnToolBrowse() Bad Code m_iBrowseDefGraphTypeSvgOrVml"}};
  for (const auto& c : cases) {
    // Otherwise the index of the first pass would satisfy the check in the second.
    fs::remove_all(Root());
    messages.texts.clear();
    doc->m_iBrowseDefGraphTypeSvgOrVml = c.type;
    doc->OnToolBrowse();
    EXPECT_EQ(messages.texts, std::vector<std::string>{c.text});
    EXPECT_FALSE(fs::exists(Root() + "pc1/TavimorLogSoukou.svg"));
    EXPECT_TRUE(fs::exists(Root() + "TavimorLogIndexAll.html"));
  }
}

TEST_F(BrowseTest, NicknameIsEscapedInThePageHeads) {
  doc->m_pSetteiCarData->m_strSyameiAisyou = "R&D <1>";
  doc->OnToolBrowse();
  for (const char* page :
       {"keitai1/TavimorLogSoukouKeitai.html", "pc2/TavimorLogSoukouPc2.html",
        "keitai1/TavimorIndexKeitai.html", "pc2/TavimorIndexPc2.html", "TavimorLogIndexAll.html"}) {
    const std::string text = Read(page);
    EXPECT_NE(text.find("R&amp;D &lt;1&gt;"), std::string::npos) << page;
    // The name can stand more than once in a page, so finding it escaped is not enough. No raw
    // copy may remain.
    EXPECT_EQ(text.find("<1>"), std::string::npos) << page;
  }
}

}  // namespace

namespace {

// Three entries carry the unit 7, so the same error arises row after row, both in the tables and
// in the graph. Each of the two texts may still appear just once.
TEST_F(BrowseTest, ABadDistanceUnitThatEveryRowRepeatsIsToldOncePerRun) {
  for (int day = 1; day <= 3; ++day)
    spotentries::AddDrive(*doc, spotentries::Day(2006, 1, day), "", 100 * day);
  doc->RecalculateLogs();
  // The bad unit is set after the recalculation, so only the browse run meets it. The cast relies
  // on the list holding driving entries only.
  for (auto& log : doc->m_LogList) static_cast<CSoukou&>(*log).m_wKyoriTanni = 7;
  doc->m_pSetteiCarData->m_wKyoriTanni = 7;
  doc->OnToolBrowse();
  // Counts one text instead of comparing the whole list, so other messages of the run do not
  // matter.
  const auto count = [&](const std::string& text) {
    return std::count(messages.texts.begin(), messages.texts.end(), text);
  };
  EXPECT_EQ(count("m_wKyoriTanniエラーCLog::GetStrKyoriTanni(void)"), 1);
  EXPECT_EQ(count("距離単位が不正です。CSvgFile2SoukouGraph::SetFileOutLogData() "), 1);
  EXPECT_TRUE(fs::exists(Root() + "TavimorLogIndexAll.html"));
}

}  // namespace
