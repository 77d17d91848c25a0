// Where the tool windows and dialogs open: over the main window, or where they were, never at the
// screen's top-left corner where the window manager puts a window whose place it overrules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

// The program's visible window of this name, "" when there is none.
std::string WindowNamed(const std::string& name) {
  for (const std::string& window : ui::VisibleWindows(getpid()))
    if (ui::WindowName(window) == name) return window;
  return {};
}

// Waits for a window of this name, and for it to come to rest; returns its place ("" window: none came).
ui::ScreenRect RestingPlace(const std::string& name, std::string& window) {
  EXPECT_TRUE(ui::WaitFor([&] { return !(window = WindowNamed(name)).empty(); }, 10s))
      << name << " did not open";
  ui::ScreenRect rect = ui::WindowRect(window);
  // The window manager's move and the program's own come within a few tenths of a second of the map.
  for (int still = 0, tries = 0; still < 3 && tries < 40; ++tries) {
    std::this_thread::sleep_for(100ms);
    const ui::ScreenRect now = ui::WindowRect(window);
    still = now.x == rect.x && now.y == rect.y ? still + 1 : 0;
    rect = now;
  }
  return rect;
}

void ExpectCentredOver(const ui::ScreenRect& window, const ui::ScreenRect& main, const std::string& what) {
  const int dx = (window.x + window.width / 2) - (main.x + main.width / 2);
  const int dy = (window.y + window.height / 2) - (main.y + main.height / 2);
  // The window manager's frame and title lie outside the rectangles compared.
  EXPECT_LE(std::abs(dx), 30) << what << " at " << window.x << "," << window.y
                              << " is not centred over the main "
                              << "window at " << main.x << "," << main.y << " " << main.width << "x"
                              << main.height;
  EXPECT_LE(std::abs(dy), 30) << what << " at " << window.x << "," << window.y
                              << " is not centred over the main "
                              << "window at " << main.x << "," << main.y << " " << main.width << "x"
                              << main.height;
}

TEST(WindowPlaces, TotalsWindowsOpenCentredOverTheMainWindowTheFirstTimeInARun) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    const ui::ScreenRect main = ui::WindowRect(WindowNamed("Tavimor - sample"));
    const struct {
      const char* keys;
      const char* name;
    } windows[] = {
        {"alt+t m", "マネー集計リスト"},
        {"alt+t s", "走行集計リスト"},
        {"alt+t n", "燃費集計リスト"},
    };
    for (const auto& w : windows) {
      ui::Keys(w.keys);
      std::string window;
      const ui::ScreenRect place = RestingPlace(w.name, window);
      ui::Screenshot(std::string("place-") + w.name);
      ExpectCentredOver(place, main, w.name);
      ui::Keys("Escape");
      EXPECT_TRUE(ui::WaitFor([&] { return WindowNamed(w.name).empty(); }, 10s)) << w.name << " stayed";
      driver.Settle();
    }
  });
}

TEST(WindowPlaces, TheHomePageLogListComesBackWhereItWasAfterTheHomePageSettings) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    const ui::ScreenRect main = ui::WindowRect(WindowNamed("Tavimor - sample"));
    // The list shows the chosen entry's home-page records: an entry is chosen first.
    const ui::ListState row = ui::LogList(driver, 2);
    ui::Click(row.row.x + 60, row.row.y + row.row.height / 2);
    driver.Settle();
    ui::Keys("alt+v w");
    std::string window;
    const ui::ScreenRect before = RestingPlace("マイウェブログリスト", window);
    ui::Screenshot("place-myweb-log-before");
    ExpectCentredOver(before, main, "マイウェブログリスト");
    for (int round = 1; round <= 3; ++round) {
      SCOPED_TRACE("after the settings, time " + std::to_string(round));
      // The menu is the main window's: it takes the keys again.
      ui::Shell("xdotool windowactivate --sync " + WindowNamed("Tavimor - sample"));
      ui::Keys("alt+t 0 w");
      ASSERT_TRUE(ui::WaitFor([&] { return !WindowNamed("マイウェブ設定").empty(); }, 10s)) << "no settings";
      ui::Keys("Escape");
      ASSERT_TRUE(ui::WaitFor([&] { return WindowNamed("マイウェブ設定").empty(); }, 10s));
      // The list is filled again and its windows made again for the entry chosen.
      driver.Settle();
      ui::Click(row.row.x + 60, row.row.y + row.row.height / 2);
      const ui::ScreenRect after = RestingPlace("マイウェブログリスト", window);
      ui::Screenshot("place-myweb-log-after-" + std::to_string(round));
      EXPECT_LE(std::abs(after.x - before.x), 2) << "it came back at " << after.x << "," << after.y;
      EXPECT_LE(std::abs(after.y - before.y), 2) << "it came back at " << after.x << "," << after.y;
    }
  });
}

}  // namespace
