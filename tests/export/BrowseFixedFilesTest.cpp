// The browse files that hold no entries, byte for byte against files written by hand from the tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "export/CCssFile1.h"
#include "export/CHtmlFile1.h"
#include "export/CHtmlFile2Imode.h"
#include "export/CXslFile1.h"
#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

// Reads an expected file from the source tree, so the tests do not depend on the directory they
// are started from.
std::string Golden(const std::string& name) {
  return testenv::ReadFile(std::string(TAVIMOR_SOURCE_DIR) + "/tests/export/golden/" + name);
}

class BrowseFixedFilesTest : public ::testing::Test {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  // Needs its closing slash because file names are appended to it directly. It is built from home,
  // which therefore has to be declared before it.
  std::string folder = home.Root() + "out/pc1/";
};

// Each writer lives in a block of its own, so it is already destroyed when its file is read and
// anything its destructor does is included.
TEST_F(BrowseFixedFilesTest, StyleSheetsOfBothTypes) {
  { CCssFile1 table(folder, 0); }
  { CCssFile1 browse(folder, 1); }
  EXPECT_EQ(testenv::ReadFile(folder + "TavimorTable.css"), Golden("TavimorTable.css"));
  EXPECT_EQ(testenv::ReadFile(folder + "TavimorBrowse.css"), Golden("TavimorBrowse.css"));
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(BrowseFixedFilesTest, TheThreeMenus) {
  const struct {
    int nType;
    const char* file;
  } cases[] = {{0, "TavimorIndexKeitai.html"}, {1, "TavimorIndexPc2.html"}, {2, "TavimorLogIndexAll.html"}};
  // The type chooses the file name as well as the content, so all three menus can lie in the same
  // folder.
  for (const auto& c : cases) {
    { CHtmlFile2Imode menu(folder, "赤い車", c.nType); }
    EXPECT_EQ(testenv::ReadFile(folder + c.file), Golden(c.file)) << c.file;
  }
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(BrowseFixedFilesTest, MenuTypesWithoutAPageWriteNothing) {
  { CHtmlFile2Imode none(folder, "x", 5); }
  EXPECT_TRUE(fs::is_empty(folder) || !fs::exists(folder));
  // Type 5 is passed over without a page, whereas type 9 is refused with an exception from the
  // constructor.
  EXPECT_THROW(CHtmlFile2Imode(folder, "x", 9), platform::FatalErrorException);
}

TEST_F(BrowseFixedFilesTest, NicknameIsEscapedInTheMenus) {
  { CHtmlFile2Imode menu(folder, "A&B <R>", 0); }
  const std::string page = testenv::ReadFile(folder + "TavimorIndexKeitai.html");
  // Checked in the title and again in the page body, since the nickname appears in both places.
  EXPECT_NE(page.find(" - A&amp;B &lt;R&gt;</TITLE>\n"), std::string::npos);
  EXPECT_NE(page.find("\t<center>A&amp;B &lt;R&gt;</center>\n"), std::string::npos);
  EXPECT_EQ(page.find("<R>"), std::string::npos);
}

TEST_F(BrowseFixedFilesTest, StyleSheetsAgainstTheirTablesAndSizes) {
  // Each sheet is destroyed at the end of its round, before any of the files is read.
  for (int iType = 0; iType < CXslFile1::kTypeCount; ++iType) CXslFile1 sheet(folder, iType);
  for (const char* name : {"TavimorLogIchiran.xsl", "TavimorLogKyuuyu.xsl", "TavimorLogAlarm.xsl"})
    EXPECT_EQ(testenv::ReadFile(folder + name), Golden(name)) << name;
  // Lines 1 to 4 are 218 bytes; the rest as the tables give them.
  const struct {
    const char* name;
    std::size_t size;
  } sizes[] = {{"TavimorLogIchiran.xsl", 872},   {"TavimorLogSoukou.xsl", 2812},
               {"TavimorLogKyuuyu.xsl", 3430},   {"TavimorLogSensya.xsl", 1308},
               {"TavimorLogTeikiOil.xsl", 1525}, {"TavimorLogTeiki.xsl", 1308},
               {"TavimorLogAlarm.xsl", 983}};
  // The common opening is added to each table's own size: TavimorLogIchiran.xsl must be 218 + 872
  // = 1090 bytes long.
  for (const auto& s : sizes) EXPECT_EQ(fs::file_size(folder + s.name), 218 + s.size) << s.name;
  // These two have the same size in the table, and this shows that their bytes are the same too.
  EXPECT_EQ(testenv::ReadFile(folder + "TavimorLogSensya.xsl"),
            testenv::ReadFile(folder + "TavimorLogTeiki.xsl"));
}

TEST_F(BrowseFixedFilesTest, Pc1Pages) {
  // The last argument is the graph's limit: 50 for the soukou graph and 100 for the nenpi graph.
  // The other pages get 0.
  for (int nType = 0; nType < CHtmlFile1::kTypeCount; ++nType)
    CHtmlFile1 page(folder, nType,
                    nType == CHtmlFile1::kSoukouGraph  ? 50
                    : nType == CHtmlFile1::kNenpiGraph ? 100
                                                       : 0);
  EXPECT_EQ(testenv::ReadFile(folder + "TavimorLogIchiranPage.html"), Golden("TavimorLogIchiranPage.html"));
  EXPECT_EQ(testenv::ReadFile(folder + "TavimorLogKyuuyuPage.html"), Golden("TavimorLogKyuuyuPage.html"));
  // The expected file carries the limit in its name, because the page's content depends on it.
  EXPECT_EQ(testenv::ReadFile(folder + "TavimorLogSoukouGraphPage.html"),
            Golden("TavimorLogSoukouGraphPage-50.html"));
  const std::string nenpi = testenv::ReadFile(folder + "TavimorLogNenpiGraphPage.html");
  // The height goes with the limit of 100. The test below expects 220 pixels for a limit of 0, so
  // the 1500 pixels between them come to 15 for each unit of the limit.
  EXPECT_NE(
      nenpi.find("data=\"TavimorLogNenpi.svg\" style=\"position:absolute;margin-top:0px;margin-left:0px;"
                 "width:1000px;height:1720px;\"></object>\n\t</body>\n</html>\n"),
      std::string::npos);
  // Each page marks its own tab and links the other eight.
  for (const char* name :
       {"TavimorLogSensyaPage.html", "TavimorLogTeikiOilPage.html", "TavimorLogTeikiPage.html",
        "TavimorLogAlarmPage.html", "TavimorLogSoukouPage.html"}) {
    const std::string page = testenv::ReadFile(folder + name);
    std::size_t links = 0;
    // The search resumes one character after the last hit, so each link is counted once and the
    // loop ends when none is left.
    for (std::size_t at = page.find("<A href=\"Tavimor"); at != std::string::npos;
         at = page.find("<A href=\"Tavimor", at + 1))
      ++links;
    EXPECT_EQ(links, 8u) << name;
    // The count alone would not show which link is absent, so the page's own name is looked for as
    // well.
    EXPECT_EQ(page.find(std::string("<A href=\"") + name), std::string::npos) << name;
    EXPECT_NE(page.find("TdTableMenuTabSelect"), std::string::npos) << name;
  }
  EXPECT_TRUE(messages.texts.empty());
}

// With a limit of 0 the page is still written, at its smallest height.
TEST_F(BrowseFixedFilesTest, GraphPageHeightFollowsItsLimit) {
  { CHtmlFile1 page(folder, CHtmlFile1::kNenpiGraph, 0); }
  EXPECT_NE(testenv::ReadFile(folder + "TavimorLogNenpiGraphPage.html").find("height:220px;"),
            std::string::npos);
}

}  // namespace
