#pragma once
// Starting and ending the program inside a window test: private XDG folders, the file dialogs and message
// boxes answered by the test, and the windows found again.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/docview.h>
#include <wx/menu.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gtk/WindowPixels.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/FileDialogs.h"
#include "support/TestEnv.h"

namespace guitest {

/// Runs the event loop's pending work: idle handlers, CallAfter calls, pending deletes.
void Flush(int rounds = 3);
/// Runs the event loop until `done` holds or `seconds` pass (GTK lays out on its frame clock, which a busy
/// machine delays past any fixed number of rounds); whether it holds.
bool FlushUntil(const std::function<bool()>& done, double seconds = 10);
/// Runs the event loop until the window's size and its children's have held still for a fifth of a second
/// (a size change reaches a list's rows in several steps); whether they did within ten seconds.
bool FlushUntilLaidOut(wxWindow& window);
/// The window as GTK draws it now, at the desktop's scale (gtk/WindowPixels.h).
using gtktest::DrawnPixels;
/// The sample book's path in the source tree.
std::string SamplePath();
/// Copies the sample into the test's folder under that name and returns the path.
std::string CopySample(const testenv::TempHome& home, const std::string& name);
/// The text of a menu bar's menus, "&" marks kept, joined by "|".
std::string MenuTitles(wxMenuBar* bar);
/// The menu bar the user sees now (the active document window's, else the main window's).
wxMenuBar* VisibleMenuBar();
/// Whether the UI update of the main window enables the command now.
bool IsEnabledNow(int id);

/// A started program for one test; the main window is closed (documents closed unmodified) at the end.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// Starts the program (OnInit) with these arguments.
  bool Start(std::vector<std::string> args = {});
  CMainFrame* Frame() const { return CTavimorApp::Get().MainFrame(); }
  wxDocManager* Docs() const { return CTavimorApp::Get().DocManager(); }
  void Command(int id);

  std::unique_ptr<testenv::TempHome> home;
  std::unique_ptr<testenv::MessageRecorder> messages;
  std::deque<std::string> fileAnswers;
  std::vector<FileDialogKind> fileDialogs;
};

}  // namespace guitest
