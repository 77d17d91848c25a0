// The desktop files written for the user, and the texts around the list window's lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "shell/DesktopIntegration.h"
#include "shell/ListViewTexts.h"
#include "support/TestEnv.h"

namespace {

std::string ExecLine(const std::string& entry) {
  std::istringstream in(entry);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("Exec=", 0) == 0) return line;
  return "";
}

TEST(DesktopEntry, ExecRunsThisProgramOnTheOpenedFiles) {
  EXPECT_EQ(ExecLine(DesktopEntryText("/opt/t/tavimor")), "Exec=/opt/t/tavimor %F");
  // Quoted, with the quoting rule's escapes and then the string rule's doubled backslashes.
  EXPECT_EQ(ExecLine(DesktopEntryText("/home/a b/tavimor")), "Exec=\"/home/a b/tavimor\" %F");
  EXPECT_EQ(ExecLine(DesktopEntryText("/x/$y\"z/t")), "Exec=\"/x/\\\\$y\\\\\"z/t\" %F");
  EXPECT_EQ(ExecLine(DesktopEntryText("/x/a\\b")), "Exec=\"/x/a\\\\\\\\b\" %F");
  EXPECT_EQ(ExecLine(DesktopEntryText("/x/100%/t")), "Exec=\"/x/100%%/t\" %F");
  const std::string entry = DesktopEntryText("/opt/t/tavimor");
  EXPECT_NE(entry.find("MimeType=application/x-tavimor-car;\n"), std::string::npos);
  EXPECT_NE(MimeTypeXmlText().find("<glob pattern=\"*.car\"/>"), std::string::npos);
}

TEST(DesktopEntry, MissingFilesAreWrittenAndExistingOnesNeverReplaced) {
  testenv::TempHome home;
  const std::string dataHome = home.Root() + "share/";
  const auto written = WriteDesktopFilesIfMissing(dataHome, "/opt/t/tavimor");
  EXPECT_EQ(written.size(), 3u);
  EXPECT_EQ(testenv::ReadFile(dataHome + "applications/tavimor.desktop"), DesktopEntryText("/opt/t/tavimor"));
  EXPECT_EQ(testenv::ReadFile(dataHome + "mime/packages/tavimor.xml"), MimeTypeXmlText());
  EXPECT_TRUE(std::filesystem::exists(dataHome + "icons/hicolor/scalable/apps/tavimor.svg"));

  testenv::WriteFile(dataHome + "applications/tavimor.desktop", "the user's own\n");
  std::filesystem::remove(dataHome + "icons/hicolor/scalable/apps/tavimor.svg");
  const auto again = WriteDesktopFilesIfMissing(dataHome, "/elsewhere/tavimor");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0], dataHome + "icons/hicolor/scalable/apps/tavimor.svg");
  EXPECT_EQ(testenv::ReadFile(dataHome + "applications/tavimor.desktop"), "the user's own\n");
}

TEST(ListViewTexts, TabsAndPanes) {
  EXPECT_STREQ(g_strListTabText[0], " 一　　覧 ");
  EXPECT_STREQ(g_strListTabText[3], "洗　　車");
  EXPECT_STREQ(g_strListTabText[6], " ｱﾗｰﾑ設定状況");
  EXPECT_STREQ(g_strStatusPaneWidthText[1], "　　　   　　　　　　　　　　　　　　　　　　　　　　　　　");

  testenv::TempHome home;
  testenv::MessageRecorder messages;
  QuietDocHost host;
  CTavimorDoc doc(host);
  auto panes = ListViewPaneTexts(doc);
  EXPECT_EQ(panes[4], "") << "no entries: no period";
  EXPECT_EQ(panes[5], "0件");
  doc.m_strCarDescription = "ABC XY";
  doc.m_aSyuukeiDataForIndicaters.m_strNenpiText = "燃費";
  doc.m_aSyuukeiDataForIndicaters.m_strSoukouText = "走行";
  doc.m_aSyuukeiDataForIndicaters.m_strKingakuText = "金額";
  doc.m_dtOldestLog = COleDateTime(2004, 1, 2, 10, 0, 0);
  doc.m_dtNewestLog = COleDateTime(2005, 12, 31, 0, 0, 0);
  doc.m_nLogCount = 123;
  panes = ListViewPaneTexts(doc);
  EXPECT_EQ(panes[0], "ABC XY");
  EXPECT_EQ(panes[1], "燃費");
  EXPECT_EQ(panes[2], "走行");
  EXPECT_EQ(panes[3], "金額");
  EXPECT_EQ(panes[4], "2004年01月02日～2005年12月31日");
  EXPECT_EQ(panes[5], "123件");
  doc.m_dtNewestLog = COleDateTime::EmptyDate();
  EXPECT_EQ(ListViewPaneTexts(doc)[4], "") << "either date empty";
}

}  // namespace

