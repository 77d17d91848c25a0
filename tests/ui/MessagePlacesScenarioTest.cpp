// Where the message boxes and the print preview stand as the user meets them: each box with its frame
// centred over the frame of the window it speaks for (title bars counted) and transient for it: the
// dialog that raised it, else the main window, also at start before the main window was shown. The print
// preview opens centred over the main window, then where the user left it, inside the screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/CommandIds.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/WindowFrames.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

// The window the window manager keeps this one over (WM_TRANSIENT_FOR), 0 for none.
unsigned long TransientFor(const std::string& window) {
  const std::string told = ui::Shell("xprop -id " + window + " WM_TRANSIENT_FOR");
  const std::size_t at = told.find("# 0x");
  return at == std::string::npos ? 0 : std::strtoul(told.c_str() + at + 2, nullptr, 16);
}

// The box shown now: the program's window named "Tavimor" that is transient for another.
std::string ShownBox() {
  for (const std::string& window : ui::VisibleWindows(getpid()))
    if (ui::WindowName(window) == "Tavimor" && TransientFor(window) != 0) return window;
  return {};
}

// The program's windows as the window manager has them, for messages.
std::string WindowsText() {
  std::string text;
  for (const std::string& window : ui::VisibleWindows(getpid()))
    text += "\n  " + window + " '" + ui::WindowName(window) + "' transient for " +
            std::to_string(TransientFor(window));
  return text;
}

// The box, once it shows and has come to rest: centred over `owner`, transient for it.
void ExpectBoxOver(Driver& driver, const std::string& owner, const std::string& what,
                   const std::string& shot) {
  std::string box;
  ASSERT_TRUE(ui::WaitFor([&] { return !(box = ShownBox()).empty(); }, 10s))
      << "no box for " << what << WindowsText();
  ui::RestingRect(driver, box);
  ui::Screenshot("message-over-" + shot);
  ui::ExpectFrameCentredOver(box, owner, "the box of " + what);
  EXPECT_EQ(TransientFor(box), std::stoul(owner)) << "the box of " << what << " belongs to another window";
}

// A message and the window it speaks for, each reached by keys and clicks.
struct Raised {
  const char* what;
  const char* shot;    ///< the screenshot's name
  const char* opens;   ///< keys that open the dialog the message speaks for; nullptr: the main window
  const char* owner;   ///< that window's title
  const char* raises;  ///< keys that raise the message there; nullptr: the list row's menu, ﾛｸﾞの削除
  const char* told;    ///< the start of the message
};
const Raised kRaised[] = {
    {"a deletion asked in the main window", "main-window", nullptr, "Tavimor - sample", nullptr,
     "選択されたデータを削除してよろしいですか？"},
    {"the refuelling editor's check", "refuelling-editor", "alt+e k", "給油ﾛｸﾞの編集", "Return", "給油量が"},
};

void PressEach(const char* keys) {
  std::istringstream presses(keys);
  for (std::string press; presses >> press;) {
    ui::Keys(press);
    std::this_thread::sleep_for(300ms);
  }
}

TEST(MessagePlaces, EachBoxIsCentredOverTheWindowItSpeaksForAndBelongsToIt) {
  for (const Raised& r : kRaised) {
    SCOPED_TRACE(r.what);
    ui::RunOnSample([&r](Driver& driver) {
      const std::string main = ui::WindowNamed("Tavimor - sample");
      ASSERT_FALSE(main.empty());
      // A main window off the screen's corner and smaller than the screen, so that a box placed over the
      // screen or the corner is told from one over the window.
      ui::Shell("xdotool windowsize " + main + " " + std::to_string(ui::ToScreen(900)) + " " +
                std::to_string(ui::ToScreen(700)));
      ui::Shell("xdotool windowmove " + main + " " + std::to_string(ui::ToScreen(300)) + " " +
                std::to_string(ui::ToScreen(200)));
      ui::RestingRect(driver, main);
      driver.Settle();
      std::string owner = main;
      if (r.opens != nullptr) {
        ui::Shell("xdotool windowactivate --sync " + main);
        PressEach(r.opens);
        ui::RestingPlace(driver, r.owner, owner);
        ASSERT_FALSE(owner.empty());
        driver.Settle();
      }
      if (r.raises != nullptr) {
        PressEach(r.raises);
      } else {
        const ui::ListState row = ui::LogList(driver, 2);
        ASSERT_FALSE(row.row.Empty());
        ui::Shell("xdotool mousemove --sync " + std::to_string(row.row.x + ui::ToScreen(60)) + " " +
                  std::to_string(row.row.y + row.row.height / 2) + " click 3");
        std::this_thread::sleep_for(500ms);
        ui::Keys("d");  // ﾛｸﾞの削除
      }
      ASSERT_TRUE(ui::WaitFor([&] { return ui::MessageText(driver).rfind(r.told, 0) == 0; }, 10s))
          << "the box told: " << ui::MessageText(driver);
      ExpectBoxOver(driver, owner, r.what, r.shot);
      ui::Keys("Escape");
      EXPECT_TRUE(ui::WaitFor([] { return ShownBox().empty(); }, 10s)) << "the box stayed";
    });
  }
}

