// The output run's file set and its refusals: empty and invalid parts, names that cannot be files, files
// that would replace each other, a stop after an overlong line, and the opening at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "SiteFixture.h"
#include "myweb/CHTMLFileMyWebGroup.h"
#include "myweb/CHTMLFileMyWebIndexMap.h"
#include "myweb/CHTMLFileMyWebPage.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TestEnv.h"
#include "tables/ConstStrings.h"

namespace {

namespace fs = std::filesystem;

// Tests change the prepared site through the model or PageOf, run the output and then compare
// three things: the files in the folder, the recorded messages and the targets handed to the
// shell. Opening is caught by a handler, so no program starts.
class OutputRunTest : public ::testing::Test {
 protected:
  OutputRunTest() {
    sitefixture::Prepare(model, platform::GetProgramFolder());
    folder = platform::GetProgramFolder() + "myweb/";
    // The handler reads shellResult at the moment of the call, so a test can change the answer
    // between calls. It refers to this fixture, and the handler before it is kept for the
    // destructor.
    previousShell = platform::SetShellOpenHandler([this](std::string_view target) {
      opened.emplace_back(target);
      return shellResult;
    });
  }
  // The handler is not owned by the fixture but refers to it; left in place, a later opening would
  // reach into a destroyed object.
  ~OutputRunTest() override { platform::SetShellOpenHandler(previousShell); }

  std::set<std::string> Files() const {
    std::set<std::string> names;
    // A refused run may not have made the folder at all. That counts as no files, where the
    // iterator would throw.
    if (fs::exists(folder))
      for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
  }
  // The output is in code page 932; it is converted so that UTF-8 literals can be searched in it.
  std::string Text(const std::string& name) const { return cp932::ToUtf8(testenv::ReadFile(folder + name)); }
  // Group 0 holds the oil page at 0 and the wash page at 1; group 1, the drive group, holds the
  // onsen page at 0. The reference goes into the model's own structure, so a change counts for the
  // next RunOutput.
  CMyWebPageData& PageOf(int group, int page) {
    return *model.m_pMyWebGroupFile->m_MyWebGroupDataList[group]->m_MyWebPageDataList[page];
  }

