// The rules every browse writer shares: folders, files that cannot be created, and the limit of each
// writing step one byte below and at its edge.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "export/CHtmlFileTextLog1.h"
#include "export/CSvgFile2Graph.h"
#include "export/CXmlFile1.h"
#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

// The output folder does not exist yet, so the writers have to make both of its levels. It is
// built from home, which must therefore be declared first. The tests put a writer in its own block
// so that it is destroyed before its file is read.
class BrowseWriterLimitsTest : public ::testing::Test {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{COleDateTime(2007, 5, 6, 9, 0, 0)};  // a Sunday
  std::string folder = home.Root() + "out/keitai1/";
  std::string Page() const { return testenv::ReadFile(folder + "p.html"); }
};

// The first rule comes from the head and the second from the closing part, with no line break
// between them when no entry is written. The title goes in as UTF-8 and is expected as code page
// 932 bytes.
TEST_F(BrowseWriterLimitsTest, KeitaiPageWithoutEntriesKeepsBothRulesOnOneLine) {
  {
    CHtmlFileTextLog1 page(folder, "p.html", "My Car");
    page.SetFileOutHtmlSengen("Tavimor - 走行");
    page.SetFileOutHtmlOwariKeitai1("TavimorIndexKeitai.html", "menu");
  }
  const std::string expected =
      "<html>\n<head>\n<title>Tavimor - \x91\x96\x8d\x73 - My Car</title>\n</head>\n<body>\n<center>\n"
      "Tavimor - \x91\x96\x8d\x73<br>\nMy Car<br>\nLast Update 2007/05/06Sun</center><br>\n"
      "<hr size=\"5\"><hr size=\"5\">\n<center>\n<p><a href=\"TavimorIndexKeitai.html\">menu</a></p><br>\n"
      "</center>\n</body>\n</html>\n";
  EXPECT_EQ(Page(), expected);
}

// The nickname is escaped in the title as well as in the body, and its ampersand only once.
// Without rows, the start and end of the table meet directly.
TEST_F(BrowseWriterLimitsTest, Pc2PageWithoutRowsAndAnEscapedNickname) {
  {
    CHtmlFileTextLog1 page(folder, "p.html", "<b>&'\"");
    page.SetFileOutHtmlSengenPc2("T");
    page.SetFileOutHtmlTableTopPc2();
    page.SetFileOutHtmlTableEndPc2();
    page.SetFileOutHtmlOwariPc2("TavimorIndexPc2.html", "menu");
  }
  const std::string c = "&lt;b&gt;&amp;&apos;&quot;";
  const std::string expected =
      "<html>\n<head>\n<title>T\x81\x40\x81\x7c\x81\x40" + c +
      "</title>\n</head>\n<body>\nT\x81\x40\x81\x7c\x81\x40" + c +
      "\x81\x40\x81\x69\x81\x40Last Update 2007/05/06Sun\x81\x40\x81\x6a<br>\n<hr size=\"5\">\n"
      "<table border=\"1\" rules=\"all\"></table><hr size=\"5\">\n"
      "<p><a href=\"TavimorIndexPc2.html\">menu</a></p><br>\n</body>\n</html>\n";
  EXPECT_EQ(Page(), expected);
}

// A missing final line break is added and an existing one is not doubled. Empty lines inside a
// text are kept, while an empty text writes nothing at all.
TEST_F(BrowseWriterLimitsTest, BodyTextIsWrittenLineByLine) {
  {
    CHtmlFileTextLog1 page(folder, "p.html", "c");
    page.SetFileOutText("a\n\nb");
    page.SetFileOutText("");
    page.SetFileOutText("c\r\n");
  }
  EXPECT_EQ(Page(), "a\n\nb\nc\r\n");
}

// A line of 2046 bytes fits and one of 2047 stops the run. The limit applies to each line and not
// to the whole text, so "ok" is already written when the long line throws, and the line after it
// is not reached.
TEST_F(BrowseWriterLimitsTest, BodyLineLimitOneByteBelowAndAtTheEdge) {
  {
    CHtmlFileTextLog1 page(folder, "p.html", "c");
    page.SetFileOutText(std::string(2046, 'x'));
    EXPECT_THROW(page.SetFileOutText("ok\n" + std::string(2047, 'y') + "\nnever"), BrowseRunStopped);
  }
  EXPECT_EQ(Page(), std::string(2046, 'x') + "\nok\n");
  EXPECT_EQ(messages.texts,
            std::vector<std::string>{
                "Buffer Count Over CHtmlFileTextLog1::SetFileOutText(CString strFileOutText)"});
}