namespace {

// Runs a checker on a file; its exit status and what it printed.
std::pair<int, std::string> Check(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, ""};
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  return {pclose(pipe), out};
}

TEST(DesktopEntry, TheWrittenFilesPassTheDesktopsOwnCheckers) {
  if (std::system("command -v desktop-file-validate >/dev/null && command -v xmllint >/dev/null") != 0)
    GTEST_SKIP() << "desktop-file-validate or xmllint not installed (scripts/test installs them)";
  testenv::TempHome home;
  const std::string dataHome = home.Root() + "share/";
  WriteDesktopFilesIfMissing(dataHome, "/opt/with space/tavimor");
  const auto desktop = Check("desktop-file-validate '" + dataHome + "applications/tavimor.desktop'");
  EXPECT_EQ(desktop.first, 0) << desktop.second;
  EXPECT_EQ(desktop.second, "") << "no warnings either";
  for (const char* file : {"mime/packages/tavimor.xml", "icons/hicolor/scalable/apps/tavimor.svg"}) {
    const auto xml = Check("xmllint --noout '" + dataHome + file + "'");
    EXPECT_EQ(xml.first, 0) << file << ": " << xml.second;
  }
  // Writing them runs no program: the type database is made later, when asked for.
  EXPECT_FALSE(std::filesystem::exists(dataHome + "mime/globs2"));
  EXPECT_FALSE(MimeDatabaseKnowsType(dataHome));
  if (std::system("command -v update-mime-database >/dev/null") == 0) {
    UpdateMimeDatabase(dataHome);
    // The type database was brought up to date: *.car files now have our type.
    EXPECT_NE(testenv::ReadFile(dataHome + "mime/globs2").find("application/x-tavimor-car:*.car"),
              std::string::npos);
    EXPECT_TRUE(MimeDatabaseKnowsType(dataHome));
  }
}

// The database is made at an end while it has not learned the type: an end without the tool (not
// installed then) leaves it to a later end, and once learned no end runs the tool again. A stand-in for
// the tool, first on the PATH, leaves a mark of each run.
TEST(DesktopEntry, TheTypeDatabaseIsMadeAtEachEndUntilItHasLearnedTheType) {
  testenv::TempHome home;
  const std::string dataHome = home.Root() + "share/", bin = home.Root() + "bin/";
  const std::string marks = home.Root() + "runs.txt";
  std::filesystem::create_directories(bin);
  testenv::WriteFile(bin + "update-mime-database", "#!/bin/sh\necho \"$*\" >> '" + marks + "'\n");
  std::filesystem::permissions(bin + "update-mime-database", std::filesystem::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  const auto runs = [&] { return std::filesystem::exists(marks) ? testenv::ReadFile(marks) : std::string(); };
  const auto endWith = [&](const std::string& path) {
    setenv("PATH", path.c_str(), 1);
    UpdateMimeDatabaseUntilLearned(dataHome);
    setenv("PATH", oldPath.c_str(), 1);
  };

  endWith(bin + ":" + oldPath);
  EXPECT_EQ(runs(), "") << "no description of the type yet: nothing to learn";
  WriteDesktopFilesIfMissing(dataHome, "/opt/t/tavimor");
  endWith("/nowhere");  // the first end, without the tool
  EXPECT_EQ(runs(), "");
  endWith(bin + ":" + oldPath);  // a later end finds it
  EXPECT_EQ(runs(), dataHome + "mime\n");
  endWith(bin + ":" + oldPath);
  EXPECT_EQ(runs(), dataHome + "mime\n" + dataHome + "mime\n") << "the stand-in taught the database nothing";
  // The tool itself, where installed, teaches the database the type; else the file it writes for the type
  // is written by hand.
  if (std::system("command -v update-mime-database >/dev/null") == 0)
    UpdateMimeDatabase(dataHome);
  else
    testenv::WriteFile(dataHome + "mime/application/x-tavimor-car.xml", "<mime-type/>");
  EXPECT_TRUE(MimeDatabaseKnowsType(dataHome));
  endWith(bin + ":" + oldPath);
  EXPECT_EQ(runs(), dataHome + "mime\n" + dataHome + "mime\n") << "learned: no more runs";
}

}  // namespace
