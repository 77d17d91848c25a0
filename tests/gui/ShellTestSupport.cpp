/*
 * Runs the program inside the test process: SetUp prepares its surroundings, Start launches it,
 * Command sends menu commands to the main window, and the Flush functions stand in for the main
 * event loop. File dialogs take their answers from fileAnswers and message boxes from messages, so
 * both must be filled before the command that asks.
 */
#include "ShellTestSupport.h"

#include <wx/docmdi.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/Profile.h"
#include "shell/CommandIds.h"

namespace guitest {

void Flush(int rounds) {
  // One kind of work can queue another, such as an event that asks for an idle call, hence several
  // rounds.
  for (int i = 0; i < rounds; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    wxYield();
  }
}

bool FlushUntil(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  Flush(1);
  while (!done()) {
    // Tested only after done() has just failed, so a late success still counts.
    if (std::chrono::steady_clock::now() > end) return false;
    wxMilliSleep(10);
    Flush(1);
  }
  return true;
}

bool FlushUntilLaidOut(wxWindow& window) {
  using Clock = std::chrono::steady_clock;
  const auto sizes = [&window] {
    std::vector<wxRect> all{window.GetRect()};
    for (wxWindow* child : window.GetChildren())
      all.push_back(wxRect(child->GetPosition(), child->GetClientSize()));
    return all;
  };
  std::vector<wxRect> last = sizes();
  auto since = Clock::now();
  return FlushUntil([&] {
    std::vector<wxRect> now = sizes();
    if (now != last) {
      // Each change restarts the 200 ms: a last change at 300 ms gives true soon after 500 ms.
      last = std::move(now);
      since = Clock::now();
    }
    return Clock::now() - since > std::chrono::milliseconds(200);
  });
}

std::string SamplePath() { return std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car"; }

std::string CopySample(const testenv::TempHome& home, const std::string& name) {
  const std::string path = home.Root() + name;
  std::filesystem::copy_file(SamplePath(), path, std::filesystem::copy_options::overwrite_existing);
  return path;
}

std::string MenuTitles(wxMenuBar* bar) {
  std::string titles;
  if (!bar) return titles;
  for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
    if (i) titles += "|";
    titles += bar->GetMenuLabel(i).utf8_string();
  }
  return titles;
}

wxMenuBar* VisibleMenuBar() {
  CMainFrame* frame = CTavimorApp::Get().MainFrame();
  if (!frame) return nullptr;
  if (wxMDIChildFrame* child = frame->GetActiveChild())
    if (child->GetMenuBar()) return child->GetMenuBar();
  return frame->GetMenuBar();
}

bool IsEnabledNow(int id) {
  CMainFrame* frame = CTavimorApp::Get().MainFrame();
  wxUpdateUIEvent event(WxId(id));
  event.SetEventObject(frame);
  frame->ProcessWindowEvent(event);
  // A command for which no handler called Enable counts as enabled.
  return !event.GetSetEnabled() || event.GetEnabled();
}

void ShellTest::SetUp() {
  home = std::make_unique<testenv::TempHome>();
  setenv("XDG_RUNTIME_DIR", (home->Root() + "run").c_str(), 1);
  std::filesystem::create_directories(home->Root() + "run");
  messages = std::make_unique<testenv::MessageRecorder>();
  SetFileDialogHandler([this](FileDialogKind kind, const FileDialogStart&) {
    fileDialogs.push_back(kind);
    // An empty answer stands for a cancelled dialog.
    if (fileAnswers.empty()) return std::string();
    std::string answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
  });
}

bool ShellTest::Start(std::vector<std::string> args) {
  const bool ok = CTavimorApp::Get().StartUp(args);
  Flush();
  return ok;
}

void ShellTest::Command(int id) {
  wxCommandEvent event(wxEVT_MENU, WxId(id));
  event.SetEventObject(Frame());
  Frame()->ProcessWindowEvent(event);
  Flush();
}

void ShellTest::TearDown() {
  // A test may have closed the window itself, leaving it queued for deletion.
  if (CMainFrame* frame = Frame(); frame && !wxPendingDelete.Member(frame)) {
    // Set before Close, which may ask about modified documents.
    messages->answers.assign(20, platform::IDNO);
    frame->Close(true);
  }
  // Deletes the closed window while the message recorder and the home folder still exist.
  Flush();
  CTavimorApp::Get().ReleaseSingleInstance();
  SetFileDialogHandler({});
  messages.reset();
  home.reset();
}

}  // namespace guitest
