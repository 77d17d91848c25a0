// The graph window as it opens: while the program draws it, the screen shows the window that was there or
// the new one, never a main window painted black (what wx's Freeze showed, from a toolbar click on).
#include <gtest/gtest.h>
#include <wx/event.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "shell/CommandIds.h"
#include "shell/gui/GraphCanvas.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"
#include "ui/WindowProbes.h"

namespace {

using namespace std::chrono_literals;
using ui::Driver;

// Makes the command that opens the graph window take as long as a large book's first page does (longer
// than a frame: GTK's next paint is then due before wx's idle time), then stops the main loop at the graph
// canvas's first paint, the page being drawn, until the screen has been read: what the X server shows then
// is what a user looks at for as long as the page takes.
class FirstGraphPaintHold : public wxEventFilter {
 public:
  int FilterEvent(wxEvent& event) override {
    if (!m_bInCommand && !m_bCommanded && event.GetEventType() == wxEVT_TOOL &&
        event.GetId() == ID_VIEW_GRAPHWINDOW) {
      m_bInCommand = true;
      static_cast<wxEvtHandler*>(event.GetEventObject())->ProcessEvent(event);
      m_bInCommand = false;
      m_bCommanded = true;
      std::this_thread::sleep_for(100ms);
      return Event_Processed;
    }
    if (!m_bHeld && event.GetEventType() == wxEVT_PAINT &&
        dynamic_cast<GraphCanvas*>(event.GetEventObject())) {
      m_bHeld = true;
      m_painting.set_value();
      m_read.get_future().wait_for(30s);
    }
    return Event_Skip;
  }
  bool WaitForPaint() { return m_painting.get_future().wait_for(30s) == std::future_status::ready; }
  void Release() { m_read.set_value(); }

 private:
  bool m_bInCommand = false;
  bool m_bCommanded = false;
  bool m_bHeld = false;
  std::promise<void> m_painting;
  std::promise<void> m_read;
};

TEST(Graph, TheMainWindowShowsNoBlackWhileTheGraphWindowOpens) {
  const std::string home = ui::MakeRunHome();
  ui::RunProgram(home, {home + "sample.car"}, [&](Driver& driver) {
    ASSERT_TRUE(ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample"; }, 10s));
    ui::ParkPointer();
    driver.Settle();
    const ui::ScreenRect client = ui::MainClientArea(driver);
    const ui::ToolState button = ui::MainTool(driver, ID_VIEW_GRAPHWINDOW);
    ASSERT_TRUE(button.enabled);
    auto hold = std::make_shared<FirstGraphPaintHold>();
    driver.Query([hold] { wxEvtHandler::AddFilter(hold.get()); });
    ui::Click(button.rect.x + button.rect.width / 2, button.rect.y + button.rect.height / 2);
    const bool bPainted = hold->WaitForPaint();
    const ui::Pixels shown = ui::Grab(client);
    ui::Screenshot("graph-opening");
    hold->Release();
    driver.Query([hold] { wxEvtHandler::RemoveFilter(hold.get()); });
    ASSERT_TRUE(bPainted) << "the graph window was never drawn";
    // A text's black pixels fill no block of 8 window pixels; the black window filled nearly every one.
    const long black = ui::PureBlackArea(shown, ui::ToScreen(8));
    EXPECT_LT(black, static_cast<long>(ui::ToScreen(100)) * ui::ToScreen(100))
        << "the main window showed " << black << " pure black pixels while the graph window was drawn";
    EXPECT_TRUE(
        ui::WaitFor([&] { return driver.MainTitle() == "Tavimor - sample:グラフィックウインドウ"; }, 10s));
  });
}

}  // namespace
