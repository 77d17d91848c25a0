// Where the windows open: the main window where and as large as the user left it, the tool windows and
// dialogs over the main window or where they were, never at the screen's top-left corner where the
// window manager puts a window whose place it overrules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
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
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;
namespace fs = std::filesystem;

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

std::string Text(const ui::ScreenRect& r) {
  return std::to_string(r.width) + "x" + std::to_string(r.height) + " at " + std::to_string(r.x) + "," +
         std::to_string(r.y);
}

bool MainMaximised(Driver& driver) {
  return driver.Query([&driver] { return driver.Main().IsMaximized(); });
}

// Where the window is on the screen as the X server tells it (xdotool counts a managed window's frame
// twice, which the comparisons between starts need not mind, but a pointer does).
ui::ScreenRect OnScreen(const std::string& window) {
  const std::string info = ui::Shell("xwininfo -id " + window);
  const auto value = [&info](const std::string& key) {
    const std::size_t at = info.find(key);
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + key.size());
  };
  return {value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
          value("Height:")};
}

// The edges and title the window manager puts around the window (_NET_FRAME_EXTENTS).
struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

FrameExtents ExtentsOf(const std::string& window) {
  const std::string told = ui::Shell("xprop -id " + window + " _NET_FRAME_EXTENTS");
  FrameExtents e;
  if (const std::size_t at = told.find('='); at != std::string::npos)
    std::sscanf(told.c_str() + at + 1, " %d , %d , %d , %d", &e.left, &e.right, &e.top, &e.bottom);
  return e;
}

// The window's client area is centred over the main window's as far as wx knows the two frames when it
// places the window: it takes a maximised main window's place for its client area's and its size for
// its frame's, and the new window's size for that of its client area, its frame not yet drawn. So the
// centres may lie as far apart as the two frames' titles and edges, read from the window manager
// (both titles: 39 pixels under openbox; 29 and 30 measured at text sizes 1 and 1.5), and no further.
void ExpectCentredOver(const std::string& window, const std::string& main, const std::string& what) {
  const ui::ScreenRect w = OnScreen(window), m = OnScreen(main);
  const FrameExtents we = ExtentsOf(window), me = ExtentsOf(main);
  const int dx = (w.x + w.width / 2) - (m.x + m.width / 2);
  const int dy = (w.y + w.height / 2) - (m.y + m.height / 2);
  const std::string where = what + " at " + Text(w) + " is not centred over the main window at " + Text(m);
  // A pixel each way for the halves' rounding.
  EXPECT_LE(std::abs(dx), we.left + we.right + me.left + me.right + 1) << where;
  EXPECT_LE(std::abs(dy), we.top + me.top + 1) << where;
  EXPECT_GT(we.top, 0) << "the window manager told no title for " << what;
}

// A double click on the title bar, just above the window, which the window manager takes for maximise
// or restore.
void ToggleMaximised(Driver& driver, const std::string& window) {
  const bool bWas = MainMaximised(driver);
  const ui::ScreenRect r = OnScreen(window);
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
    const std::string main = WindowNamed("Tavimor - sample");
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
    EXPECT_EQ(left.width, width) << Text(left);
    EXPECT_EQ(left.height, height) << Text(left);
    ui::Screenshot("main-window-sized-by-the-window-manager");
    return left;
  });
  // Sized by its size grip, the status bar's corner.
  StartStepsAndQuit(second, third, [&](Driver& driver, const std::string& main) {
    const ui::ScreenRect back = MainPlace(main);
    EXPECT_FALSE(MainMaximised(driver));
    EXPECT_EQ(Text(back), Text(PlaceLeft(second))) << "after a move and a size through the window manager";
    const ui::ScreenRect corner = OnScreen(main);
    const int x = corner.x + corner.width - 4, y = corner.y + corner.height - 4;
    ui::Shell("xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) +
              " mousedown 1 sleep 0.3 mousemove --sync " + std::to_string(x + 30) + " " +
              std::to_string(y + 20) + " sleep 0.3 mousemove --sync " + std::to_string(x + 60) + " " +
              std::to_string(y + 40) + " sleep 0.3 mouseup 1");
    const ui::ScreenRect left = MainPlace(main);
    // By the pointer's way, give or take the window's size steps (two pixels at a desktop scale of 2).
    EXPECT_NEAR(left.width, back.width + 60, 4) << "the grip did not size it: " << Text(left);
    EXPECT_NEAR(left.height, back.height + 40, 4) << "the grip did not size it: " << Text(left);
    ui::Screenshot("main-window-sized-by-its-grip");
    return left;
  });
  // Put at the screen's corner, maximised and back, and left maximised.
  StartStepsAndQuit(third, fourth, [&](Driver& driver, const std::string& main) {
    EXPECT_EQ(Text(MainPlace(main)), Text(PlaceLeft(third))) << "after a size by the grip";
    ui::Shell("xdotool windowmove " + main + " 0 0");
    const ui::ScreenRect left = MainPlace(main);
    const ui::ScreenRect corner = OnScreen(main);
    EXPECT_LT(corner.x + corner.y, 40) << Text(corner);
    ToggleMaximised(driver, main);
    ToggleMaximised(driver, main);
    EXPECT_EQ(Text(MainPlace(main)), Text(left)) << "maximised and back in one run";
    ToggleMaximised(driver, main);
    return left;
  });
  // Maximised as it was left, and back where it was before.
  ui::RunProgram(fourth, {fourth + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    const std::string main = WindowNamed("Tavimor - sample");
    EXPECT_TRUE(MainMaximised(driver));
    ToggleMaximised(driver, main);
    EXPECT_EQ(Text(MainPlace(main)), Text(PlaceLeft(fourth)))
        << "restored after a start maximised, at the screen's corner";
  });
}

