// The written fixture site checked by real tools: HTML 4.01 validity with onsgmls and the link checker.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "LinkChecker.h"
#include "SiteFixture.h"
#include "platform/Files.h"
#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

// The error lines (":E:") onsgmls gives for one page of code page 932.
std::vector<std::string> ValidationErrors(const std::string& path) {
  // iconv comes first because the page is in CP932 while onsgmls is told to read UTF-8. -s drops
  // the parsed output, -E0 lifts the limit on the number of errors, and 2>&1 brings the messages
  // into the pipe. The path must hold no single quote, which would end the shell's quoting.
  const std::string command = "iconv -f CP932 -t UTF-8 '" + path +
                              "' | SP_CHARSET_FIXED=YES SP_ENCODING=UTF-8 onsgmls -s -E0 -c "
                              "/usr/share/xml/w3c-sgml-lib/schema/dtd/sgml.soc 2>&1";
  std::vector<std::string> errors;
  FILE* pipe = popen(command.c_str(), "r");
  // A text rather than an empty list, which the caller would take for a valid page.
  if (pipe == nullptr) return {"cannot run onsgmls"};
  char line[4096];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    if (std::string(line).find(":E:") != std::string::npos) errors.emplace_back(line);
  }
  pclose(pipe);
  return errors;
}

class SiteCheckTest : public ::testing::TestWithParam<int> {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  CMyWebBaseListDlgModel model;
  std::string folder;

  void SetUp() override {
    sitefixture::Prepare(model, platform::GetProgramFolder());
    // Must follow Prepare, which sets the design type to 0 itself.
    model.m_nMyWebDesignType = GetParam();
    folder = platform::GetProgramFolder() + "myweb/";
    ASSERT_TRUE(model.RunOutput());
  }
};

TEST_P(SiteCheckTest, EveryPageIsValidHtml401ButForTheRepeatedTableIdsOfGroupPages) {
  // Without onsgmls the pipe would still open and give no ":E:" line, so pages would count as
  // valid unchecked.
  ASSERT_EQ(std::system("command -v onsgmls >/dev/null"), 0)
      << "onsgmls missing: install opensp and w3c-sgml-lib";
  // One error for each valid page of the group: oil and wash under seibi, onsen under drive. A
  // page not named here must give none.
  const std::map<std::string, std::size_t> pageLinks = {{"seibi.html", 2}, {"drive.html", 1}};
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().extension() != ".html") continue;
    const std::string name = e.path().filename().string();
    const std::vector<std::string> errors = ValidationErrors(e.path().string());
    const auto links = pageLinks.find(name);
    EXPECT_EQ(errors.size(), links == pageLinks.end() ? 0u : links->second) << name;
    // The right number of other errors must fail too.
    for (const std::string& error : errors)
      EXPECT_NE(error.find("ID \"TABLE-1\" already defined"), std::string::npos) << name << ": " << error;
  }
}

TEST_P(SiteCheckTest, EveryLinkAndPictureResolvesAndEveryFragmentHasItsAnchor) {
  fs::create_directories(folder + "image");
  // The pictures the fixture names; empty files are enough for the link check.
  for (const char* picture : {"oil#1.jpg", "work.jpg", "car.jpg"})
    testenv::WriteFile(folder + "image/" + picture, "");
  EXPECT_EQ(linkcheck::BrokenLinks(folder, {"index.html"}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, SiteCheckTest, ::testing::Values(0, 1));

TEST(LinkChecker, FindsAMissingFileAndAMissingAnchor) {
  testenv::TempHome home;
  const std::string folder = home.Root();
  // Two links here are broken. The rest must pass: "&amp;" and a bare "&" give the same anchor
  // name, %23 stands for the "#" of p#1.jpg, and the outside address is not reported.
  testenv::WriteFile(folder + "a.html",
                     "<a name=\"x&amp;y\">x</a>\n<a href=\"a.html#x&amp;y\">ok</a>\n"
                     "<a href=\"b.html\">no file</a>\n<a href=\"a.html#z\">no anchor</a>\n"
                     "<img src=\"p%231.jpg\" alt=\"\">\n<a href=\"https://example.com/\">out</a>\n");
  testenv::WriteFile(folder + "p#1.jpg", "");
  EXPECT_EQ(linkcheck::BrokenLinks(folder, {}),
            (std::vector<std::string>{"a.html: b.html", "a.html: a.html#z"}));
}

}  // namespace