  testenv::TempHome home;
  testenv::MessageRecorder messages;
  CMyWebBaseListDlgModel model;
  std::string folder;
  std::vector<std::string> opened;
  // ShellExecute reports success with values above 32, so 42 stands for an opening that worked.
  int shellResult = 42;
  platform::ShellOpenHandler previousShell;
};

TEST_F(OutputRunTest, AnEmptyStructureGivesTheSiteMapAndTheStyleSheetsOnly) {
  model.m_pMyWebGroupFile->DeleteAllGroups();
  ASSERT_TRUE(model.RunOutput());
  EXPECT_EQ(Files(), (std::set<std::string>{"indexmap-MyCar.html", "MyWeb0.css", "MyWebIndexMap.css"}));
  EXPECT_EQ(Text("indexmap-MyCar.html").find("リンク　始まり"), std::string::npos);
}

TEST_F(OutputRunTest, AValidGroupWithoutValidPagesGetsAMenuWithoutPageLinks) {
  // This is the drive group's valid page. Without it the group's own file is still written, with
  // the link back to the site map but without the block of page links.
  PageOf(1, 0).m_bYuukou = 0;
  ASSERT_TRUE(model.RunOutput());
  EXPECT_FALSE(Files().contains("onsen.html"));
  const std::string drive = Text("drive.html");
  EXPECT_EQ(drive.find("ページへのリンク"), std::string::npos);
  EXPECT_NE(drive.find("<a href=\"indexmap-MyCar.html\">"), std::string::npos);
}

TEST_F(OutputRunTest, AnOverlongLineStopsTheRunAfterThatFileAndNothingIsOpened) {
  // Both openings are switched on, so that an empty list at the end means the stopped run held
  // them back.
  model.m_bMyWebOpenBrowser = 1;
  model.m_bMyWebOpenFolder = 1;
  // 70000 characters are more than one output line may hold. The title belongs to the first page
  // written, which is why the folder ends up with that one file, cut off after its earlier parts.
  PageOf(0, 0).m_strPageTitle = std::string(70000, 'x');
  EXPECT_FALSE(model.RunOutput());
  EXPECT_EQ(Files(), std::set<std::string>{"oil.html"})
      << "no page, group, map or sheet after the stopped one";
  EXPECT_NE(Text("oil.html").find("<head>"), std::string::npos) << "what came before the long line stays";
  EXPECT_EQ(messages.texts, std::vector<std::string>{
                                "Buffer Count Over CMyHtmlGenBase::SetFileOutText(CString strFileOutText)"});
  EXPECT_TRUE(opened.empty());
}

TEST_F(OutputRunTest, AFileThatCannotBeCreatedGetsNothingTheRunGoesOnAndOpensNothing) {
  // A folder with the file's name makes the creation fail without any change of access rights. Two
  // pages are blocked this way, yet one message is expected, because the same cause is reported
  // once.
  fs::create_directories(folder + "wash.html");   // in the way of the page's file
  fs::create_directories(folder + "onsen.html");  // and of another, for the same cause: one fault
  model.m_bMyWebOpenBrowser = 1;
  // The run goes on to the end but still returns false, and that result is what keeps the browser
  // closed.
  EXPECT_FALSE(model.RunOutput());
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"Htmlファイルの保存に失敗しました。 CMyHtmlGenBase::Initialize\n"
                                      "ファイルの保存先が有効であるか確認してください。 \n"
                                      "原因：保存先に同じ名前のフォルダがあります。"}));
  EXPECT_TRUE(fs::is_directory(folder + "wash.html"));
  // A full run leaves eight entries; two of them are the folders made above.
  EXPECT_EQ(Files().size(), 8u) << "the two folders and every other file, six of them";
  EXPECT_TRUE(opened.empty()) << "a site with a file missing is not opened";
}

TEST_F(OutputRunTest, AnOutputFolderThatCannotBeMadeStopsTheRunAtItsFirstFile) {
  // A plain file already has the folder's name, so the folder cannot be made. Unlike a single
  // blocked page, this ends the run at once.
  testenv::WriteFile(platform::GetProgramFolder() + "myweb", "a file in the way");
  model.m_bMyWebOpenBrowser = 1;
  EXPECT_FALSE(model.RunOutput());
  EXPECT_EQ(
      messages.texts,
      std::vector<std::string>{"作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCXmlFile1::CheckMakeDir(CString strPath)"})
      << "one message: the run ends after the first file";
  EXPECT_TRUE(opened.empty());
}

TEST_F(OutputRunTest, ABadPageOrGroupFileNameLeavesThatFileOutAndTheRunGoesOn) {
  // Joined to the output folder this name would lead one level up, to wash.html in the program
  // folder; the check further down looks for it there.
  PageOf(0, 1).m_strPageFileName = "../wash";
  model.m_pMyWebGroupFile->m_MyWebGroupDataList[1]->m_strGroupFileName = "drive#1";
  // The result is still true: a name that is refused leaves its file out but does not count as a
  // failed run, unlike a file that could not be created.
  ASSERT_TRUE(model.RunOutput());
  EXPECT_EQ(Files(), (std::set<std::string>{"oil.html", "seibi.html", "indexmap-MyCar.html", "MyWeb0.css",
                                            "MyWebIndexMap.css"}))
      << "the pages of a group left out go with it, as with an invalid group";
  EXPECT_FALSE(fs::exists(platform::GetProgramFolder() + "wash.html")) << "nothing left the output folder";
  EXPECT_EQ(messages.texts, (std::vector<std::string>{
                                "ページ「洗車」のページファイル名：../"
                                "wash　は使用できない文字列であるか、または使用できない文字が含まれています。"
                                "\n\nこのページは出力しません。",
                                "グループ「ドライブ&旅行」のグループファイル名：drive#"
                                "1　は使用できない文字列であるか、または使用できない文字が"
                                "含まれています。\n\nこのグループとそのページは出力しません。"}));
  const std::string map = Text("indexmap-MyCar.html");
  EXPECT_EQ(map.find("wash.html"), std::string::npos) << "the site map does not link to a file left out";
  EXPECT_EQ(map.find("drive"), std::string::npos);
  // The menu of the group must drop the page too, not just the site map.
  EXPECT_EQ(Text("seibi.html").find("wash"), std::string::npos);
}

