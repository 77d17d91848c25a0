// A start runs no other program before the list shows: a library asked for the system's version asks
// uname and lsb_release (through a shell and some forty programs more), which costs a start some 0.3 s.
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

TEST(Start, RunsNoOtherProgramBeforeTheListShows) {
  const std::string home = ui::MakeRunHome();
  // Programs of these names, first on the PATH, only leave a mark of their run.
  const std::string bin = home + "bin/", marks = home + "programs-run.txt";
  std::filesystem::create_directories(bin);
  for (const char* name : {"uname", "lsb_release"}) {
    std::ofstream(bin + name) << "#!/bin/sh\necho \"$0 $*\" >> '" << marks << "'\n";
    chmod((bin + name).c_str(), 0755);
  }
  const char* path = std::getenv("PATH");
  ui::RunProgram(
      home, {home + "sample.car"},
      [&](Driver& driver) {
        ASSERT_TRUE(ui::WaitFor([&] { return ui::LogList(driver, 0).nRows > 0; }, 20s)) << "no list shown";
        driver.Settle();
        EXPECT_FALSE(std::filesystem::exists(marks)) << "the start ran:\n" << ReadAll(marks);
        // A program this process starts by name does meet the marks.
        ui::Shell("uname -r");
        EXPECT_NE(ReadAll(marks).find("uname -r"), std::string::npos) << "the marks were not on the PATH";
      },
      std::chrono::seconds(100), {"PATH=" + bin + ":" + (path ? path : "/usr/bin:/bin")});
}

}  // namespace
