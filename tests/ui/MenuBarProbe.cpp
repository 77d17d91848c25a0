#include "ui/MenuBarProbe.h"

#include <gtest/gtest.h>
#include <wx/docmdi.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>
#include <sstream>
#include <thread>

#include "gtk/WidgetProbes.h"
#include "shell/gui/CMainFrame.h"
#include "ui/DesktopScale.h"
#include "ui/ProgramRun.h"

namespace ui {

namespace {

using namespace std::chrono_literals;

// A label without its mnemonic marks (GTK's '_', wx's '&'; doubled, the mark itself). wx's own
// stripping drops the whole "(&F)" of a Japanese title.
std::string WithoutMnemonic(const std::string& label, char mark) {
  std::string text;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == mark && i + 1 < label.size()) ++i;
    text += label[i];
  }
  return text;
}

// A mapped menu bar's strip on the screen and the titles of its items.
ShownMenuBar Shown(const wxMenuBar& bar) {
  const gtktest::MenuBarWidgets widgets = gtktest::MenuBarAsShown(bar);
  ShownMenuBar shown;
  shown.rect = ToScreen(bar, widgets.onScreen);  // GTK's places are in window pixels too
  for (const std::string& label : widgets.labels) shown.titles.push_back(WithoutMnemonic(label, '_'));
  return shown;
}

// The main window's own bar and those of its document windows (GTK keeps them all in the main window).
std::vector<wxMenuBar*> MenuBarsOf(CMainFrame& main) {
  std::vector<wxMenuBar*> bars;
  if (main.GetMenuBar()) bars.push_back(main.GetMenuBar());
  for (wxWindow* window : main.GetClientWindow()->GetChildren())
    if (auto* child = dynamic_cast<wxMDIChildFrame*>(window); child && child->GetMenuBar())
      bars.push_back(child->GetMenuBar());
  return bars;
}

ScreenRect WholeScreen() {
  int width = 0, height = 0;
  std::istringstream(Shell("xdotool getdisplaygeometry")) >> width >> height;
  return {0, 0, width, height};
}

wxMenuBar* HeldMenuBar(CMainFrame& main) {
  wxMDIChildFrame* child = main.GetActiveChild();
  return child && child->GetMenuBar() ? child->GetMenuBar() : main.GetMenuBar();
}

}  // namespace

std::vector<std::string> HeldMenuTitles(Driver& driver) {
  return driver.Query([&driver] {
    std::vector<std::string> titles;
    if (wxMenuBar* bar = HeldMenuBar(driver.Main()))
      for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
        titles.push_back(WithoutMnemonic(bar->GetMenuLabel(i).utf8_string(), '&'));
    return titles;
  });
}

std::vector<ShownMenuBar> ShownMenuBars(Driver& driver) {
  return driver.Query([&driver] {
    std::vector<ShownMenuBar> shown;
    for (wxMenuBar* bar : MenuBarsOf(driver.Main()))
      if (gtktest::MenuBarAsShown(*bar).bMapped) shown.push_back(Shown(*bar));
    return shown;
  });
}

void ExpectMenuBarShowsHeldMenus(Driver& driver, const char* when) {
  // The screen as the user sees it once the program has gone quiet, grabbed before anything is asked
  // of it: a question runs through the main loop, and so would mend a bar that waits for the next event.
  std::this_thread::sleep_for(1500ms);
  const Pixels seen = Grab(WholeScreen());
  Screenshot(std::string("menu-bar-") + when);
  driver.Settle();
  const std::vector<std::string> held = HeldMenuTitles(driver);
  const std::vector<ShownMenuBar> shown = ShownMenuBars(driver);
  ASSERT_EQ(shown.size(), 1u) << when << ": menu bars mapped in the main window";
  EXPECT_EQ(shown.front().titles, held) << when << ": the bar names other menus than a click opens";

  // The same menus in a bar of the same width, in a frame of its own at the foot of the screen.
  wxFrame* fresh = driver.Query([&driver, width = ToWindow(shown.front().rect.width)] {
    wxMenuBar* bar = HeldMenuBar(driver.Main());
    auto* copy = new wxMenuBar;
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) copy->Append(new wxMenu, bar->GetMenuLabel(i));
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("fresh"), wxPoint(0, wxGetDisplaySize().y - 160),
                              wxSize(width, 120), wxFRAME_NO_TASKBAR | wxBORDER_NONE | wxSTAY_ON_TOP);
    frame->SetMenuBar(copy);
    frame->Show();
    return frame;
  });
  std::this_thread::sleep_for(600ms);
  driver.Settle();
  const ShownMenuBar drawn = driver.Query([fresh] { return Shown(*fresh->GetMenuBar()); });
  const Pixels expected = Grab(drawn.rect);
  driver.Query([fresh] { fresh->Destroy(); });
  driver.Settle();

  EXPECT_EQ(drawn.titles, held) << when << ": the fresh bar";
  const int width = std::min(shown.front().rect.width, drawn.rect.width);
  const int height = std::min(shown.front().rect.height, drawn.rect.height);
  EXPECT_GE(height, 10) << when << ": the bar has no height";
  const ScreenRect strip{shown.front().rect.x, shown.front().rect.y, width, height};
  const ScreenRect freshStrip{drawn.rect.x, drawn.rect.y, width, height};
  EXPECT_LE(CountDifferent(seen.Crop(strip), expected.Crop(freshStrip)), 8)
      << when << ": the bar on screen is not " << ::testing::PrintToString(held) << " drawn afresh";
}

}  // namespace ui