TEST_F(OutputRunTest, PageNamesFromAFileThatCannotBeFileNamesAreRefused) {
  using namespace std::string_literals;
  const std::string replacement = "\xEF\xBF\xBD";
  // The names are std::string, and the one with a NUL uses the s suffix, because a plain literal
  // would end at the NUL. Control characters come back in the message as the replacement
  // character. The limit is 255 bytes with the extension: 250 + 5 fits, 251 + 5 does not.
  struct Case {
    std::string name;
    std::string shown;  // in the message; empty when the name is written
  } const cases[] = {
      {"ok\0a"s, "ok" + replacement + "a"},  // would have been written as "ok"
      {"tab\there", "tab" + replacement + "here"},
      {"line\n", "line" + replacement},
      {"del\x7F", "del" + replacement},
      {"\x8E\xD4", "車"},           // code page 932 bytes, not UTF-8
      {"\xC0\xAF", "ﾀｯ"},           // an overlong "/", shown as the code page reads it
      {std::string(250, 'w'), ""},  // with ".html" the longest file name there is
      {std::string(251, 'w'), std::string(251, 'w')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.empty() ? c.name : c.shown);
    // The folder is emptied for each name, or files from the previous pass would count in this
    // one.
    fs::remove_all(folder);
    messages.texts.clear();
    PageOf(0, 1).m_strPageFileName = c.name;
    ASSERT_TRUE(model.RunOutput());
    if (c.shown.empty()) {
      EXPECT_TRUE(messages.texts.empty());
      EXPECT_TRUE(Files().contains(c.name + ".html"));
      continue;
    }
    EXPECT_EQ(messages.texts, std::vector<std::string>{
                                  "ページ「洗車」のページファイル名：" + c.shown +
                                  "　は使用できない文字列であるか、または使用できない文字が含まれています。"
                                  "\n\nこのページは出力しません。"});
    const std::set<std::string> files = Files();
    // Eight files make a full run; only the wash page is missing.
    EXPECT_EQ(files.size(), 7u) << "every other file is written";
    EXPECT_FALSE(files.contains("ok")) << "no page cut short at the NUL";
    // Searches for the page's title, since the refused name is a different one in each case.
    EXPECT_EQ(Text("indexmap-MyCar.html").find("洗車"), std::string::npos)
        << "the site map leaves the page out";
  }
}

TEST_F(OutputRunTest, TheCarNameIsBoundSoThatTheSiteMapsNameFits) {
  model.m_strCarNameForMyWeb = std::string(241, 'c');  // "indexmap-" + 241 + ".html": 255 bytes
  ASSERT_TRUE(model.RunOutput());
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_TRUE(Files().contains("indexmap-" + std::string(241, 'c') + ".html"));

  // The accepted name has just filled the folder; it has to be gone for the empty check below to
  // mean that the refused runs wrote nothing.
  fs::remove_all(folder);
  // 242 characters make 9 + 242 + 5 = 256 bytes, one too many. The second name is short but holds
  // a tab.
  for (const std::string& car : {std::string(242, 'c'), std::string("My\tCar")}) {
    messages.texts.clear();
    model.m_strCarNameForMyWeb = car;
    EXPECT_FALSE(model.RunOutput());
    ASSERT_EQ(messages.texts.size(), 1u);
    // rfind with position 0 can match only at the start, so 0 means that the text begins with the
    // label. The name in the middle is left out of the comparison.
    EXPECT_EQ(messages.texts[0].rfind("CarName：", 0), 0u) << messages.texts[0];
    EXPECT_NE(messages.texts[0].find(
                  "はファイル名に使用できない文字列であるか、または使用できない文字が含まれています。\n\n"
                  "ホームページを出力できません。"),
              std::string::npos);
    EXPECT_TRUE(Files().empty());
  }
}

