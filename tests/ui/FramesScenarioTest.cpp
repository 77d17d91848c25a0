// The main window as a user meets it: where it opens, what its title names, which toolbar buttons take a
// click, and what the screen shows after a dialog closes or the status texts change.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "shell/CommandIds.h"
#include "shell/gui/CMainFrame.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

// Waits for the main window's title and checks it; returns the title last seen.
std::string ExpectTitle(Driver& driver, const std::string& expected) {
  std::string title;
  ui::WaitFor([&] { return (title = driver.MainTitle()) == expected; }, 10s);
  EXPECT_EQ(title, expected);
  return title;
}

// Everything under a dialog is drawn again once it closes: the document area before it opened and after
// it closed are the same pixels.
void ExpectDialogLeavesNoTrace(Driver& driver, int nCommand, const char* what) {
  ui::ParkPointer();
  driver.Settle();
  const ui::ScreenRect area = ui::DocumentArea(driver);
  const ui::Pixels before = ui::Grab(area);
  const ui::ToolState tool = ui::MainTool(driver, nCommand);
  ui::Click(tool.rect.x + tool.rect.width / 2, tool.rect.y + tool.rect.height / 2);
  const std::string dialog = driver.WaitForOtherWindow();
  ASSERT_FALSE(dialog.empty()) << what << ": the button did nothing";
  ui::Screenshot(std::string("dialog-") + what);
  ui::Keys("Escape");
  ASSERT_TRUE(driver.WaitForNoOtherWindow()) << what << ": the dialog stayed";
  ui::ParkPointer();
  driver.Settle();
  std::this_thread::sleep_for(300ms);
  const ui::Pixels after = ui::Grab(area);
  EXPECT_LE(ui::CountDifferent(before, after), 20) << what << ": the closed dialog left pixels behind";
  ui::Screenshot(std::string("after-") + what);
}

TEST(Frames, AnEmptyStartThenOpenGivesLiveButtonsAndTheBooksTitle) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {}, [&](Driver& driver) {
    ExpectTitle(driver, "Tavimor");
    EXPECT_FALSE(ui::MainTool(driver, ID_LOG_NEW_KYUUYU_BUTTON).enabled) << "no book, nothing to add to";
    ui::OpenThroughDialog(driver, home + "sample.car");
    ExpectTitle(driver, "Tavimor - sample");
    driver.Settle();
    for (int nCommand : {ID_FILE_SAVE, ID_LOG_NEW_SOUKOU_BUTTON, ID_LOG_NEW_KYUUYU_BUTTON, ID_LOG_NEW_TEIKI,
                         ID_LOG_RECALC, ID_SCROLL_BOTTOM})
      EXPECT_TRUE(ui::MainTool(driver, nCommand).enabled) << "button " << nCommand << " stays grey";
    // The buttons do what they show: each opens its dialog, which leaves nothing behind when it closes.
    ExpectDialogLeavesNoTrace(driver, ID_LOG_NEW_KYUUYU_BUTTON, "refuelling");
    ExpectDialogLeavesNoTrace(driver, ID_LOG_NEW_SOUKOU_BUTTON, "driving");
    ui::ExpectPanesDrawnAfresh(driver, "the opened book");

    // Deleting the oldest entry through the list's pop-up menu (from the keyboard: a right click opens
    // it twice) changes the count, the dates and the totals: each pane then shows its new text only.
    const std::string countBefore = ui::ActivePanes(driver).back().text;
    const ui::ScreenRect list = ui::LogListRect(driver);
    ui::Click(list.x + ui::ToScreen(60), list.y + ui::ToScreen(40));
    ui::Keys("Menu");
    std::this_thread::sleep_for(500ms);
    ui::Keys("d");
    ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "no question before deleting";
    ui::Screenshot("delete-question");
    ui::Keys("Return");
    ASSERT_TRUE(driver.WaitForNoOtherWindow());
    driver.Settle();
    EXPECT_NE(ui::ActivePanes(driver).back().text, countBefore) << "no entry was deleted";
    ui::ExpectPanesDrawnAfresh(driver, "after deleting an entry");
    ui::Screenshot("after-delete");
  });
}

