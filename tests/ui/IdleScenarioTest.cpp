// The program at rest as a user leaves it: after the list tabs have been gone through both ways, and
// with the list or the graph in front, it takes no processor time while nobody touches it.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/docmdi.h>
#include <wx/notebook.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorView.h"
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

TEST(Idle, NoProcessorTimeAtRestAfterEveryListTabBothWays) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ui::ParkPointer();  // a pointer over the window would wake the program
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    // The row of tabs: above the page, across the notebook.
    struct TabRow {
      int left = 0, right = 0, y = 0, count = 0;
    };
    const TabRow row = driver.Query([&driver] {
      TabRow r;
      if (wxNotebook* tabs = ListTabs(driver)) {
        const wxPoint at = tabs->GetScreenPosition();
        r.left = at.x;
        r.right = at.x + tabs->GetSize().x;
        r.y = (at.y + tabs->GetPage(0)->GetScreenPosition().y) / 2;
        r.count = static_cast<int>(tabs->GetPageCount());
      }
      return r;
    });
    ASSERT_GT(row.count, 1) << "no list tabs";
    // Clicks along the row of tabs, left to right and back (the tabs differ in width, so a click every
    // few pixels reaches each of them), as a user goes through them.
    std::set<int> shown;
    auto click = [&](int x) {
      ui::Click(x, row.y);
      driver.Settle();
      shown.insert(driver.Query([&driver] { return ListTabs(driver)->GetSelection(); }));
    };
    for (int x = row.left + 20; x < row.right; x += 50) click(x);
    for (int x = row.right - 20; x > row.left; x -= 50) click(x);
    click(row.left + 20);
    ui::ParkPointer();
    EXPECT_EQ(static_cast<int>(shown.size()), row.count) << "not every tab was shown";
    EXPECT_EQ(driver.Query([&driver] { return ListTabs(driver)->GetSelection(); }), 0);
    EXPECT_LE(TicksIdle(driver), 1) << "the list window at rest";
    ui::Keys("alt+v g");
    ASSERT_TRUE(ui::WaitFor(
        [&] { return ui::ActiveChildTitle(driver).find("グラフィックウインドウ") != std::string::npos; },
        10s))
        << "no graph window: " << ui::ActiveChildTitle(driver);
    EXPECT_LE(TicksIdle(driver), 1) << "the graph window at rest";
  });
}

}  // namespace
