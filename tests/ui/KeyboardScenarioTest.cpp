// The keyboard reaches everything: the list of a book takes the keys as it opens and as its tab is
// chosen (by keys or a click), Ctrl+Tab and Ctrl+F6 go from book to book, and a dialog gives the keys
// back to the list.
#include <gtest/gtest.h>
#include <wx/docmdi.h>
#include <wx/mdi.h>
#include <wx/statusbr.h>

#include <thread>

#include "gtk/WidgetProbes.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorScrollView.h"
#include "shell/gui/CTavimorView.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

// Whether the active document window's log list has the keyboard focus.
bool ListHasFocus(Driver& driver) {
  return driver.Query([&driver] {
    wxMDIChildFrame* child = driver.Main().GetActiveChild();
    wxWindow* list = child ? wxWindow::FindWindowById(CTavimorView::kLogListId, child) : nullptr;
    // The list's rows are a window of their own inside it, which takes the focus given to the list.
    wxWindow* focus = wxWindow::FindFocus();
    return list != nullptr && focus != nullptr && (focus == list || focus->GetParent() == list);
  });
}

std::string FocusName(Driver& driver) {
  return driver.Query([]() -> std::string {
    wxWindow* focus = wxWindow::FindFocus();
    if (focus == nullptr) return "nothing";
    wxString name = focus->GetClassInfo()->GetClassName();
    if (focus->GetParent())
      name += wxString(wxS(" in ")) + focus->GetParent()->GetClassInfo()->GetClassName();
    return name.utf8_string();
  });
}

void ExpectListTakesTheKeys(Driver& driver, const std::string& when) {
  EXPECT_TRUE(ui::WaitFor([&] { return ListHasFocus(driver); }, 5s))
      << when << ": the list has no focus (" << FocusName(driver) << " has it)";
}

TEST(Keyboard, TheListTakesTheKeysAsABookOpensAndAsItsTabIsChosenByKeys) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    ExpectListTakesTheKeys(driver, "the sample opened");
    // The arrows move in the list at once.
    const long before = ui::LogList(driver, 0).nSelected;
    ui::Keys("Down");
    driver.Settle();
    EXPECT_TRUE(ui::WaitFor([&] { return ui::LogList(driver, 0).nSelected != before; }, 3s))
        << "Down chose no other entry";

    EXPECT_EQ(ui::RunSecondStart(home, {home + "other.car"}), 0);
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - other"; }, 10s));
    ExpectListTakesTheKeys(driver, "the other book opened");
    const struct {
      const char* keys;
      const char* title;
    } steps[] = {
        {"ctrl+Tab", "Tavimor - sample"},       {"ctrl+Tab", "Tavimor - other"},
        {"ctrl+F6", "Tavimor - sample"},        {"ctrl+shift+F6", "Tavimor - other"},
        {"ctrl+shift+Tab", "Tavimor - sample"},
    };
    for (const auto& step : steps) {
      ui::Keys(step.keys);
      EXPECT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == step.title; }, 5s))
          << step.keys << " did not bring " << step.title << " forward (" << driver.MainTitle() << ")";
      ExpectListTakesTheKeys(driver, std::string("after ") + step.keys);
    }
  });
}

// The middle of the document window's tab whose caption holds title, on the screen.
ui::ScreenRect DocumentTab(Driver& driver, const std::string& title) {
  return driver.Query([&driver, &title] {
    wxWindow* client = driver.Main().GetClientWindow();
    for (wxWindow* page : client->GetChildren())
      if (auto* child = dynamic_cast<wxMDIChildFrame*>(page);
          child && child->GetTitle().utf8_string().find(title) != std::string::npos) {
        return ui::ToScreen(*client, gtktest::NotebookTabOnScreen(*client, *child));
      }
    return ui::ScreenRect{};
  });
}

bool GraphHasFocus(Driver& driver) {
  return driver.Query([&driver] {
    auto* child = dynamic_cast<wxDocMDIChildFrame*>(driver.Main().GetActiveChild());
    auto* graph = child ? dynamic_cast<CTavimorScrollView*>(child->GetView()) : nullptr;
    return graph != nullptr && wxWindow::FindFocus() == graph->Canvas();
  });
}

