#include "ui/MenuCommandWalk.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/docmdi.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <thread>

#include "shell/CommandIds.h"
#include "shell/gui/CMainFrame.h"
#include "ui/ProgramRun.h"

namespace ui {

namespace {

using namespace std::chrono_literals;

// The frame whose menu bar the user sees: the active document window's, else the main window's.
wxFrame* FrontFrame(CMainFrame& main) {
  wxMDIChildFrame* child = main.GetActiveChild();
  if (child && child->GetMenuBar()) return child;
  return &main;
}

struct MenuCommand {
  int id = 0;
  std::string label;
  bool toggles = false;  ///< a check item
};

void CollectCommands(wxMenu* menu, const std::string& path, const std::set<int>& skip,
                     std::vector<MenuCommand>& commands) {
  for (wxMenuItem* item : menu->GetMenuItems()) {
    if (item->IsSeparator()) continue;
    const std::string label = path + " > " + wxMenuItem::GetLabelText(item->GetItemLabel()).utf8_string();
    if (item->IsSubMenu())
      CollectCommands(item->GetSubMenu(), label, skip, commands);
    else if (item->IsEnabled() && skip.count(item->GetId()) == 0)
      commands.push_back({item->GetId(), label, item->GetKind() == wxITEM_CHECK});
  }
}

// The windows the window manager manages now (every one the program shows, wx's or GTK's own).
std::set<unsigned long> ManagedWindows() {
  std::set<unsigned long> windows;
  const std::string list = Shell("xprop -root _NET_CLIENT_LIST 2>/dev/null");
  const std::size_t hash = list.find('#');
  if (hash == std::string::npos) return windows;
  std::istringstream ids(list.substr(hash + 1));
  for (std::string id; ids >> id;) windows.insert(std::stoul(id, nullptr, 16));
  return windows;
}

// A window of the program on the screen other than the main window: a dialog, a list, the preview,
// asked of wx on the main loop; or else one of GTK's own (the print and page setup dialogs, the about
// box, which wx does not count among its windows), as the window manager manages it.
struct ShownWindow {
  wxTopLevelWindow* window = nullptr;
  unsigned long x = 0;  ///< the X window, for GTK's own
  std::string title;
  bool active = false;  ///< it has the keyboard focus
  bool Found() const { return window || x; }
};

ShownWindow WxWindow(Driver& driver) {
  return driver.Query([&driver] {
    ShownWindow shown;
    for (wxWindow* window : wxTopLevelWindows) {
      auto* top = dynamic_cast<wxTopLevelWindow*>(window);
      if (!top || top == &driver.Main() || !top->IsShown()) continue;
      if (shown.window && !top->IsActive()) continue;  // the one with the focus, when there are several
      shown = {top, 0, top->GetTitle().utf8_string(), top->IsActive()};
    }
    return shown;
  });
}

// before: the windows managed before the walk (the main window).
ShownWindow FrontWindow(Driver& driver, const std::set<unsigned long>& before) {
  ShownWindow shown = WxWindow(driver);
  if (shown.Found()) return shown;
  for (unsigned long window : ManagedWindows())
    if (before.count(window) == 0) shown.x = window;
  if (shown.x) {
    const std::string id = std::to_string(shown.x);
    shown.title = WindowName(id);
    shown.active =
        std::atol(Shell("xdotool getactivewindow 2>/dev/null").c_str()) == static_cast<long>(shown.x);
  }
  return shown;
}

bool StillShown(Driver& driver, const ShownWindow& shown) {
  if (shown.window) return WxWindow(driver).window == shown.window;
  return ManagedWindows().count(shown.x) != 0;
}

// The browse export's confirmation: the export runs, without starting a web browser on its pages.
const char kBrowseConfirmTitle[] = "ブラウズデータ出力";
const char kCarNameTitle[] = "CarNameの編集";

void AnswerWindow(Driver& driver, const std::string& name) {
  if (name == kCarNameTitle) {
    Keys("ctrl+a");
    Type("mycar");
    Keys("Return");
    return;
  }
  if (name == kBrowseConfirmTitle) {
    driver.Query([] {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
          if (auto* open = dynamic_cast<wxCheckBox*>(dialog->FindWindow(XRCID("1414"))))
            open->SetValue(false);
    });
    Keys("Return");
    return;
  }
  Keys("Escape");
}

// Closes what a key did not: the modal loop ends as cancelled, a window is asked to close.
void CloseLeftWindows(Driver& driver) {
  driver.Query([&driver] {
    for (wxWindow* window : wxTopLevelWindows) {
      if (window == &driver.Main() || !window->IsShown()) continue;
      if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
        dialog->EndModal(wxID_CANCEL);
      else
        window->Close();
    }
  });
}

// Chooses the command as a click on its item does (its enabled state brought up to date first) and
// answers the windows it shows; the steps do not wait on it, since a dialog it shows runs a loop of its
// own. Adds what it showed to run.
void ChooseOnce(Driver& driver, int id, const std::set<unsigned long>& before, CommandRun& run,
                const LookAtWindow& look) {
  auto returned = std::make_shared<std::atomic<bool>>(false);
  wxTheApp->CallAfter([&driver, id, returned] {
    wxFrame* frame = FrontFrame(driver.Main());
    frame->UpdateWindowUI();
    frame->ProcessCommand(id);
    *returned = true;
  });
  wxWakeUpIdle();
  bool leftOpen = false;
  for (int nWindows = 0; nWindows < 12; ++nWindows) {
    ShownWindow window;
    if (!WaitFor([&] { return *returned || (window = FrontWindow(driver, before)).Found(); }, 20s)) break;
    // Returned: a window it left open (a list, the preview, the about box) is shown by now.
    if (!window.Found() && !(window = FrontWindow(driver, before)).Found()) break;
    // Keys go to the window once the window manager has given it the focus.
    WaitFor([&] { return (window = FrontWindow(driver, before)).active; }, 3s);
    if (!window.Found()) continue;
    run.windows.push_back(window.title);
    if (look && window.window) {
      driver.Settle();
      look(*window.window, window.title);
    }
    AnswerWindow(driver, window.title);
    if (!WaitFor([&] { return !StillShown(driver, window); }, 5s)) {
      leftOpen = true;
      Screenshot("menu-command-left-open");
      CloseLeftWindows(driver);
      WaitFor([&] { return !StillShown(driver, window); }, 5s);
    }
  }
  run.finished = run.finished && *returned && !leftOpen && !FrontWindow(driver, before).Found();
  if (!run.finished) {
    CloseLeftWindows(driver);
    driver.Settle();
  }
}

}  // namespace

std::vector<CommandRun> RunEveryMenuCommand(Driver& driver, std::set<int>& skip, const LookAtWindow& look) {
  const std::vector<MenuCommand> commands = driver.Query([&driver, &skip] {
    std::vector<MenuCommand> found;
    wxFrame* frame = FrontFrame(driver.Main());
    frame->UpdateWindowUI();  // enabled as the menus would show them
    if (wxMenuBar* bar = frame->GetMenuBar())
      for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
        CollectCommands(bar->GetMenu(i), wxMenuItem::GetLabelText(bar->GetMenuLabel(i)).utf8_string(), skip,
                        found);
    return found;
  });
  const std::set<unsigned long> before = ManagedWindows();
  std::vector<CommandRun> runs;
  for (const MenuCommand& command : commands) {
    CommandRun run;
    run.label = command.label;
    run.finished = true;
    skip.insert(command.id);
    ChooseOnce(driver, command.id, before, run, look);
    // A bar or list switched off is switched on again, as the user who tried it does.
    if (command.toggles) ChooseOnce(driver, command.id, before, run, look);
    runs.push_back(run);
  }
  return runs;
}

std::set<int> CommandsASessionLeaves() {
  std::set<int> ids = {WxId(ID_APP_EXIT),         WxId(ID_FILE_CLOSE),    WxId(ID_FILE_NEW),
                       WxId(ID_HELP_FINDER),      WxId(ID_HELP_HOMEPAGE), WxId(ID_VIEW_LISTWINDOW),
                       WxId(ID_VIEW_GRAPHWINDOW), WxId(ID_SHOW_LISTVIEW)};
  for (int id = ID_FILE_MRU_FIRST; id <= ID_FILE_MRU_LAST; ++id) ids.insert(WxId(id));
  return ids;
}

}  // namespace ui