TEST(MessagePlaces, ATruncatedBookNamedAtStartIsToldOverTheMainWindowShownFirst) {
  const std::string home = ui::MakeRunHome();
  {  // The sample's first half: it ends in the middle of its entries.
    std::ifstream sample(home + "sample.car", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(sample)), std::istreambuf_iterator<char>());
    std::ofstream(home + "cut.car", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  ui::RunProgramFromStart(home, {home + "cut.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return !ui::MessageText(driver).empty(); }, 20s)) << "nothing told";
    EXPECT_NE(ui::MessageText(driver).find("は壊れているか途中で切れているため開けませんでした"),
              std::string::npos)
        << ui::MessageText(driver);
    std::string box;
    ASSERT_TRUE(ui::WaitFor([&] { return !(box = ShownBox()).empty(); }, 10s)) << "no box" << WindowsText();
    std::vector<std::string> others = ui::VisibleWindows(getpid());
    std::erase(others, box);
    ASSERT_EQ(others.size(), 1u) << "the main window is not shown under the box";
    ui::RestingRect(driver, others.front());
    ExpectBoxOver(driver, others.front(), "a truncated book at start", "main-window-at-start");
    ui::Keys("Return");
    EXPECT_TRUE(ui::WaitFor([] { return ShownBox().empty(); }, 10s)) << "the box stayed";
  });
}

// The graph window's print preview, opened from the keyboard (ﾌｧｲﾙ > 印刷ﾌﾟﾚﾋﾞｭｰ), at rest.
std::string OpenPreview(Driver& driver) {
  ui::Keys("alt+f");
  std::this_thread::sleep_for(500ms);
  ui::Keys("v");
  std::string preview;
  ui::RestingPlace(driver, "印刷ﾌﾟﾚﾋﾞｭｰ", preview);
  return preview;
}

void ClosePreview(Driver& driver, const std::string& preview) {
  ui::Shell("xdotool windowactivate --sync " + preview);
  ui::Keys("Escape");
  EXPECT_TRUE(ui::WaitFor([] { return ui::WindowNamed("印刷ﾌﾟﾚﾋﾞｭｰ").empty(); }, 10s))
      << "the preview stayed";
  driver.Settle();
}

TEST(MessagePlaces, ThePreviewOpensOverTheMainWindowThenWhereTheUserLeftItInsideTheScreen) {
  ui::RunOnSample(
      [](Driver& driver) {
        const std::string main = ui::WindowNamed("Tavimor - sample");
        ASSERT_FALSE(main.empty());
        const ui::ScreenRect area = ui::WorkArea();
        ui::Shell("xdotool windowsize " + main + " " + std::to_string(area.width * 3 / 4) + " " +
                  std::to_string(area.height * 9 / 10));
        ui::Shell("xdotool windowmove " + main + " " + std::to_string(area.width / 4 - ui::ToScreen(20)) +
                  " " + std::to_string(area.y + ui::ToScreen(10)));
        ui::RestingRect(driver, main);
        ui::Keys("alt+v g");  // 表示 > グラフ
        ASSERT_TRUE(ui::WaitFor(
            [&] { return driver.MainTitle() == "Tavimor - sample:グラフィックウインドウ"; }, 10s));
        driver.Settle();

        // First: over the main window.
        std::string preview = OpenPreview(driver);
        ASSERT_FALSE(preview.empty()) << "no print preview";
        ui::Screenshot("preview-first");
        ui::ExpectFrameCentredOver(preview, main, "the print preview");
        const ui::ScreenRect first = ui::FrameOnScreen(preview);

        // Moved by the user and closed: it opens there again.
        const int movedX = area.x + ui::ToScreen(40), movedY = area.y;
        ui::Shell("xdotool windowmove " + preview + " " + std::to_string(movedX) + " " +
                  std::to_string(movedY));
        const ui::ScreenRect moved = ui::RestingRect(driver, preview);
        ASSERT_NE(ui::Text(moved), ui::Text(first)) << "the preview was not moved";
        ClosePreview(driver, preview);
        preview = OpenPreview(driver);
        ASSERT_FALSE(preview.empty()) << "no print preview the second time";
        ui::Screenshot("preview-where-left");
        const ui::ScreenRect again = ui::FrameOnScreen(preview);
        EXPECT_LE(std::abs(again.x - moved.x), 2) << ui::Text(again) << " left at " << ui::Text(moved);
        EXPECT_LE(std::abs(again.y - moved.y), 2) << ui::Text(again) << " left at " << ui::Text(moved);

        // Left half past the screen's right edge: it opens whole inside the screen.
        ui::Shell("xdotool windowmove " + preview + " " +
                  std::to_string(area.x + area.width - again.width / 2) + " " + std::to_string(movedY));
        ui::RestingRect(driver, preview);
        ClosePreview(driver, preview);
        preview = OpenPreview(driver);
        ASSERT_FALSE(preview.empty()) << "no print preview the third time";
        ui::Screenshot("preview-inside-screen");
        const ui::ScreenRect inside = ui::FrameOnScreen(preview);
        EXPECT_GE(inside.x, area.x) << ui::Text(inside);
        // Within 2 screen pixels, as a centred frame: at scale 2 wx counts the frame in whole window pixels.
        EXPECT_LE(inside.x + inside.width, area.x + area.width + 2)
            << ui::Text(inside) << " past " << ui::Text(area);
        EXPECT_LE(std::abs(inside.y - moved.y), 2) << ui::Text(inside) << " left at y " << moved.y;
        ClosePreview(driver, preview);
      },
      150s);
}

}  // namespace