TEST(WindowPlaces, TotalsWindowsOpenCentredOverTheMainWindowTheFirstTimeInARun) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    const std::string main = WindowNamed("Tavimor - sample");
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
      RestingPlace(w.name, window);
      ui::Screenshot(std::string("place-") + w.name);
      ExpectCentredOver(window, main, w.name);
      ui::Keys("Escape");
      EXPECT_TRUE(ui::WaitFor([&] { return WindowNamed(w.name).empty(); }, 10s)) << w.name << " stayed";
      driver.Settle();
    }
  });
}

TEST(WindowPlaces, TheHomePageLogListStaysWhereItWasWithItsEntryThroughTheHomePageSettings) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    const ui::ScreenRect main = ui::WindowRect(WindowNamed("Tavimor - sample"));
    // The list shows the chosen entry's home-page records: an entry is chosen first.
    const ui::ListState row = ui::LogList(driver, 2);
    ui::Click(row.row.x + ui::ToScreen(60), row.row.y + row.row.height / 2);
    driver.Settle();
    ui::Keys("alt+v w");
    std::string window;
    const ui::ScreenRect opened = RestingPlace("マイウェブログリスト", window);
    ui::Screenshot("place-myweb-log-before");
    ExpectCentredOver(window, WindowNamed("Tavimor - sample"), "マイウェブログリスト");
    // The user moves it off the centre, through the window manager.
    ui::Shell("xdotool windowmove " + window + " " + std::to_string(main.x + 40) + " " +
              std::to_string(main.y + 120));
    const ui::ScreenRect before = RestingPlace("マイウェブログリスト", window);
    ASSERT_GT(std::abs(before.x - opened.x), 20) << "the window manager did not move it";
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE("after the settings, time " + std::to_string(round));
      // The menu is the main window's: it takes the keys again.
      ui::Shell("xdotool windowactivate --sync " + WindowNamed("Tavimor - sample"));
      ui::Keys("alt+t 0 w");
      ASSERT_TRUE(ui::WaitFor([&] { return !WindowNamed("マイウェブ設定").empty(); }, 10s)) << "no settings";
      ui::Keys("Escape");
      ASSERT_TRUE(ui::WaitFor([&] { return WindowNamed("マイウェブ設定").empty(); }, 10s));
      driver.Settle();
      // Nothing clicked: the entry is still chosen, its window still open where the user left it, and the
      // switch's button shows it open.
      EXPECT_EQ(ui::LogList(driver, 2).nSelected, 2) << "the list lost its chosen entry";
      EXPECT_EQ(ui::MainTool(driver, ID_VIEW_MYWEBLOG).pressed, !WindowNamed("マイウェブログリスト").empty())
          << "the button does not show whether the window is open";
      const ui::ScreenRect after = RestingPlace("マイウェブログリスト", window);
      ui::Screenshot("place-myweb-log-after-" + std::to_string(round));
      EXPECT_LE(std::abs(after.x - before.x), 2) << "it is at " << after.x << "," << after.y;
      EXPECT_LE(std::abs(after.y - before.y), 2) << "it is at " << after.x << "," << after.y;
    }
    // Closed by the user, the window takes its button's pressed look with it.
    ui::Shell("xdotool windowactivate --sync " + window);
    ui::Keys("Escape");
    ASSERT_TRUE(ui::WaitFor([&] { return WindowNamed("マイウェブログリスト").empty(); }, 10s));
    driver.Settle();
    EXPECT_FALSE(ui::MainTool(driver, ID_VIEW_MYWEBLOG).pressed);
  });
}

}  // namespace
