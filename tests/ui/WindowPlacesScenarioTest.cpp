// Where the windows open: the main window where and as large as the user left it, the tool windows and
// dialogs over the main window or where they were, never at the screen's top-left corner where the
// window manager puts a window whose place it overrules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "shell/CommandIds.h"
#include "shell/gui/CMainFrame.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/WindowFrames.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;
namespace fs = std::filesystem;

// The main window's client area as the window manager shows it, once it has come to rest.
ui::ScreenRect MainPlace(const std::string& window) {
  ui::ScreenRect rect = ui::WindowRect(window);
  for (int still = 0, tries = 0; still < 3 && tries < 40; ++tries) {
    std::this_thread::sleep_for(100ms);
    const ui::ScreenRect now = ui::WindowRect(window);
    still = now.x == rect.x && now.y == rect.y && now.width == rect.width && now.height == rect.height
                ? still + 1
                : 0;
    rect = now;
  }
  return rect;
}

bool MainMaximised(Driver& driver) {
  return driver.Query([&driver] { return driver.Main().IsMaximized(); });
}

// A double click on the title bar, just above the window, which the window manager takes for maximise
// or restore.
void ToggleMaximised(Driver& driver, const std::string& window) {
  const bool bWas = MainMaximised(driver);
  const ui::ScreenRect r = ui::ClientOnScreen(window);
  ui::DoubleClick(r.x + r.width / 2, r.y - 8);
  EXPECT_TRUE(ui::WaitFor([&] { return MainMaximised(driver) != bWas; }, 10s))
      << "the window manager did not " << (bWas ? "restore" : "maximise") << " the window";
  driver.Settle();
}

// The place one start left for the next to compare with (the steps run in the program's process).
const char kPlaceFile[] = "place-left.txt";

void KeepPlace(const std::string& home, const ui::ScreenRect& r) {
  std::ofstream(home + kPlaceFile) << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height;
}

ui::ScreenRect PlaceLeft(const std::string& home) {
  ui::ScreenRect r;
  std::ifstream(home + kPlaceFile) >> r.x >> r.y >> r.width >> r.height;
  return r;
}

// One start of the program with the settings the former start left (none for the first): the steps
// end it through ファイル > 終了, and the settings it leaves and the place the steps return go to the
// next start's folder.
void StartStepsAndQuit(const std::string& home, const std::string& next,
                       const std::function<ui::ScreenRect(Driver&, const std::string& main)>& steps) {
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    const std::string main = ui::WindowNamed("Tavimor - sample");
    KeepPlace(next, steps(driver, main));
    ui::Shell("xdotool windowactivate --sync " + main);
    driver.AllowEnd();
    ui::Keys("alt+f x");  // ファイル > 終了
    ASSERT_TRUE(driver.WaitForEnd()) << "the program did not end";
    fs::copy(home + "config", next + "config",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  });
}

TEST(WindowPlaces, TheMainWindowComesBackAsTheUserLeftItHoweverItWasMovedOrSized) {
  const std::string first = ui::MakeRunHome(), second = ui::MakeRunHome(), third = ui::MakeRunHome(),
                    fourth = ui::MakeRunHome();
  // Restored from the first start's maximised window, then moved and sized through the window manager,
  // as its frame's edges and title do (xdotool's requests go to the window manager for a managed
  // window).
  StartStepsAndQuit(first, second, [&](Driver& driver, const std::string& main) {
    EXPECT_TRUE(MainMaximised(driver));
    ToggleMaximised(driver, main);
    // 900 x 700 window pixels, whatever the desktop's scale.
    const int width = ui::ToScreen(900), height = ui::ToScreen(700);
    ui::Shell("xdotool windowmove " + main + " " + std::to_string(ui::ToScreen(100)) + " " +
              std::to_string(ui::ToScreen(100)));
    ui::Shell("xdotool windowsize " + main + " " + std::to_string(width) + " " + std::to_string(height));
    const ui::ScreenRect left = MainPlace(main);
    EXPECT_EQ(left.width, width) << ui::Text(left);
    EXPECT_EQ(left.height, height) << ui::Text(left);
    ui::Screenshot("main-window-sized-by-the-window-manager");
    return left;
  });
  // Sized by its size grip, the status bar's corner.
  StartStepsAndQuit(second, third, [&](Driver& driver, const std::string& main) {
    const ui::ScreenRect back = MainPlace(main);
    EXPECT_FALSE(MainMaximised(driver));
    EXPECT_EQ(ui::Text(back), ui::Text(PlaceLeft(second)))
        << "after a move and a size through the window manager";
    const ui::ScreenRect corner = ui::ClientOnScreen(main);
    const int x = corner.x + corner.width - 4, y = corner.y + corner.height - 4;
    ui::Shell("xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) +
              " mousedown 1 sleep 0.3 mousemove --sync " + std::to_string(x + 30) + " " +
              std::to_string(y + 20) + " sleep 0.3 mousemove --sync " + std::to_string(x + 60) + " " +
              std::to_string(y + 40) + " sleep 0.3 mouseup 1");
    const ui::ScreenRect left = MainPlace(main);
    // By the pointer's way, give or take the window's size steps (two pixels at a desktop scale of 2).
    EXPECT_NEAR(left.width, back.width + 60, 4) << "the grip did not size it: " << ui::Text(left);
    EXPECT_NEAR(left.height, back.height + 40, 4) << "the grip did not size it: " << ui::Text(left);
    ui::Screenshot("main-window-sized-by-its-grip");
    return left;
  });
  // Put at the screen's corner, maximised and back, and left maximised.
  StartStepsAndQuit(third, fourth, [&](Driver& driver, const std::string& main) {
    EXPECT_EQ(ui::Text(MainPlace(main)), ui::Text(PlaceLeft(third))) << "after a size by the grip";
    ui::Shell("xdotool windowmove " + main + " 0 0");
    const ui::ScreenRect left = MainPlace(main);
    const ui::ScreenRect corner = ui::ClientOnScreen(main);
    EXPECT_LT(corner.x + corner.y, 40) << ui::Text(corner);
    ToggleMaximised(driver, main);
    ToggleMaximised(driver, main);
    EXPECT_EQ(ui::Text(MainPlace(main)), ui::Text(left)) << "maximised and back in one run";
    ToggleMaximised(driver, main);
    return left;
  });
  // Maximised as it was left, and back where it was before.
  ui::RunProgram(fourth, {fourth + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    const std::string main = ui::WindowNamed("Tavimor - sample");
    EXPECT_TRUE(MainMaximised(driver));
    ToggleMaximised(driver, main);
    EXPECT_EQ(ui::Text(MainPlace(main)), ui::Text(PlaceLeft(fourth)))
        << "restored after a start maximised, at the screen's corner";
  });
}

