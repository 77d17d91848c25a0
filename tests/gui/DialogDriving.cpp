/*
 * Drives a modal dialog from within its own event loop with a timer that deletes itself when done,
 * and imitates clicks and focus loss by handing events straight to the handlers.
 */
#include "DialogDriving.h"

#include <wx/button.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cstdlib>

namespace guitest {

namespace {

class PollTimer : public wxTimer {
 public:
  explicit PollTimer(std::function<bool()> poll) : m_poll(std::move(poll)) {}
  void Notify() override {
    // A poll may open another modal dialog, whose loop would fire this timer again before the poll
    // has returned.
    if (m_busy) return;
    m_busy = true;
    const bool done = m_poll() || ++m_ticks > 1000;
    m_busy = false;
    if (!done) return;
    Stop();
    // The timer cannot be deleted inside its own Notify, so that waits for the event loop.
    wxTheApp->CallAfter([this] { delete this; });
  }

 private:
  std::function<bool()> m_poll;
  int m_ticks = 0;
  bool m_busy = false;
};

}  // namespace

void PollFromLoop(std::function<bool()> poll) { (new PollTimer(std::move(poll)))->Start(10); }

void Press(wxDialog& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(button ? button : &dialog);
  (button ? button : &dialog)->GetEventHandler()->ProcessEvent(event);
}

void LeaveField(wxWindow* field) {
  wxFocusEvent event(wxEVT_KILL_FOCUS, field->GetId());
  event.SetEventObject(field);
  field->GetEventHandler()->ProcessEvent(event);
}

wxTextCtrl* Text(wxWindow& dialog, const char* name) {
  return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(wxString::FromUTF8(name)));
}

void Shoot(wxWindow& window, const std::string& name) {
  const char* dir = std::getenv("TAVIMOR_SHOT_DIR");
  if (!dir) return;
  window.Raise();
  // Ten rounds of 50 ms give the window half a second to be drawn.
  for (int i = 0; i < 10; ++i) {
    window.Update();
    wxYield();
    wxMilliSleep(50);
  }
  const std::string command = "import -window root " + std::string(dir) + "/" + name + ".png";
  [[maybe_unused]] const int rc = std::system(command.c_str());
}

}  // namespace guitest
