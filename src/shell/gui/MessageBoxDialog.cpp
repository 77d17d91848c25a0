#include "shell/gui/MessageBoxDialog.h"

#include <wx/app.h>
#include <wx/button.h>

#include "dialogs/gui/WindowPlace.h"
#include "platform/Seams.h"
#include "shell/MessageBoxText.h"

namespace {

long StyleOf(int buttons, int icon) {
  long style = wxCENTRE;
  switch (buttons) {
    case platform::MB_OKCANCEL:
    case platform::MB_SAVEAS_CANCEL: style |= wxOK | wxCANCEL; break;
    case platform::MB_YESNO: style |= wxYES_NO; break;
    case platform::MB_YESNOCANCEL:
    case platform::MB_OVERWRITE_SAVEAS_CANCEL: style |= wxYES_NO | wxCANCEL; break;
    default: style |= wxOK; break;
  }
  switch (icon) {
    case platform::MB_ICONERROR: style |= wxICON_ERROR; break;
    case platform::MB_ICONQUESTION: style |= wxICON_QUESTION; break;
    case platform::MB_ICONWARNING: style |= wxICON_WARNING; break;
    case platform::MB_ICONINFORMATION: style |= wxICON_INFORMATION; break;
    default: break;
  }
  // The question over another program's file has キャンセル on Return: one key must never throw away what
  // someone else saved.
  if (platform::SafeAnswerOf(buttons) == platform::IDCANCEL) style |= wxCANCEL_DEFAULT;
  return style;
}

/// The owner, with the main window shown first where it is the owner: wx makes a box transient for its
/// owner only when that is shown.
wxWindow* ShownOwner(wxWindow* owner) {
  if (owner != nullptr && owner == wxTheApp->GetTopWindow()) ShowMainWindowFirst();
  return owner;
}

}  // namespace

// wx's own box, with the lines broken here: GTK's box rewraps every line at its own width, and its line
// breaking cuts Japanese anywhere ("くださ" / "い。").
MessageBoxDialog::MessageBoxDialog(wxWindow* owner, std::string_view text, int buttons, int icon)
    : wxGenericMessageDialog(ShownOwner(owner), wxString::FromUTF8(WrapMessageText(text)), wxS("Tavimor"),
                             StyleOf(buttons, icon)),
      m_bCancelFirst(platform::SafeAnswerOf(buttons) == platform::IDCANCEL) {
  // wx makes the button of wxCANCEL_DEFAULT the default but may still give the focus to はい: both are set
  // once the buttons exist.
  if (m_bCancelFirst)
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
      event.Skip();
      if (auto* cancel = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL))) {
        cancel->SetDefault();
        cancel->SetFocus();
      }
    });
  // The buttons in the interface's language whatever the desktop's locale (the texts ask for
  // "[ ＯＫ ]" and "[ キャンセル ]").
  if (buttons == platform::MB_OVERWRITE_SAVEAS_CANCEL)
    SetYesNoCancelLabels(wxString::FromUTF8("上書きする(&O)"), wxString::FromUTF8("名前を付けて保存(&A)"),
                         wxString::FromUTF8("キャンセル"));
  else
    SetYesNoCancelLabels(wxString::FromUTF8("はい(&Y)"), wxString::FromUTF8("いいえ(&N)"),
                         wxString::FromUTF8("キャンセル"));
  SetOKCancelLabels(
      buttons == platform::MB_SAVEAS_CANCEL ? wxString::FromUTF8("名前を付けて保存(&A)") : wxS("OK"),
      wxString::FromUTF8("キャンセル"));
}

int MessageBoxDialog::Ask() {
  switch (ShowModal()) {
    case wxID_YES: return platform::IDYES;
    case wxID_NO: return platform::IDNO;
    case wxID_CANCEL: return platform::IDCANCEL;
    default: return platform::IDOK;
  }
}

void MessageBoxDialog::ShowWithoutWaiting(wxWindow* owner, std::string_view text, int buttons, int icon) {
  auto* box = new MessageBoxDialog(owner, text, buttons, icon);
  box->DoCreateMsgdialog();  // what ShowModal makes first
  // wx's buttons end a modal loop; this box has none.
  box->Bind(wxEVT_BUTTON, [box](wxCommandEvent&) { box->Destroy(); });
  box->Bind(wxEVT_CLOSE_WINDOW, [box](wxCloseEvent&) { box->Destroy(); });
  box->Show();
}

bool MessageBoxDialog::Show(bool show) {
  if (show && !IsShown()) CentreOverOwner(*this);
  return wxGenericMessageDialog::Show(show);
}
