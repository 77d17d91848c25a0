#pragma once
// Driving a modal dialog from inside its ShowModal: the test queues what to do, the dialog's own loop
// runs it once the dialog is on the screen.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <functional>
#include <string>

namespace guitest {

/// The shown top-level window of that class, or null.
template <class T>
T* ShownDialog() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<T*>(window); dialog && dialog->IsShown()) return dialog;
  return nullptr;
}

/// Calls poll every few milliseconds from the event loop (a timer, so that waiting never starves the
/// loop) until it returns true or about ten seconds have passed.
void PollFromLoop(std::function<bool()> poll);

/// Runs drive on the dialog of class T as soon as it is shown.
template <class T>
void WhenShown(std::function<void(T&)> drive) {
  PollFromLoop([drive] {
    T* dialog = ShownDialog<T>();
    if (!dialog) return false;
    drive(*dialog);
    if (dialog->IsModal()) {  // a drive must close its dialog; a test never hangs on one left open
      ADD_FAILURE() << "the dialog was left open";
      dialog->EndModal(wxID_CANCEL);
    }
    return true;
  });
}

/// A click on the dialog's button with this id.
void Press(wxDialog& dialog, int id);
/// The field loses the keyboard focus (its kill-focus handlers run).
void LeaveField(wxWindow* field);
/// The text control named by its control id.
wxTextCtrl* Text(wxWindow& dialog, const char* name);
/// With TAVIMOR_SHOT_DIR set: the screen, once the window has been drawn, as <dir>/<name>.png.
void Shoot(wxWindow& window, const std::string& name);

}  // namespace guitest