TEST(Keyboard, AClickOnADocumentTabGivesTheKeysToItsWindow) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    const long nRows = ui::LogList(driver, -1).nRows;
    ASSERT_GT(nRows, 2);
    ui::Keys("alt+v g");
    ASSERT_TRUE(ui::WaitFor([&] { return GraphHasFocus(driver); }, 10s)) << "no graph window took the keys";
    auto click = [&](const char* title) {
      const ui::ScreenRect tab = DocumentTab(driver, title);
      ASSERT_FALSE(tab.Empty()) << "no tab of " << title;
      ui::Click(tab.x + tab.width / 2, tab.y + tab.height / 2);
      ASSERT_TRUE(
          ui::WaitFor([&] { return ui::ActiveChildTitle(driver).find(title) != std::string::npos; }, 5s))
          << "the click on the tab of " << title << " did not bring it forward";
      driver.Settle();
    };
    // The keys a user presses next move in the list, none of them on the tabs: End stays in the list
    // window (on the tabs it chose the last tab, the graph).
    click("リストウインドウ");
    ExpectListTakesTheKeys(driver, "after a click on the list window's tab");
    ui::Keys("End");
    driver.Settle();
    EXPECT_TRUE(ui::WaitFor([&] { return ui::LogList(driver, -1).nSelected == nRows - 1; }, 3s))
        << "End did not choose the last entry (" << ui::LogList(driver, -1).nSelected << " of " << nRows
        << ")";
    EXPECT_NE(ui::ActiveChildTitle(driver).find("リストウインドウ"), std::string::npos)
        << "End chose another window: " << ui::ActiveChildTitle(driver);
    // A click on the tab of the window in front, then the first Up moves.
    click("リストウインドウ");
    ui::Keys("Up");
    driver.Settle();
    EXPECT_TRUE(ui::WaitFor([&] { return ui::LogList(driver, -1).nSelected == nRows - 2; }, 3s))
        << "the first Up was used up (" << ui::LogList(driver, -1).nSelected << " of " << nRows << ")";
    // The graph's tab gives the keys to its page.
    click("グラフィックウインドウ");
    EXPECT_TRUE(ui::WaitFor([&] { return GraphHasFocus(driver); }, 5s))
        << "after a click on the graph window's tab, " << FocusName(driver) << " has the keys";
  });
}

TEST(Keyboard, DialogsGiveTheKeysBackToTheList) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    driver.Settle();
    ExpectListTakesTheKeys(driver, "the sample opened");
    // A dialog of its own, then the home-page output's chain of windows (each answered or cancelled).
    for (const char* keys : {"alt+t 0 s", "alt+t w"}) {
      ui::Keys(keys);
      for (int i = 0; i < 10; ++i) {
        const std::string window = driver.WaitForOtherWindow(i == 0 ? 10s : 2s);
        if (window.empty()) break;
        ui::Keys(ui::WindowName(window) == "Tavimor" ? "Return" : "Escape");
        ui::WaitFor([&] { return driver.OtherWindow() != window; }, 5s);
      }
      driver.Settle();
      ExpectListTakesTheKeys(driver, std::string("after ") + keys);
    }
  });
}

}  // namespace

// The status bar's lock panes follow Caps Lock and Num Lock as the user presses them, whatever window has
// the keys, and go blank again when the lock is let off.
TEST(Keyboard, TheLockPanesFollowCapsLockAndNumLock) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    driver.Settle();
    const auto panes = [&driver] {
      return driver.Query([&driver] {
        wxStatusBar* bar = driver.Main().GetStatusBar();
        return bar ? (bar->GetStatusText(1) + wxS("|") + bar->GetStatusText(2)).utf8_string()
                   : std::string("no bar");
      });
    };
    const auto expectPanes = [&](const std::string& expected, const char* after) {
      std::string shown;
      ui::WaitFor([&] { return (shown = panes()) == expected; }, 5s);
      EXPECT_EQ(shown, expected) << "after " << after;
    };
    expectPanes("|", "the start");
    ui::Keys("Caps_Lock");
    expectPanes("CAP|", "Caps Lock on");
    ui::Keys("Num_Lock");
    expectPanes("CAP|NUM", "Num Lock on");
    ui::Keys("Caps_Lock");
    expectPanes("|NUM", "Caps Lock off");
    ui::Keys("Num_Lock");
    expectPanes("|", "Num Lock off");
  });
}
