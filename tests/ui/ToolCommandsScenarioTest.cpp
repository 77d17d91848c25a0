// The ツール menu's export commands as a user starts them: each shows its own dialog, with no error box
// over it and no flood of messages before it.
#include <gtest/gtest.h>

#include <thread>

#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

// Starts a menu command and answers every window it shows until none is left; returns the names of the
// windows in the order they came.
std::vector<std::string> WindowsOfCommand(Driver& driver, const std::string& keys) {
  std::vector<std::string> names;
  ui::Keys(keys);
  for (int i = 0; i < 30; ++i) {
    const std::string window = driver.WaitForOtherWindow(i == 0 ? 10s : 3s);
    if (window.empty()) break;
    const std::string name = ui::WindowName(window);
    names.push_back(name);
    ui::Screenshot("tool-command-" + std::to_string(names.size()));
    // Two windows at once: the second stands over the first (an error box over a dialog).
    const std::size_t shown = ui::VisibleWindows(getpid()).size();
    if (shown > 2) names.push_back("(over it) " + std::to_string(shown - 2) + " more");
    // Messages are answered, the car's folder name given, the dialogs after them cancelled.
    if (name == "CarNameの編集") {
      ui::Keys("ctrl+a");
      ui::Type("mycar");
    }
    ui::Keys(name == "Tavimor" || name == "CarNameの編集" ? "Return" : "Escape");
    ui::WaitFor([&] { return driver.OtherWindow() != window; }, 5s);
  }
  driver.Settle();
  return names;
}

TEST(ToolCommands, BrowseAndHomePageShowTheirDialogAndNothingMore) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    // ツール > ブラウズデータ出力: its confirmation dialog alone (wx's own errors fail the run too).
    const std::vector<std::string> browse = WindowsOfCommand(driver, "alt+t b");
    EXPECT_EQ(browse, (std::vector<std::string>{"CarNameの編集", "ブラウズデータ出力"}));
    // ツール > マイウェブデータ出力: at most one message before its list, never one per page.
    const std::vector<std::string> myweb = WindowsOfCommand(driver, "alt+t w");
    ASSERT_FALSE(myweb.empty()) << "the command showed nothing";
    EXPECT_LE(std::count(myweb.begin(), myweb.end(), std::string("Tavimor")), 1)
        << ::testing::PrintToString(myweb);
    EXPECT_LE(myweb.size(), 3u) << ::testing::PrintToString(myweb);
  });
}

}  // namespace
