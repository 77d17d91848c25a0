// The program at rest as a user leaves it: after a long session (the list tabs both ways, every menu
// command), with the list or the graph in front, it takes no processor time while nobody touches it.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/docmdi.h>
#include <wx/notebook.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "gtk/GLibMessages.h"
#include "gtk/ToolkitDialogs.h"
#include "shell/CommandIds.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorView.h"
#include "ui/DesktopScale.h"
#include "ui/MenuCommandWalk.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"
#include "widgets/gui/VirtualListCtrl.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

// Clock ticks of processor time the main loop's thread has used (the steps run on a thread of their own).
long MainThreadTicks() {
  std::ifstream stat("/proc/self/task/" + std::to_string(getpid()) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the command's name, which ends at the last ')': state is field 3, utime 14, stime 15.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int n = 3; fields >> field; ++n) {
    if (n == 14) utime = std::stol(field);
    if (n == 15) {
      stime = std::stol(field);
      break;
    }
  }
  return utime + stime;
}

// Ticks the main loop's thread uses in five seconds of nobody touching the program.
long TicksIdle(Driver& driver) {
  driver.Settle();
  std::this_thread::sleep_for(1s);  // what a last step left queued runs first
  const long nBefore = MainThreadTicks();
  std::this_thread::sleep_for(5s);
  return MainThreadTicks() - nBefore;
}

wxNotebook* ListTabs(Driver& driver) {
  wxMDIChildFrame* child = driver.Main().GetActiveChild();
  wxWindow* list = child ? wxWindow::FindWindowById(CTavimorView::kLogListId, child) : nullptr;
  return list ? dynamic_cast<wxNotebook*>(list->GetParent()->GetParent()) : nullptr;
}

// The middle of each list tab on the screen (in the screen's pixels), found by asking the notebook which
// tab a point is on.
struct TabRow {
  int y = 0;
  std::vector<int> middles;  ///< screen x of each tab's middle, by tab
};

TabRow ListTabRow(Driver& driver) {
  return driver.Query([&driver] {
    TabRow row;
    wxNotebook* tabs = ListTabs(driver);
    if (!tabs) return row;
    const int y = tabs->GetPage(0)->GetPosition().y / 2;  // above the page, across the notebook
    std::vector<int> first(tabs->GetPageCount(), -1), last(tabs->GetPageCount(), -1);
    for (int x = 0; x < tabs->GetSize().x; ++x) {
      const int n = tabs->HitTest(wxPoint(x, y));
      if (n < 0) continue;
      if (first[n] < 0) first[n] = x;
      last[n] = x;
    }
    const wxPoint at = tabs->GetScreenPosition();
    row.y = ui::ToScreen(*tabs, wxPoint(at.x, at.y + y)).y;
    for (std::size_t n = 0; n < first.size(); ++n)
      row.middles.push_back(ui::ToScreen(*tabs, wxPoint(at.x + (first[n] + last[n]) / 2, at.y)).x);
    return row;
  });
}

// Runs every command of the window in front once and checks each ended with its windows closed;
// returns the names of all windows they showed.
std::multiset<std::string> EveryCommandOnce(Driver& driver, std::set<int>& notAgain, const char* window) {
  std::multiset<std::string> shown;
  const std::vector<ui::CommandRun> runs = ui::RunEveryMenuCommand(driver, notAgain);
  EXPECT_GE(runs.size(), 15u) << window << ": commands run";
  for (const ui::CommandRun& run : runs) {
    EXPECT_TRUE(run.finished) << window << ": " << run.label << " did not end with its windows closed ("
                              << ::testing::PrintToString(run.windows) << ")";
    shown.insert(run.windows.begin(), run.windows.end());
  }
  return shown;
}

bool HasFileNamed(const std::string& folder, const std::string& name) {
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
    if (entry.path().filename() == name) return true;
  return false;
}

void SwitchTo(Driver& driver, const std::string& keys, const std::string& title) {
  ui::Keys(keys);
  ASSERT_TRUE(ui::WaitFor([&] { return ui::ActiveChildTitle(driver).find(title) != std::string::npos; }, 10s))
      << "no " << title << ": " << ui::ActiveChildTitle(driver);
}

// A session as a user has one: every list tab both ways, every command of the list window and of the
// graph window once (their dialogs looked at and left with Escape, the print preview, the totals
// lists, a browse-data export), then the program left alone.
TEST(Idle, NoProcessorTimeAtRestAfterALongSession) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(
      home, {home + "sample.car"},
      [&](Driver& driver) {
        ui::ParkPointer();  // a pointer over the window would wake the program
        driver.Query([] { gtktest::WatchPrinterDialogs(); });
        ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
        const TabRow row = ListTabRow(driver);
        ASSERT_GT(row.middles.size(), 1u) << "no list tabs";
        // Clicks on the tabs, left to right and back, as a user goes through them.
        std::set<int> shown;
        auto click = [&](int x) {
          ui::Click(x, row.y);
          driver.Settle();
          shown.insert(driver.Query([&driver] { return ListTabs(driver)->GetSelection(); }));
        };
        for (int x : row.middles) click(x);
        for (auto x = row.middles.rbegin(); x != row.middles.rend(); ++x) click(*x);
        ui::ParkPointer();
        EXPECT_EQ(shown.size(), row.middles.size()) << "not every tab was shown";
        EXPECT_EQ(driver.Query([&driver] { return ListTabs(driver)->GetSelection(); }), 0);

        // A command both windows have is run once, in the list window.
        std::set<int> notAgain = ui::CommandsASessionLeaves();
        std::multiset<std::string> windows = EveryCommandOnce(driver, notAgain, "list window");
        SwitchTo(driver, "alt+v g", "グラフィックウインドウ");
        const std::multiset<std::string> graphWindows = EveryCommandOnce(driver, notAgain, "graph window");
        windows.insert(graphWindows.begin(), graphWindows.end());
        EXPECT_EQ(windows.count("印刷ﾌﾟﾚﾋﾞｭｰ"), 1u) << ::testing::PrintToString(windows);
        EXPECT_GE(windows.count("燃費集計リスト"), 1u) << ::testing::PrintToString(windows);
        EXPECT_TRUE(HasFileNamed(home, "TavimorLogIndexAll.html")) << "the browse data were not written";
        // The print and page setup dialogs closed have ended, and with them the printer backends that
        // report to them: a report to a dialog closed but not ended is a complaint of GTK's.
        EXPECT_GE(driver.Query([] { return gtktest::PrinterDialogsMade(); }), 2) << "no print dialog shown";
        EXPECT_TRUE(
            ui::WaitFor([&] { return driver.Query([] { return gtktest::PrinterDialogsAlive(); }) == 0; }, 5s))
            << "a print or page setup dialog lives on after it closed";
        std::this_thread::sleep_for(3s);  // what reports late comes in this time
        driver.Settle();
        EXPECT_EQ(ui::GLibProblems(), std::vector<std::string>{})
            << "GTK complained after the commands ended";
        SwitchTo(driver, "alt+v l", "リストウインドウ");

        ui::ParkPointer();
        driver.Settle();
        std::this_thread::sleep_for(10s);
        EXPECT_LE(TicksIdle(driver), 1) << "the list window at rest";
        SwitchTo(driver, "alt+v g", "グラフィックウインドウ");
        EXPECT_LE(TicksIdle(driver), 1) << "the graph window at rest";
      },
      240s);  // the sanitizer build takes some three times as long
}

}  // namespace