TEST(Frames, ANewBookIsNamedWhileItsFileIsAskedFor) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {}, [&](Driver& driver) {
    ExpectTitle(driver, "Tavimor");
    ui::Keys("ctrl+n");
    ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "no welcome message";
    ui::Screenshot("new-book-message");
    ui::Keys("Return");
    // The message closes and the file dialog opens: wait for the dialog to be the one shown.
    ASSERT_TRUE(ui::WaitFor([&] { return ui::WindowName(driver.OtherWindow()) == "名前を付けて保存"; }, 10s))
        << "no file dialog";
    EXPECT_EQ(ui::ActiveChildTitle(driver), "Car1") << "GTK shows a window without a name as \"MDI child\"";
    EXPECT_EQ(driver.MainTitle(), "Tavimor - Car1");
    ui::Screenshot("new-book-save-as");
    std::this_thread::sleep_for(500ms);  // the dialog takes the keys once it has the focus
    ui::Type("newcar");
    std::this_thread::sleep_for(300ms);
    ui::Keys("Return");
    ASSERT_TRUE(ui::WaitFor([&] { return ui::WindowName(driver.OtherWindow()) != "名前を付けて保存"; }, 10s));
    ExpectTitle(driver, "Tavimor - newcar");
    driver.Settle();
    EXPECT_TRUE(ui::MainTool(driver, ID_FILE_SAVE).enabled);
  });
}

TEST(Frames, TheTitleFollowsTheActiveBookAndWindow) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ExpectTitle(driver, "Tavimor - sample");
    EXPECT_EQ(ui::RunSecondStart(home, {home + "other.car"}), 0);
    ExpectTitle(driver, "Tavimor - other");
    // The first tab is the sample's list window.
    const ui::ScreenRect area = ui::DocumentArea(driver);
    ui::Click(area.x + ui::ToScreen(25), area.y + ui::ToScreen(12));
    ExpectTitle(driver, "Tavimor - sample");
    EXPECT_EQ(ui::ActiveChildTitle(driver), "sample");
    ui::Screenshot("two-books");

    ui::Keys("alt+v g");
    ExpectTitle(driver, "Tavimor - sample:グラフィックウインドウ");
    driver.Settle();
    EXPECT_TRUE(ui::MainTool(driver, ID_FILE_PRINT).enabled) << "the graph window prints";
    ui::ExpectPanesDrawnAfresh(driver, "the graph window");
    ui::Screenshot("graph-window");
    ui::Keys("alt+v l");
    ExpectTitle(driver, "Tavimor - sample:リストウインドウ");
    ui::ExpectPanesDrawnAfresh(driver, "the list window after the graph window");
    ui::Screenshot("list-after-graph");

    // ファイル > 閉じる closes the book in front, and the title then names the one left.
    ui::Keys("alt+f c");
    if (!driver.WaitForOtherWindow(2s).empty()) ui::Keys("alt+n");  // the switched tabs need no saving
    ExpectTitle(driver, "Tavimor - other");
    EXPECT_EQ(ui::ActiveChildTitle(driver), "other");
  });
}

// Where the X server shows a window's inside (xdotool's geometry counts the frame's offset twice).
ui::ScreenRect InsideOf(const std::string& window) {
  ui::ScreenRect rect;
  std::istringstream lines(ui::Shell("xwininfo -id " + window + " 2>/dev/null"));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const int value = std::atoi(line.c_str() + colon + 1);
    if (line.find("Absolute upper-left X:") != std::string::npos) rect.x = value;
    if (line.find("Absolute upper-left Y:") != std::string::npos) rect.y = value;
    if (line.find("  Width:") == 0) rect.width = value;
    if (line.find("  Height:") == 0) rect.height = value;
  }
  return rect;
}