TEST(WindowPlaces, TotalsWindowsOpenCentredOverTheMainWindowTheFirstTimeInARun) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    const std::string main = ui::WindowNamed("Tavimor - sample");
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
      ui::RestingPlace(driver, w.name, window);
      ui::Screenshot(std::string("place-") + w.name);
      ui::ExpectFrameCentredOver(window, main, w.name);
      ui::Keys("Escape");
      EXPECT_TRUE(ui::WaitFor([&] { return ui::WindowNamed(w.name).empty(); }, 10s)) << w.name << " stayed";
      driver.Settle();
    }
  });
}

TEST(WindowPlaces, TheHomePageLogListStaysWhereItWasWithItsEntryThroughTheHomePageSettings) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    const ui::ScreenRect main = ui::WindowRect(ui::WindowNamed("Tavimor - sample"));
    // The list shows the chosen entry's home-page records: an entry is chosen first.
    const ui::ListState row = ui::LogList(driver, 2);
    ui::Click(row.row.x + ui::ToScreen(60), row.row.y + row.row.height / 2);
    driver.Settle();
    ui::Keys("alt+v w");
    std::string window;
    const ui::ScreenRect opened = ui::RestingPlace(driver, "マイウェブログリスト", window);
    ui::Screenshot("place-myweb-log-before");
    ui::ExpectFrameCentredOver(window, ui::WindowNamed("Tavimor - sample"), "マイウェブログリスト");
    // The user moves it off the centre, through the window manager.
    ui::Shell("xdotool windowmove " + window + " " + std::to_string(main.x + 40) + " " +
              std::to_string(main.y + 120));
    const ui::ScreenRect before = ui::RestingPlace(driver, "マイウェブログリスト", window);
    ASSERT_GT(std::abs(before.x - opened.x), 20) << "the window manager did not move it";
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE("after the settings, time " + std::to_string(round));
      // The menu is the main window's: it takes the keys again.
      ui::Shell("xdotool windowactivate --sync " + ui::WindowNamed("Tavimor - sample"));
      ui::Keys("alt+t 0 w");
      ASSERT_TRUE(ui::WaitFor([&] { return !ui::WindowNamed("マイウェブ設定").empty(); }, 10s))
          << "no settings";
      ui::Keys("Escape");
      ASSERT_TRUE(ui::WaitFor([&] { return ui::WindowNamed("マイウェブ設定").empty(); }, 10s));
      driver.Settle();
      // Nothing clicked: the entry is still chosen, its window still open where the user left it, and the
      // switch's button shows it open.
      EXPECT_EQ(ui::LogList(driver, 2).nSelected, 2) << "the list lost its chosen entry";
      EXPECT_EQ(ui::MainTool(driver, ID_VIEW_MYWEBLOG).pressed,
                !ui::WindowNamed("マイウェブログリスト").empty())
          << "the button does not show whether the window is open";
      const ui::ScreenRect after = ui::RestingPlace(driver, "マイウェブログリスト", window);
      ui::Screenshot("place-myweb-log-after-" + std::to_string(round));
      EXPECT_LE(std::abs(after.x - before.x), 2) << "it is at " << after.x << "," << after.y;
      EXPECT_LE(std::abs(after.y - before.y), 2) << "it is at " << after.x << "," << after.y;
    }
    // Closed by the user, the window takes its button's pressed look with it.
    ui::Shell("xdotool windowactivate --sync " + window);
    ui::Keys("Escape");
    ASSERT_TRUE(ui::WaitFor([&] { return ui::WindowNamed("マイウェブログリスト").empty(); }, 10s));
    driver.Settle();
    EXPECT_FALSE(ui::MainTool(driver, ID_VIEW_MYWEBLOG).pressed);
  });
}

}  // namespace
