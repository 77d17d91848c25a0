// Where the dialogs stand as the user meets them: each editor and tool window with its frame centred over
// the main window's, title bars counted, whether the main window is maximised or not; the editor a book's
// check opens at start over the main window, shown first; and a dialog that keeps its place and size
// between the press on OK and the release, where a step the press runs shows a part of it.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/button.h>
#include <wx/docview.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "document/CTavimorDoc.h"
#include "records/CKyuuyu.h"
#include "shell/CommandIds.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/TavimorDocument.h"
#include "ui/DateFieldTools.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/WindowFrames.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

struct Opened {
  const char* what;
  const char* shot;  ///< the screenshot's name
  const char* keys;  ///< menu keys, or
  int nTool;         ///< a main-toolbar button
};

// The editors and the tool windows, each opened over the main window with no place of its own kept.
const Opened kWindows[] = {
    {"給油 editor", "refuelling", "alt+e k", 0},
    {"走行 editor", "driving", "alt+e s", 0},
    {"整備 wizard", "maintenance", "alt+e e", 0},
    {"money totals", "money-totals", "alt+t m", 0},
    {"driving totals", "driving-totals", "alt+t s", 0},
    {"fuel-economy totals", "fuel-totals", "alt+t n", 0},
    {"money lines window", "money-lines", nullptr, ID_VIEW_MONEYLOG},
    {"home-page records window", "myweb-log", nullptr, ID_VIEW_MYWEBLOG},
    {"car's basic data", "car-basic", "alt+t c b", 0},
    {"basic options", "option-basic", "alt+t 0 i", 0},
};

void Open(Driver& driver, const Opened& window) {
  if (window.nTool != 0) {
    const ui::ToolState tool = ui::MainTool(driver, window.nTool);
    ui::Click(tool.rect.x + tool.rect.width / 2, tool.rect.y + tool.rect.height / 2);
    return;
  }
  std::istringstream presses(window.keys);
  for (std::string press; presses >> press;) {
    ui::Keys(press);
    std::this_thread::sleep_for(300ms);
  }
}

bool MainMaximised(Driver& driver) {
  return driver.Query([&driver] { return driver.Main().IsMaximized(); });
}

// The program's visible windows other than this one.
std::vector<std::string> OthersThan(const std::string& window) {
  std::vector<std::string> others = ui::VisibleWindows(getpid());
  std::erase(others, window);
  return others;
}

// Each window opened over the main window in one state, in a run of its own: the tool windows keep the
// place of their first opening in the book.
void ExpectEachCentred(bool bMaximised) {
  ui::RunOnSample(
      [bMaximised](Driver& driver) {
        const std::string main = ui::WindowNamed("Tavimor - sample");
        ASSERT_FALSE(main.empty());
        if (MainMaximised(driver) != bMaximised) {
          const ui::ScreenRect r = ui::ClientOnScreen(main);
          ui::DoubleClick(r.x + r.width / 2, r.y - ui::TitleHeight(main) / 2);  // on the title bar
          ASSERT_TRUE(ui::WaitFor([&] { return MainMaximised(driver) == bMaximised; }, 10s));
          // Off the screen's corner and large enough for every window to be centred on the screen.
          ui::Shell("xdotool windowmove " + main + " " + std::to_string(ui::ToScreen(60)) + " " +
                    std::to_string(ui::ToScreen(30)));
          ui::Shell("xdotool windowsize " + main + " " + std::to_string(ui::ToScreen(1100)) + " " +
                    std::to_string(ui::ToScreen(940)));
          ui::RestingRect(driver, main);
          driver.Settle();
        }
        // The entry windows show the chosen entry's lines.
        const ui::ListState row = ui::LogList(driver, 2);
        ui::Click(row.row.x + ui::ToScreen(60), row.row.y + row.row.height / 2);
        driver.Settle();
        for (const Opened& opened : kWindows) {
          SCOPED_TRACE(opened.what);
          ui::Shell("xdotool windowactivate --sync " + main);
          Open(driver, opened);
          std::vector<std::string> others;
          ASSERT_TRUE(ui::WaitFor([&] { return !(others = OthersThan(main)).empty(); }, 10s)) << "not opened";
          ui::RestingRect(driver, others.front());
          ui::Screenshot(std::string("centred-") + (bMaximised ? "maximised-" : "restored-") + opened.shot);
          ui::ExpectFrameCentredOver(others.front(), main, opened.what);
          ui::Shell("xdotool windowactivate --sync " + others.front());
          ui::Keys("Escape");
          ASSERT_TRUE(ui::WaitFor([&] { return OthersThan(main).empty(); }, 10s)) << "not closed";
          driver.Settle();
        }
      },
      200s);
}

