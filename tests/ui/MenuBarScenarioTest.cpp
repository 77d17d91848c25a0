// The main window's menu bar as a user meets it: after each change of the window in front, the bar
// names and draws the menus that a click on it opens, never those of the window before, and does so
// without waiting for the user to move the pointer or press a key.
#include <gtest/gtest.h>

#include "ui/MenuBarProbe.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

// Changes the window in front with keys and waits for the main window's title to say so (asking the
// window manager only: the program itself is left alone).
void Switch(Driver& driver, const std::string& keys, const std::string& title) {
  ui::Keys(keys);
  EXPECT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == title; }, 10s)) << keys << " gave no " << title;
}

const std::vector<std::string> kMainMenus = {"ﾌｧｲﾙ(F)", "表示(V)", "ﾍﾙﾌﾟ(H)"};
const std::vector<std::string> kListMenus = {"ﾌｧｲﾙ(F)", "編集(E)", "表示(V)", "ﾂｰﾙ(T)", "ﾍﾙﾌﾟ(H)"};
const std::vector<std::string> kGraphMenus = {"ﾌｧｲﾙ(F)",     "編集(E)",       "表示(V)", "ﾍﾟｰｼﾞ(P)",
                                              "表示選択(H)", "ｸﾞﾗﾌｵﾌﾟｼｮﾝ(G)", "ﾍﾙﾌﾟ(H)"};

TEST(MenuBar, AnEmptyStartThenOpenShowsTheBooksMenus) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {}, [&](Driver& driver) {
    ui::ParkPointer();  // out of the way for good: a move over the window would wake the program
    ui::ExpectMenuBarShowsHeldMenus(driver, "empty-start");
    EXPECT_EQ(ui::HeldMenuTitles(driver), kMainMenus);
    ui::OpenThroughDialog(driver, home + "sample.car");
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    ui::ExpectMenuBarShowsHeldMenus(driver, "opened-after-an-empty-start");
    EXPECT_EQ(ui::HeldMenuTitles(driver), kListMenus);
    Switch(driver, "alt+v g", "Tavimor - sample:グラフィックウインドウ");
    ui::ExpectMenuBarShowsHeldMenus(driver, "graph-window-after-an-empty-start");
    EXPECT_EQ(ui::HeldMenuTitles(driver), kGraphMenus);
  });
}

TEST(MenuBar, TheGraphWindowAndBackShowTheirOwnMenus) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ui::ParkPointer();
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    ui::ExpectMenuBarShowsHeldMenus(driver, "list-window");
    Switch(driver, "alt+v g", "Tavimor - sample:グラフィックウインドウ");
    ui::ExpectMenuBarShowsHeldMenus(driver, "graph-window");
    EXPECT_EQ(ui::HeldMenuTitles(driver), kGraphMenus);
    Switch(driver, "alt+v l", "Tavimor - sample:リストウインドウ");
    ui::ExpectMenuBarShowsHeldMenus(driver, "list-window-after-the-graph-window");
    EXPECT_EQ(ui::HeldMenuTitles(driver), kListMenus);
    // The last book closed: the main window's own menus again.
    ui::Keys("alt+f c");
    if (!driver.WaitForOtherWindow(2s).empty()) ui::Keys("alt+n");
    EXPECT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor"; }, 10s));
    ui::ExpectMenuBarShowsHeldMenus(driver, "all-books-closed");
    EXPECT_EQ(ui::HeldMenuTitles(driver), kMainMenus);
  });
}

}  // namespace
