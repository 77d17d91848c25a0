// The main window's toolbars as a user meets them at 1280 pixels: every button is on the screen, in a
// maximised window and in a narrow one, and the bars come back into one row when the window grows again;
// in a window narrower than the main bar every command is still reached, through the menu of the button
// the bar ends in.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "shell/CommandIds.h"
#include "shell/Toolbars.h"
#include "shell/gui/CMainFrame.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

bool Inside(const ui::ScreenRect& inner, const ui::ScreenRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// nWidth 0 maximises the main window; otherwise it is restored to that width.
void SizeMainWindow(Driver& driver, int nWidth) {
  driver.Query([&driver, nWidth] {
    if (nWidth == 0) {
      driver.Main().Maximize();
    } else {
      driver.Main().Maximize(false);
      driver.Main().SetSize(10, 10, nWidth, 600);
    }
  });
  const int nScreen = driver.Query([] { return wxGetDisplaySize().x; });
  ui::WaitFor(
      [&] {
        const int w = driver.Query([&driver] { return driver.Main().GetSize().x; });
        return nWidth == 0 ? w >= nScreen - 10 : w == nWidth;
      },
      5s);
  driver.Settle();
  std::this_thread::sleep_for(300ms);  // the bars are laid out again after the size has settled
  driver.Settle();
}

// Returns the top of each bar.
std::vector<int> ExpectEveryButtonOnScreen(Driver& driver, const char* when) {
  const ui::ScreenRect client = ui::MainClientArea(driver);
  const wxSize display = driver.Query([] { return wxGetDisplaySize(); });
  const ui::ScreenRect screen{0, 0, ui::ToScreen(display.x), ui::ToScreen(display.y)};
  std::vector<int> tops;
  std::vector<ui::ScreenRect> bars;
  for (const ToolbarDefinition& def : MainFrameToolbars()) {
    const ui::BarState bar = ui::MainBar(driver, def.nBarId);
    // As wide as its buttons: a bar may be given more room than it needs.
    ui::ScreenRect used = bar.visible;
    if (!bar.tools.empty()) used.width = bar.tools.back().second.x + bar.tools.back().second.width - used.x;
    bars.push_back(used);
    EXPECT_TRUE(bar.shown) << when << ": bar " << def.nBarId << " is hidden";
    EXPECT_FALSE(bar.tools.empty()) << when << ": bar " << def.nBarId;
    tops.push_back(bar.visible.y);
    for (const auto& [nCommand, rect] : bar.tools) {
      EXPECT_FALSE(rect.Empty()) << when << ": button " << nCommand << " has no place";
      EXPECT_TRUE(Inside(rect, bar.visible))
          << when << ": button " << nCommand << " at x " << rect.x << " lies past its bar's end at "
          << bar.visible.x + bar.visible.width;
      EXPECT_TRUE(Inside(rect, client)) << when << ": button " << nCommand << " lies outside the window";
      EXPECT_TRUE(Inside(rect, screen)) << when << ": button " << nCommand << " lies off the screen";
    }
  }
  // A bar starts a row of its own only when it would not fit after the bars of the row above (its
  // gripper and ends take up to 30 window pixels beside its buttons).
  const int nEnds = ui::ToScreen(30);
  for (const ui::ScreenRect& bar : bars) {
    int nAboveRight = -1;
    for (const ui::ScreenRect& other : bars)
      if (other.y + other.height <= bar.y && other.y + other.height > bar.y - ui::ToScreen(8))
        nAboveRight = std::max(nAboveRight, other.x + other.width);
    if (nAboveRight >= 0 && bar.x <= client.x + ui::ToScreen(20)) {
      EXPECT_GT(nAboveRight + bar.width + nEnds, client.x + client.width)
          << when << ": the bar at y " << bar.y << " would fit in the row above";
    }
  }
  return tops;
}

TEST(Toolbars, EveryButtonIsOnScreenMaximisedAndInANarrowWindow) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    ui::Keys("alt+v g");  // the graph window, whose page buttons are on the last bar
    ASSERT_TRUE(ui::WaitFor([&] { return ui::ActiveChildTitle(driver).find("sample") == 0; }, 10s));
    SizeMainWindow(driver, 0);
    const std::vector<int> maximised = ExpectEveryButtonOnScreen(driver, "maximised");
    ui::Screenshot("toolbars-maximised");
    SizeMainWindow(driver, 800);
    ExpectEveryButtonOnScreen(driver, "800 pixels wide");
    ui::Screenshot("toolbars-800");
    SizeMainWindow(driver, 0);
    EXPECT_EQ(ExpectEveryButtonOnScreen(driver, "maximised again"), maximised)
        << "the bars did not go back to the rows they had";
  });
}