TEST_F(OutputRunTest, ABadCarNameOrFolderStopsTheRunBeforeAnyFile) {
  struct Case {
    const char* car;
    const char* folder;
    const char* message;
  } const cases[] = {
      {"../car", "myweb\\",
       "CarName：../"
       "car　はファイル名に使用できない文字列であるか、または使用できない文字が含まれています。\n\nホームペー"
       "ジを出力できません。"},
      {"", "myweb\\",
       "CarName：　はファイル名に使用できない文字列であるか、または使用できない文字が含まれています。\n\nホー"
       "ムページを出力できません。"},
      {"MyCar", "..\\out\\",
       "ﾏｲｳｪﾌﾞﾃﾞｰﾀﾌｫﾙﾀﾞ：.."
       "\\out\\　はﾌﾟﾛｸﾞﾗﾑﾌｫﾙﾀﾞの中のﾌｫﾙﾀﾞではありません。\n\nホームページを出力できません。"},
      {"MyCar", "/tmp/x/",
       "ﾏｲｳｪﾌﾞﾃﾞｰﾀﾌｫﾙﾀﾞ：/tmp/x/"
       "　はﾌﾟﾛｸﾞﾗﾑﾌｫﾙﾀﾞの中のﾌｫﾙﾀﾞではありません。\n\nホームページを出力できません。"},
  };
  for (const Case& c : cases) {
    messages.texts.clear();
    // Both values are set in each pass, because the same model is used again and would keep the
    // bad value of the case before.
    model.m_strCarNameForMyWeb = c.car;
    model.m_strMyWebDataFolder = c.folder;
    // Switched on to show that a refused run opens nothing.
    model.m_bMyWebOpenBrowser = 1;
    EXPECT_FALSE(model.RunOutput()) << c.message;
    EXPECT_EQ(messages.texts, std::vector<std::string>{c.message});
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(opened.empty());
  }
}

TEST_F(OutputRunTest, NoFileReplacesTheSiteMapTheTopPageOrAnEarlierFile) {
  // Three kinds of clash: a page with the site map's name, a page with the top page's name, and a
  // group with the name of a page from another group. In each the later or less important one
  // gives way and the run still returns true.
  PageOf(0, 1).m_strPageFileName = "indexmap-MyCar";
  PageOf(1, 0).m_strPageFileName = "index";
  model.m_pMyWebGroupFile->m_MyWebGroupDataList[1]->m_strGroupFileName = "oil";
  ASSERT_TRUE(model.RunOutput());
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{
                "ページ「洗車」のファイル：indexmap-MyCar."
                "html　はサイトマップのファイルと同じ名前です。\n\nこのページは出力しません。",
                "ページ「温泉」のファイル：index."
                "html　はトップページのファイルと同じ名前です。\n\nこのページは出力しません。",
                "グループ「ドライブ&旅行」のファイル：oil."
                "html　はページ「オイル交換」のファイルと同じ名前です。\n\nこのグループとそのページは出力しま"
                "せん。"}));
  // The onsen page was already refused for its own name, and the drive group goes because "oil" is
  // taken, so neither of them appears.
  EXPECT_EQ(Files(), (std::set<std::string>{"oil.html", "seibi.html", "indexmap-MyCar.html", "MyWeb0.css",
                                            "MyWebIndexMap.css"}));
  // The file names alone do not tell whose content is inside, so the titles are checked as well.
  EXPECT_NE(Text("indexmap-MyCar.html").find("<title>サイトマップ"), std::string::npos)
      << "the site map is its own";
  EXPECT_NE(Text("oil.html").find("<title>オイル交換</title>"), std::string::npos) << "the page is its own";
}

