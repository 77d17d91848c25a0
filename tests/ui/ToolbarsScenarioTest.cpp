// The main window's toolbars as a user meets them at 1280 pixels: every button is on the screen, in a
// maximised window and in a narrow one, and the bars come back into one row when the window grows again.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>

#include <algorithm>
#include <thread>

#include "shell/CommandIds.h"
#include "shell/Toolbars.h"
#include "shell/gui/CMainFrame.h"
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
  const ui::ScreenRect screen{0, 0, display.x, display.y};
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
  // gripper and ends take up to kEnds pixels beside its buttons).
  constexpr int kEnds = 30;
  for (const ui::ScreenRect& bar : bars) {
    int nAboveRight = -1;
    for (const ui::ScreenRect& other : bars)
      if (other.y + other.height <= bar.y && other.y + other.height > bar.y - 8)
        nAboveRight = std::max(nAboveRight, other.x + other.width);
    if (nAboveRight >= 0 && bar.x <= client.x + 20) {
      EXPECT_GT(nAboveRight + bar.width + kEnds, client.x + client.width)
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

}  // namespace
