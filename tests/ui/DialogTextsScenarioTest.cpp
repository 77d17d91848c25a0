// Every text of the windows a user opens is whole at the desktop's text size (the table of desktops runs
// this at 1.25 and 1.5): each label, check box, button and box title has the room its text takes, each
// field shows its whole value, each list header its whole title, and the window lies on the screen. The
// editors are seen new and with entries of the sample book, the maintenance wizard page by page, every
// other window as the commands of both menu bars open it.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/wizard.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "gtk/CutTexts.h"
#include "shell/CommandIds.h"
#include "ui/DesktopScale.h"
#include "ui/MenuCommandWalk.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

// The shown dialog in front that is not a message box, or null.
wxDialog* FrontDialog() {
  wxDialog* front = nullptr;
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window);
        dialog && dialog->IsShown() && !dynamic_cast<wxGenericMessageDialog*>(dialog))
      front = dialog;
  return front;
}

// Fails with each text the window cuts, and when the window reaches past the screen.
void ExpectWhole(Driver& driver, wxTopLevelWindow& window, const std::string& what) {
  driver.Settle();
  const std::vector<gtktest::CutText> cut = driver.Query([&window] { return gtktest::CutTexts(window); });
  EXPECT_TRUE(cut.empty()) << what << " cuts " << cut.size() << " texts:" << gtktest::Describe(cut);
  // Where it is, and the least size its layout takes: the window manager keeps a larger window on the
  // screen, its texts cut.
  const auto [rect, needs, screen] = driver.Query([&window] {
    return std::tuple(window.GetScreenRect(), window.GetEffectiveMinSize(),
                      wxDisplay(&window).GetClientArea());
  });
  EXPECT_TRUE(screen.Contains(rect) && needs.x <= screen.width && needs.y <= screen.height)
      << what << " reaches past the screen: " << rect.width << "x" << rect.height << " at " << rect.x << ","
      << rect.y << ", its layout needs " << needs.x << "x" << needs.y;
  // A dialog the user can make smaller keeps its texts whole at the least size it takes. (The print
  // preview, a frame, shows a page to scroll.)
  const auto [least, layout] = driver.Query([&window] {
    const bool bDialog = dynamic_cast<wxDialog*>(&window) && window.GetSizer();
    return std::pair(window.GetMinSize(),
                     bDialog ? window.GetSizer()->ComputeFittingWindowSize(&window) : wxSize());
  });
  EXPECT_TRUE(least.x >= layout.x && least.y >= layout.y)
      << what << " can be made " << least.x << "x" << least.y << ", less than its layout's " << layout.x
      << "x" << layout.y;
  std::string name = "texts-" + what;  // a file name the shell takes as it is
  std::replace_if(
      name.begin(), name.end(), [](char c) { return std::strchr(" ()'\"&;<>|", c) != nullptr; }, '_');
  ui::Screenshot(name);
}

void ExpectFrontWhole(Driver& driver, const std::string& what) {
  ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << what << " did not open";
  wxDialog* dialog = nullptr;
  ASSERT_TRUE(
      ui::WaitFor([&] { return (dialog = driver.Query([] { return FrontDialog(); })) != nullptr; }, 5s))
      << what << " is no dialog";
  ExpectWhole(driver, *dialog, what);
}

void Leave(Driver& driver, const std::string& what) {
  ui::Keys("Escape");
  for (int i = 0; i < 3 && !driver.WaitForNoOtherWindow(3s); ++i) ui::Keys("Escape");
  ASSERT_TRUE(driver.WaitForNoOtherWindow()) << what << " stayed open";
  driver.Settle();
}

void ClickCenter(const ui::ScreenRect& rect) { ui::Click(rect.x + rect.width / 2, rect.y + rect.height / 2); }

void ClickTool(Driver& driver, int nCommand) {
  const ui::ToolState tool = ui::MainTool(driver, nCommand);
  ui::Click(tool.rect.x + tool.rect.width / 2, tool.rect.y + tool.rect.height / 2);
}