// A start in the normal state puts the window back where it was left at its size: the stored rectangle
// is the outer frame (in window pixels), so the inside lies within it, short only by the window manager's
// border and title (in the screen's pixels, whatever the desktop's scale).
TEST(Frames, ANormalStartPutsTheWindowWhereItWasLeft) {
  const std::string home = ui::MakeRunHome();
  std::filesystem::create_directories(home + "config/tavimor");
  std::ofstream(home + "config/tavimor/tavimor.conf")
      << "[Settings]\nleft=100\ntop=80\nright=900\nbottom=660\nshowCmd=1\n";
  ui::RunProgram(home, {}, [&](Driver& driver) {
    ExpectTitle(driver, "Tavimor");
    // The frame's border of one screen pixel is less than a window pixel at a desktop scale of 2, which
    // wx counts as none: there the inside may reach a screen pixel further right and down.
    const int left = ui::ToScreen(100), top = ui::ToScreen(80),
              right = ui::ToScreen(900) + ui::ToScreen(1) - 1,
              bottom = ui::ToScreen(660) + ui::ToScreen(1) - 1;
    ui::ScreenRect shown;
    const auto inPlace = [&] {
      return shown.x >= left && shown.x < left + 20 && shown.y >= top && shown.y < top + 40 &&
             shown.x + shown.width <= right && shown.x + shown.width > right - 20 &&
             shown.y + shown.height <= bottom && shown.y + shown.height > bottom - 40;
    };
    ui::WaitFor(
        [&] {
          for (const std::string& window : ui::VisibleWindows(getpid()))
            if (ui::WindowName(window) == "Tavimor") shown = InsideOf(window);
          return inPlace();
        },
        5s);
    ui::Screenshot("normal-start");
    EXPECT_TRUE(inPlace()) << "the window's inside is at " << shown.x << "," << shown.y << " " << shown.width
                           << "x" << shown.height << ", not within " << left << "," << top << " "
                           << right - left << "x" << bottom - top;
    EXPECT_FALSE(driver.Query([&driver] { return driver.Main().IsMaximized(); }));
  });
}

// A narrow window cuts the texts that can be cut: the money and page panes stay whole and inside the
// window, and the car's description keeps some room, in the list window and in the graph window; a window
// wide enough for the sample's texts (bAllWhole) cuts none, the car's description included.
void ExpectStatusPanesFit(int nWidth, bool bAllWhole = false) {
  const std::string home = ui::MakeRunHome();
  std::filesystem::create_directories(home + "config/tavimor");
  std::ofstream(home + "config/tavimor/tavimor.conf")
      << "[Settings]\nleft=20\ntop=20\nright=" << 20 + nWidth << "\nbottom=740\nshowCmd=1\n";
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ExpectTitle(driver, "Tavimor - sample");
    for (const char* keys : {"", "alt+v g"}) {
      if (*keys != '\0') {
        ui::Keys(keys);
        ExpectTitle(driver, "Tavimor - sample:グラフィックウインドウ");
      }
      driver.Settle();
      std::this_thread::sleep_for(300ms);
      const ui::ScreenRect client = ui::MainClientArea(driver);
      const std::vector<ui::PaneState> panes = ui::ActivePanes(driver);
      ASSERT_EQ(panes.size(), 6u);
      ui::Screenshot("narrow-status-" + std::to_string(nWidth) + (*keys ? "-graph" : "-list"));
      for (const std::size_t i : {std::size_t{3}, std::size_t{5}}) {
        EXPECT_LE(panes[i].rect.x + panes[i].rect.width, client.x + client.width)
            << "\"" << panes[i].text << "\" lies past the window's edge";
        EXPECT_LE(panes[i].textWidth, panes[i].rect.width) << "\"" << panes[i].text << "\" is cut";
      }
      EXPECT_GE(panes[0].rect.width, std::min(panes[0].textWidth, ui::ToScreen(120)))
          << "the car's description \"" << panes[0].text << "\" has " << panes[0].rect.width << " screen px";
      if (bAllWhole) {
        for (const ui::PaneState& pane : panes)
          EXPECT_LE(pane.textWidth, pane.rect.width)
              << "\"" << pane.text << "\" is cut at " << nWidth << " px";
      }
    }
  });
}

TEST(Frames, At1200PxNoStatusPaneIsCut) { ExpectStatusPanesFit(1200, true); }

TEST(Frames, At1024PxTheMoneyAndPagePanesStayWholeAndTheCarInSight) { ExpectStatusPanesFit(1024); }

TEST(Frames, At800PxTheMoneyAndPagePanesStayWholeAndTheCarInSight) { ExpectStatusPanesFit(800); }

}  // namespace