TEST(DialogPlaces, EditorsAndToolWindowsAreCentredOverAMaximisedMainWindow) { ExpectEachCentred(true); }

TEST(DialogPlaces, EditorsAndToolWindowsAreCentredOverAMainWindowNotMaximised) { ExpectEachCentred(false); }

// An existing entry's editor with a date typed: OK runs the date's step, which shows the recent-event box
// and other values, so OK stops there for the user to see them. Neither the press nor that step moves the
// dialog or its OK, so that the next click lands on the same button.
struct DateAtOk {
  const char* what;
  const char* date;  ///< the editor's date field
};
const DateAtOk kDatesAtOk[] = {{"走行", "1293"}, {"給油", "1328"}};
// A day after events of the sample.
const char kTyped[] = "2024/6/16";

struct Placed {
  ui::ScreenRect dialog, ok;
  bool shown = false;  ///< the recent-event box
};

Placed PlacedNow(Driver& driver, const std::string& window, const char* date) {
  Placed placed;
  placed.dialog = ui::FrameOnScreen(window);
  driver.Query([&] {
    wxWindow* editor = ui::EditorWindow(date);
    if (editor == nullptr) return;
    if (wxWindow* ok = editor->FindWindow(wxID_OK)) placed.ok = ui::ScreenRectOf(*ok);
    if (wxWindow* box = editor->FindWindow(wxS("saikin"))) placed.shown = box->IsShown();
  });
  return placed;
}

// The date typed, OK pressed and, once the press has been handled, released.
void PressAndReleaseOk(Driver& driver, const std::string& window, const DateAtOk& c) {
  ui::TypeDate(driver, c.date, kTyped);
  const Placed before = PlacedNow(driver, window, c.date);
  ASSERT_FALSE(before.ok.Empty());
  ASSERT_FALSE(before.shown) << "the recent-event box was shown before the date's step";
  ui::Shell("xdotool mousemove --sync " + std::to_string(before.ok.x + before.ok.width / 2) + " " +
            std::to_string(before.ok.y + before.ok.height / 2) + " mousedown 1");
  driver.Settle();
  const Placed pressed = PlacedNow(driver, window, c.date);
  ui::Screenshot(std::string("pressed-ok-") + (c.date == kDatesAtOk[0].date ? "driving" : "refuelling"));
  ui::Shell("xdotool mouseup 1");
  driver.Settle();
  const Placed released = PlacedNow(driver, window, c.date);
  ui::Screenshot(std::string("released-ok-") + (c.date == kDatesAtOk[0].date ? "driving" : "refuelling"));
  EXPECT_EQ(ui::Text(pressed.dialog), ui::Text(before.dialog))
      << "the dialog moved or changed size at the press";
  EXPECT_EQ(ui::Text(pressed.ok), ui::Text(before.ok)) << "OK moved at the press";
  ASSERT_FALSE(released.ok.Empty()) << "OK went on with values the step changed";
  EXPECT_TRUE(released.shown) << "OK ran no step that showed the recent-event box";
  EXPECT_EQ(ui::Text(released.dialog), ui::Text(before.dialog)) << "the dialog moved or changed size";
  EXPECT_EQ(ui::Text(released.ok), ui::Text(before.ok)) << "OK moved";
}

