// The whole output run over the fixture site, byte for byte against files written by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "SiteFixture.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "platform/Files.h"
#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

// The expected files are read as raw bytes, so line ends and code page are compared along with the
// text.
std::string Golden(const std::string& name) {
  return testenv::ReadFile(std::string(TAVIMOR_SOURCE_DIR) + "/tests/myweb/golden/" + name);
}

// Directory iteration has no fixed order; the set makes the comparison independent of it.
std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

class OutputRunGoldenTest : public ::testing::Test {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{COleDateTime(2007, 3, 5, 14, 3, 9)};
  CMyWebBaseListDlgModel model;
  std::string folder;

  void SetUp() override {
    // The site is prepared in the temporary program folder, so the home member must already exist;
    // a test then changes single options before it runs the output.
    sitefixture::Prepare(model, platform::GetProgramFolder());
    folder = platform::GetProgramFolder() + "myweb/";
  }
};

TEST_F(OutputRunGoldenTest, WritesEveryFileOfTheSiteAsTheTablesGiveIt) {
  ASSERT_TRUE(model.RunOutput());
  // The streamed front() is evaluated only when the check fails, so it never reads an empty list.
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
  const std::set<std::string> expected = {"oil.html",   "wash.html",        "onsen.html",
                                          "seibi.html", "drive.html",       "indexmap-MyCar.html",
                                          "MyWeb0.css", "MyWebIndexMap.css"};
  EXPECT_EQ(FilesIn(folder), expected) << "no file for the invalid page, the invalid group or its valid page";
  for (const std::string& name : expected) EXPECT_EQ(testenv::ReadFile(folder + name), Golden(name)) << name;
  EXPECT_EQ(model.m_nMyWebCSSType, 1);
}

TEST_F(OutputRunGoldenTest, PictureOnTheLeftPutsTheCellBeforeTheReport) {
  // The design type is the one setting that differs from the test above, so the two golden oil
  // pages show its effect alone.
  model.m_nMyWebDesignType = 1;
  ASSERT_TRUE(model.RunOutput());
  EXPECT_EQ(testenv::ReadFile(folder + "oil.html"), Golden("oil-left.html"));
}

}  // namespace