// Clicks the button at the main bar's end and chooses the command from its menu by the keys (the menu
// lists the commands past the window's edge in the bar's order).
void ChooseFromOverflow(Driver& driver, int nCommand) {
  const ui::BarState bar = ui::MainBar(driver, ID_VIEW_MAIN_TOOLBAR);
  const auto it = std::find(bar.pastEdge.begin(), bar.pastEdge.end(), nCommand);
  ASSERT_NE(it, bar.pastEdge.end()) << "command " << nCommand << " is not in the menu";
  ui::Click(bar.overflow.x + bar.overflow.width / 2, bar.overflow.y + bar.overflow.height / 2);
  std::this_thread::sleep_for(700ms);  // the menu is mapped
  ui::Screenshot("toolbars-640-menu");
  for (auto i = bar.pastEdge.begin(); i <= it; ++i) ui::Keys("Down");
  ui::Keys("Return");
}

TEST(Toolbars, At640PxEveryMainCommandIsReachedAndInformationAndHelpThroughTheBarsMenu) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    SizeMainWindow(driver, 0);
    const std::vector<int> maximised = ExpectEveryButtonOnScreen(driver, "maximised");
    SizeMainWindow(driver, 640);
    ui::ParkPointer();
    ui::Screenshot("toolbars-640");
    const ui::ScreenRect client = ui::MainClientArea(driver);
    const ui::BarState bar = ui::MainBar(driver, ID_VIEW_MAIN_TOOLBAR);
    ASSERT_FALSE(bar.overflow.Empty()) << "the bar ends at the window's edge without a way past it";
    EXPECT_TRUE(Inside(bar.overflow, client)) << "the bar's end button lies outside the window";
    // Each command: a whole button in the window before the end button, or an entry of its menu.
    for (const auto& [nCommand, rect] : bar.tools) {
      const bool bListed =
          std::find(bar.pastEdge.begin(), bar.pastEdge.end(), nCommand) != bar.pastEdge.end();
      EXPECT_TRUE(bListed || (Inside(rect, client) && rect.x + rect.width <= bar.overflow.x))
          << "command " << nCommand << " at x " << rect.x << " can be neither clicked nor chosen";
    }
    for (int nCommand : {ID_APP_ABOUT, ID_CONTEXT_HELP})
      EXPECT_NE(std::find(bar.pastEdge.begin(), bar.pastEdge.end(), nCommand), bar.pastEdge.end())
          << nCommand;

    ChooseFromOverflow(driver, ID_APP_ABOUT);
    const std::string about = ui::WindowName(driver.WaitForOtherWindow());
    EXPECT_NE(about.find("Tavimor"), std::string::npos) << "情報 opened \"" << about << "\"";
    ui::Screenshot("toolbars-640-about");
    ui::Keys("Escape");
    ASSERT_TRUE(driver.WaitForNoOtherWindow()) << "the about box stayed";

    // Help opens the README in a browser: on a desktop without one, the program says where it is.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", ui::PathWithoutOpeners(home + "bin", path).c_str(), 1);
    ChooseFromOverflow(driver, ID_CONTEXT_HELP);
    std::string message;
    ui::WaitFor([&] { return !(message = ui::MessageText(driver)).empty(); }, 10s);
    setenv("PATH", path.c_str(), 1);
    EXPECT_NE(message.find("README.md"), std::string::npos) << "ヘルプ showed \"" << message << "\"";
    ui::Keys("Return");
    driver.WaitForNoOtherWindow();

    // Grown again, the bar shows every button and no end button.
    SizeMainWindow(driver, 0);
    EXPECT_EQ(ExpectEveryButtonOnScreen(driver, "maximised again"), maximised);
    EXPECT_TRUE(ui::MainBar(driver, ID_VIEW_MAIN_TOOLBAR).overflow.Empty()) << "the end button stayed";
  });
}

}  // namespace