TEST(DialogPlaces, ADialogKeepsItsPlaceAndSizeBetweenThePressOnOkAndTheRelease) {
  for (const DateAtOk& c : kDatesAtOk) {
    SCOPED_TRACE(c.what);
    ui::RunOnSample([&c](Driver& driver) {
      const std::string main = ui::WindowNamed("Tavimor - sample");
      const ui::ScreenRect list = ui::LogListRect(driver);
      ui::Click(list.x + ui::ToScreen(60), list.y + ui::ToScreen(40));
      ui::Keys("Home");
      driver.Settle();
      // The first entry of the kind in the list, found by opening the entries in turn.
      for (long row = 0; row < 30; ++row) {
        const ui::ScreenRect rect = ui::LogList(driver, row).row;
        ASSERT_FALSE(rect.Empty());
        ui::DoubleClick(rect.x + ui::ToScreen(40), rect.y + rect.height / 2);
        std::vector<std::string> others;
        ASSERT_TRUE(ui::WaitFor([&] { return !(others = OthersThan(main)).empty(); }, 10s))
            << "row " << row << " opened no editor";
        ui::RestingRect(driver, others.front());
        driver.Settle();
        if (driver.Query([&c] { return ui::EditorWindow(c.date) != nullptr; })) {
          PressAndReleaseOk(driver, others.front(), c);
          return;
        }
        ui::Keys("Escape");
        ASSERT_TRUE(ui::WaitFor([&] { return OthersThan(main).empty(); }, 10s)) << "the editor stayed open";
        driver.Settle();
      }
      ADD_FAILURE() << "no such entry among the first of the list";
    });
  }
}

// The text a book's check tells when a refuelling's reading is below the one before.
const char kCheckText[] = "給油ﾃﾞｰﾀが異常です。";

// Bottom to top, as the window manager stacks its windows.
std::vector<unsigned long> Stacking() {
  std::vector<unsigned long> ids;
  const std::string told = ui::Shell("xprop -root _NET_CLIENT_LIST_STACKING");
  for (std::size_t at = told.find("0x"); at != std::string::npos; at = told.find("0x", at + 2))
    ids.push_back(std::strtoul(told.c_str() + at, nullptr, 16));
  return ids;
}

TEST(DialogPlaces, AnEditorABooksCheckOpensAtStartComesOverTheMainWindowShownFirst) {
  const std::string second = ui::MakeRunHome();
  // The user's book with the reading of its last refuelling put below the one before, as a reading left
  // when the editor the check opened was cancelled.
  ui::RunOnSample([&](Driver& driver) {
    ASSERT_TRUE(driver.Query([] {
      auto* doc = dynamic_cast<TavimorDocument*>(CTavimorApp::Get().DocManager()->GetCurrentDocument());
      if (doc == nullptr) return false;
      CKyuuyu* last = nullptr;
      for (const auto& log : doc->Doc().m_LogList)
        if (auto* kyuuyu = dynamic_cast<CKyuuyu*>(log.get())) last = kyuuyu;
      if (last == nullptr) return false;
      last->m_nOdometer = 1;
      doc->Doc().SetModifiedFlag(TRUE);
      return doc->Save();
    }));
    std::filesystem::copy_file(driver.Home() + "sample.car", second + "sample.car",
                               std::filesystem::copy_options::overwrite_existing);
  });
  ui::RunProgramFromStart(second, {second + "sample.car"}, [&](Driver& driver) {
    std::vector<std::string> told;
    ASSERT_TRUE(
        ui::WaitFor([&] { return !(told = driver.Query([] { return ui::MessagesShown(); })).empty(); }, 20s))
        << "the check told nothing";
    EXPECT_EQ(told.front().rfind(kCheckText, 0), 0u) << told.front();
    std::this_thread::sleep_for(300ms);
    ui::Keys("Return");
    std::string editor;
    ui::RestingPlace(driver, "給油ﾛｸﾞの編集", editor);
    ASSERT_FALSE(editor.empty());
    ui::Screenshot("check-at-start-editor");
    const std::vector<std::string> others = OthersThan(editor);
    ASSERT_EQ(others.size(), 1u) << "the main window is not shown under the editor, at "
                                 << ui::Text(ui::FrameOnScreen(editor));
    const std::string main = others.front();
    ui::RestingRect(driver, main);
    EXPECT_TRUE(MainMaximised(driver));
    ui::ExpectFrameCentredOver(editor, main, "the check's editor");
    const std::vector<unsigned long> stacked = Stacking();
    const auto at = [&](const std::string& window) {
      return std::find(stacked.begin(), stacked.end(), std::stoul(window)) - stacked.begin();
    };
    EXPECT_GT(at(editor), at(main)) << "the editor is under the main window";
    ui::Keys("Escape");
    EXPECT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 20s))
        << "the book did not open after the editor";
  });
}

}  // namespace
