/*
 * Finds the editor dialogs and message boxes among wx's top-level windows and works them with
 * keystrokes. The window lookups run inside driver.Query, while keys are sent outside it. After
 * sending keys, the helpers wait for a visible effect or settle the driver before they read the
 * windows again.
 */
#include "ui/DateFieldTools.h"

#include <gtest/gtest.h>
#include <wx/combo.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "ui/ScreenTools.h"

namespace ui {

namespace {

// A message box is a wxDialog too, so EditorWindow needs this test to pass over it.
bool IsMessage(wxWindow* window) { return dynamic_cast<wxGenericMessageDialog*>(window) != nullptr; }

}  // namespace

wxWindow* EditorWindow(const char* field) {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsShown() && !IsMessage(dialog))
      if (dialog->FindWindow(wxString::FromUTF8(field))) return dialog;
  return nullptr;
}

wxWindow* Field(const char* date, const char* name) {
  wxWindow* editor = EditorWindow(date);
  return editor ? editor->FindWindow(wxString::FromUTF8(name)) : nullptr;
}

wxComboCtrl* ComboOf(wxWindow* picker) {
  // A null picker gives an empty list, so a failed Field lookup can be passed straight in and
  // comes back as null.
  for (wxWindow* part : picker ? picker->GetChildren() : wxWindowList())
    if (auto* combo = dynamic_cast<wxComboCtrl*>(part)) return combo;
  return nullptr;
}

std::vector<std::string> MessagesShown() {
  std::vector<std::string> texts;
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* box = dynamic_cast<wxGenericMessageDialog*>(window); box && box->IsShown())
      texts.push_back(box->GetMessage().utf8_string());
  return texts;
}

void FocusDate(Driver& driver, const char* date) {
  ASSERT_TRUE(driver.Query([&] {
    wxComboCtrl* combo = ComboOf(Field(date, date));
    if (combo) combo->GetTextCtrl()->SetFocus();
    return combo != nullptr;
  }));
  driver.Settle();
}

void TypeDate(Driver& driver, const char* date, const std::string& text) {
  const auto held = [&] {
    return driver.Query([&] {
      wxComboCtrl* combo = ComboOf(Field(date, date));
      return combo ? combo->GetValue().utf8_string() : std::string();
    });
  };
  for (int attempt = 0; attempt < 3; ++attempt) {
    FocusDate(driver, date);
    // Selecting everything makes the typing replace the old text, or what a failed attempt left.
    // An empty text has nothing to type, so BackSpace deletes the selection.
    Keys(text.empty() ? "ctrl+a BackSpace" : "ctrl+a");
    if (!text.empty()) Type(text);
    driver.Settle();
    if (held() == text) return;
  }
  ADD_FAILURE() << "the date field did not take \"" << text << "\" from the keyboard";
}

std::vector<std::string> AnswerEachWithReturn(Driver& driver) {
  using namespace std::chrono_literals;
  std::vector<std::string> told;
  for (int box = 0; box < 3; ++box) {
    std::vector<std::string> shown;
    if (!WaitFor([&] { return !(shown = driver.Query([] { return MessagesShown(); })).empty(); }, 1500ms))
      break;
    told.push_back(shown.front());
    Keys("Return");
    // One box shown means waiting for none, so the same box is not recorded twice. If another
    // replaces it at once, the count stays at one and the loop goes on after 5 s.
    WaitFor([&] { return driver.Query([] { return MessagesShown(); }).size() < shown.size(); }, 5s);
    driver.Settle();
  }
  return told;
}

bool EscapeToMainWindow(Driver& driver, int windows, bool pressed) {
  using namespace std::chrono_literals;
  for (int window = 0; window < windows && !driver.OtherWindow().empty(); ++window) {
    const std::string shown = driver.OtherWindow();
    // With `pressed`, the first pass only waits for the earlier Esc to take effect: three windows
    // get at most two more.
    if (window > 0 || !pressed) Keys("Escape");
    WaitFor([&] { return driver.OtherWindow() != shown; }, 5s);
  }
  return driver.WaitForNoOtherWindow();
}

}  // namespace ui
