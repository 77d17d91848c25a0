// A start runs no other program before the list shows: a library asked for the system's version asks
// uname and lsb_release (through a shell and some forty programs more), which costs a start some 0.3 s;
// the desktop's type database, made on the first start, took another 40 ms. It is made at the end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Programs of these names, first on the PATH of a run in home, only leave a mark of their run in the
// folder made here (kept past the run's folder, which goes with the run). Returns the marks' file.
std::string MarkingPrograms(const std::string& home) {
  char marksFolder[] = "/tmp/tavimor-marks-XXXXXX";
  if (!mkdtemp(marksFolder)) return "";
  const std::string bin = home + "bin/", marks = std::string(marksFolder) + "/programs-run.txt";
  std::filesystem::create_directories(bin);
  for (const char* name : {"uname", "lsb_release", "update-mime-database"}) {
    std::ofstream(bin + name) << "#!/bin/sh\necho \"$0 $*\" >> '" << marks << "'\n";
    chmod((bin + name).c_str(), 0755);
  }
  return marks;
}

std::string PathWithMarks(const std::string& home) {
  const char* path = std::getenv("PATH");
  return "PATH=" + home + "bin/:" + (path ? path : "/usr/bin:/bin");
}

// Runs the program on the home's sample until its list shows, then ends it by the menu.
void RunToTheListAndEnd(const std::string& home, const std::string& marks, bool bNoneBeforeTheList) {
  ui::RunProgram(
      home, {home + "sample.car"},
      [&](Driver& driver) {
        ASSERT_TRUE(ui::WaitFor([&] { return ui::LogList(driver, 0).nRows > 0; }, 20s)) << "no list shown";
        driver.Settle();
        if (bNoneBeforeTheList) {
          EXPECT_FALSE(std::filesystem::exists(marks)) << "the start ran:\n" << ReadAll(marks);
          // A program this process starts by name does meet the marks.
          ui::Shell("uname -r");
          EXPECT_NE(ReadAll(marks).find("uname -r"), std::string::npos) << "the marks were not on the PATH";
        }
        driver.AllowEnd();
        ui::Keys("alt+f x");  // ファイル > 終了
        ASSERT_TRUE(driver.WaitForEnd()) << "the program did not end";
      },
      std::chrono::seconds(100), {PathWithMarks(home)});
}

TEST(Start, RunsNoOtherProgramBeforeTheListShows) {
  const std::string home = ui::MakeRunHome();
  const std::string marks = MarkingPrograms(home);
  ASSERT_NE(marks, "");
  RunToTheListAndEnd(home, marks, true);
  // The first start wrote the file type's description: the type database is made once the program ends.
  EXPECT_NE(ReadAll(marks).find("update-mime-database " + home + "data/mime"), std::string::npos)
      << ReadAll(marks);
  std::filesystem::remove_all(std::filesystem::path(marks).parent_path());
}

// An earlier run wrote the type's description and ended without the database learning the type (the tool
// was not installed then): this run's end makes it, though this start wrote nothing.
TEST(Start, ALaterEndMakesTheTypeDatabaseAnEarlierEndLeftUnmade) {
  const std::string home = ui::MakeRunHome();
  const std::string marks = MarkingPrograms(home);
  ASSERT_NE(marks, "");
  std::filesystem::create_directories(home + "data/mime/packages");
  std::filesystem::copy_file(std::string(TAVIMOR_SOURCE_DIR) + "/resources/tavimor-mime.xml",
                             home + "data/mime/packages/tavimor.xml");
  RunToTheListAndEnd(home, marks, false);
  EXPECT_NE(ReadAll(marks).find("update-mime-database " + home + "data/mime"), std::string::npos)
      << ReadAll(marks);
  std::filesystem::remove_all(std::filesystem::path(marks).parent_path());
}

}  // namespace