// The maintenance wizard's pages: an oil change (event, oil, alarm, money), then back to the first
// page for another kind (the spot page).
void WalkWizard(Driver& driver) {
  ExpectFrontWhole(driver, "maintenance-event");
  const auto press = [&](int button) {
    const ui::ScreenRect rect = driver.Query([button] {
      wxWindow* found = FrontDialog() ? FrontDialog()->FindWindow(button) : nullptr;
      return found ? ui::ScreenRectOf(*found) : ui::ScreenRect();
    });
    ASSERT_FALSE(rect.Empty()) << "no button " << button;
    ClickCenter(rect);
    driver.Settle();
  };
  const auto page = [&] {
    return driver.Query([] {
      auto* wizard = dynamic_cast<wxWizard*>(FrontDialog());
      return wizard && wizard->GetCurrentPage() ? wizard->GetCurrentPage() : nullptr;
    });
  };
  // The oil page needs a kind of oil before Next: the first one, chosen with the keys.
  for (const char* name : {"maintenance-oil", "maintenance-alarm", "maintenance-money"}) {
    wxWizardPage* before = page();
    if (std::string(name) == "maintenance-alarm") {
      driver.Query([] { FrontDialog()->FindWindow(wxS("1015"))->SetFocus(); });
      driver.Settle();
      ui::Keys("Down");
    }
    press(wxID_FORWARD);
    ASSERT_TRUE(ui::WaitFor([&] { return page() != before; }, 5s)) << "Next did not turn to " << name;
    ExpectWhole(driver, *driver.Query([] { return FrontDialog(); }), name);
  }
  for (int i = 0; i < 3; ++i) press(wxID_BACKWARD);
  const ui::ScreenRect spot = driver.Query([] {
    wxWindow* kind = FrontDialog()->FindWindow(wxS("1006"));
    return kind && kind->IsShownOnScreen() ? ui::ScreenRectOf(*kind) : ui::ScreenRect();
  });
  ASSERT_FALSE(spot.Empty()) << "the first page is not shown again";
  ClickCenter(spot);
  press(wxID_FORWARD);
  ExpectFrontWhole(driver, "maintenance-spot");
}

TEST(DialogTexts, TheEditorsNewAndOfEntriesAndEveryWizardPageShowEveryTextWhole) {
  ui::RunOnSample(
      [&](Driver& driver) {
        for (const auto& [tool, what] : {std::pair(ID_LOG_NEW_KYUUYU_BUTTON, "refuelling-new"),
                                         std::pair(ID_LOG_NEW_SOUKOU_BUTTON, "driving-new")}) {
          ClickTool(driver, tool);
          ExpectFrontWhole(driver, what);
          Leave(driver, what);
        }
        // The sample's entries of each kind, opened from the list.
        const ui::ScreenRect list = ui::LogListRect(driver);
        ui::Click(list.x + ui::ToScreen(60), list.y + ui::ToScreen(40));
        ui::Keys("Home");
        driver.Settle();
        std::set<std::string> seen;
        for (long nRow = 0; nRow < 20 && seen.size() < 3; ++nRow) {
          const ui::ScreenRect row = ui::LogList(driver, nRow).row;
          if (row.Empty()) break;
          ui::DoubleClick(row.x + ui::ToScreen(40), row.y + row.height / 2);
          ASSERT_FALSE(driver.WaitForOtherWindow().empty()) << "row " << nRow << " opened no editor";
          const std::string title = driver.Query([] { return FrontDialog()->GetTitle().utf8_string(); });
          if (seen.insert(title).second) ExpectFrontWhole(driver, "entry-" + std::to_string(nRow));
          Leave(driver, title);
        }
        EXPECT_EQ(seen.size(), 3u) << "the first rows of the sample hold every kind of entry";

        ClickTool(driver, ID_LOG_NEW_TEIKI);
        WalkWizard(driver);
        Leave(driver, "the wizard");
      },
      200s);
}

TEST(DialogTexts, EveryWindowTheMenuCommandsOpenShowsEveryTextWhole) {
  ui::RunOnSample(
      [&](Driver& driver) {
        std::set<std::string> looked;
        const ui::LookAtWindow look = [&](wxTopLevelWindow& window, const std::string& title) {
          if (looked.insert(title).second) ExpectWhole(driver, window, title.empty() ? "untitled" : title);
        };
        std::set<int> notAgain = ui::CommandsASessionLeaves();
        ui::RunEveryMenuCommand(driver, notAgain, look);
        ui::Keys("alt+v g");
        ASSERT_TRUE(ui::WaitFor(
            [&] { return ui::ActiveChildTitle(driver).find("グラフィックウインドウ") != std::string::npos; },
            10s));
        ui::RunEveryMenuCommand(driver, notAgain, look);
        EXPECT_GE(looked.size(), 20u) << "windows looked at";
      },
      400s);
}

}  // namespace