// The nickname is left empty so that it adds nothing to the sum. The title stands in the head
// twice, so each byte of it counts double.
TEST_F(BrowseWriterLimitsTest, HeadLimitCountsCodePage932Bytes) {
  // The head is 94 bytes besides the title (twice) and the 25-byte date; 1023 bytes fit, 1024 stop.
  const std::size_t fixed = 94 + 25;
  const std::string fits(452, 'x');               // 2 * 452 + 119 = 1023
  const std::string tooLong = fits + "\xc2\xb1";  // "±" is two bytes in code page 932: 1027
  {
    CHtmlFileTextLog1 page(folder, "p.html", "");
    page.SetFileOutHtmlSengen(fits);
  }
  EXPECT_EQ(fs::file_size(folder + "p.html"), 2 * fits.size() + fixed);
  CHtmlFileTextLog1 page(folder, "q.html", "");
  EXPECT_THROW(page.SetFileOutHtmlSengen(tooLong), BrowseRunStopped);
  // The head is written as a whole or not at all, unlike body text, whose earlier lines remain.
  EXPECT_EQ(fs::file_size(folder + "q.html"), 0u);
  EXPECT_EQ(messages.texts.back(),
            "Buffer Count Over CHtmlFileTextLog1::SetFileOutHtmlSengen(CString strHtmlTitle)");
}

TEST_F(BrowseWriterLimitsTest, XmlRecordLineLimit) {
  {
    CXmlFile1 xml(folder, "t.xml");
    xml.SetFileOutText(std::string(2046, 'x'));
    EXPECT_THROW(xml.SetFileOutText(std::string(2047, 'x')), BrowseRunStopped);
  }
  // The 2046 bytes of the accepted line and its line break; the refused line adds nothing.
  EXPECT_EQ(fs::file_size(folder + "t.xml"), 2047u);
  EXPECT_EQ(messages.texts,
            std::vector<std::string>{"Buffer Count Over CXmlFile1::SetFileOutText(CString strFileOutText)"});
}

// No folder can be made below a plain file. The constructor itself throws, and the message names
// the writer's own class.
TEST_F(BrowseWriterLimitsTest, FolderThatCannotBeMadeStopsTheRun) {
  testenv::WriteFile(home.Root() + "plain", "x");
  EXPECT_THROW(CXmlFile1(home.Root() + "plain/pc1/", "t.xml"), BrowseRunStopped);
  EXPECT_EQ(messages.texts,
            std::vector<std::string>{
                "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCXmlFile1::CheckMakeDir(CString strPath)"});
}

TEST_F(BrowseWriterLimitsTest, PathTooDeepIsRefusedBeforeAnythingIsMade) {
  std::string deep = home.Root();
  // Each slash counts as one level, because the root ends with one. A root with three slashes, for
  // example, gets 27 more folders.
  const int rootLevels = static_cast<int>(std::count(deep.begin(), deep.end(), '/'));
  for (int i = rootLevels; i < 30; ++i) deep += "d/";  // 30 levels with the root
  EXPECT_THROW(CHtmlFileTextLog1(deep, "p.html", "c"), BrowseRunStopped);
  // Even the first missing level is absent, so the depth is checked before any folder is made.
  EXPECT_FALSE(fs::exists(home.Root() + "d"));
  EXPECT_EQ(messages.texts,
            std::vector<std::string>{"作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。階層が既定数を超えています。\n"
                                     "CHtmlFileTextLog1::CheckMakeDir(CString strPath)"});
  messages.texts.clear();
  // Drops the last "d/", which leaves the deepest path that is still accepted.
  deep.resize(deep.size() - 2);  // 29 levels are made
  { CHtmlFileTextLog1 page(deep, "p.html", "c"); }
  EXPECT_TRUE(fs::exists(deep + "p.html"));
  EXPECT_TRUE(messages.texts.empty());
}

// Unlike a folder that cannot be made, a file that cannot be created does not stop the run. The
// writer reports it once, and its later calls do nothing.
TEST_F(BrowseWriterLimitsTest, FileThatCannotBeCreatedIsReportedAndSkipped) {
  const std::string locked = home.Root() + "locked/";
  fs::create_directories(locked);
  // The other user must be able to pass through the home folder, so that only the missing write
  // permission on the inner folder causes the failure.
  chmod(home.Root().c_str(), 0755);
  chmod(locked.c_str(), 0555);
  // The superuser is not held back by the permission bits, so the check has to run without those
  // rights.
  EXPECT_TRUE(testenv::AsUnprivileged([&] {
    testenv::MessageRecorder childMessages;
    CSvgFile2NenpiGraph graph(locked, "g.svg", 10.0);
    graph.SetFileOutSvgSengen();
    // The unit 7 would be reported if the entry were processed, so the single expected message
    // also shows that the call returns early.
    graph.SetFileOutLogData("2007", "05", "06", 100, 9.5, 0, 7);  // a bad unit, but nothing is written
    graph.SetFileOutGraphBase(0, 1);
    return !fs::exists(locked + "g.svg") &&
           childMessages.texts == std::vector<std::string>{
                                      "Svgファイルの保存に失敗しました。 \n"
                                      "ファイルの保存先が有効であるか確認してください。 \n"
                                      "原因：保存先に書き込む権限がありません。"};
  }));
}

}  // namespace