TEST_F(OutputRunTest, OpensTheSiteMapAndTheFolderAsTheOptionsSay) {
  model.m_bMyWebOpenBrowser = 1;
  model.m_bMyWebOpenFolder = 1;
  ASSERT_TRUE(model.RunOutput());
  // The site map is opened before the folder, and the folder is handed over with its closing
  // slash.
  EXPECT_EQ(opened, (std::vector<std::string>{folder + "indexmap-MyCar.html", folder}));
  EXPECT_TRUE(messages.texts.empty());

  // Codes 2 and 21 use the table entry of the same number, but 31 uses entry 22: the code is not
  // always the index.
  struct Case {
    int result;
    const char* text;
  } const cases[] = {{2, g_strShellExecuteErrorText[2]},
                     {21, g_strShellExecuteErrorText[21]},
                     {31, g_strShellExecuteErrorText[22]}};
  for (const Case& c : cases) {
    messages.texts.clear();
    shellResult = c.result;
    // With the folder switched off one opening is left, so one message is expected.
    model.m_bMyWebOpenFolder = 0;
    // Called directly, so the openings are tried again without writing the site anew.
    model.OpenOutput();
    EXPECT_EQ(messages.texts, std::vector<std::string>{c.text}) << c.result;
  }
}

TEST_F(OutputRunTest, ADesignTypeOrUnitOutsideItsRangeIsReportedAndWritingGoesOn) {
  {
    // The three writers live in an inner block, so they are gone before p.html is read back.
    // Design types 2, -1 and 5 are each reported by the constructor, which still leaves a writer
    // that can be used.
    CHTMLFileMyWebPage page(folder, "p", "MyCar", 2, 1);
    page.SetKyoriTanni(2);
    CHTMLFileMyWebGroup group(folder, "g", "MyCar", -1, 1);
    group.SetKyoriTanni(3);
    CHTMLFileMyWebIndexMap map(folder, "m", "MyCar", 5, 1);
    // Unit 1 is accepted and sets "Mile", while 2 and 3 above are each reported; so the map adds
    // just one message, the one for its design type.
    map.SetKyoriTanni(1);
    EXPECT_EQ(map.m_strKyoriTanni, "Mile");
    // The section has to be set before the two calls that write its title and its data.
    page.SetPageSectionData(*PageOf(0, 0).m_MyWebPageSectionDataList[0]);
    page.SetFileOutHtmlSectionTitle();
    page.SetFileOutHtmlSectionData();
  }
  // The messages come in the order of the calls: constructor and then unit for the page, the same
  // for the group, and the constructor alone for the map.
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"CHTMLFileMyWebPage::CHTMLFileMyWebPage(**)　Bad:m_nMyWebDesignType "
                                      "このｸﾗｽでこのﾀｲﾌﾟは使用できません",
                                      "void CHTMLFileMyWebPage::SetKyoriTanni(WORD wKyoriTanni) "
                                      "\n距離単位が不正です。開発者へ連絡してください。",
                                      "CHTMLFileMyWebGroup::CHTMLFileMyWebGroup(**)　Bad:m_nMyWebDesignType "
                                      "このｸﾗｽでこのﾀｲﾌﾟは使用できません",
                                      "void CHTMLFileMyWebGroup::SetKyoriTanni(WORD wKyoriTanni) "
                                      "\n距離単位が不正です。開発者へ連絡してください。",
                                      "CHTMLFileMyWebIndexMap::CHTMLFileMyWebIndexMap(**)　Bad:m_"
                                      "nMyWebDesignType このｸﾗｽでこのﾀｲﾌﾟは使用できません"}));
  const std::string page = Text("p.html");
  // The refused unit 2 leaves no label behind the odometer value. In the same way the refused
  // design type leaves the table row in place but without cells.
  EXPECT_NE(page.find("<span class=\"span-odometer\">12345</span>"), std::string::npos) << "no unit label";
  EXPECT_NE(page.find("\t<tr valign=\"top\">\n\t</tr>\n"), std::string::npos) << "no cells without a layout";
}

}  // namespace
