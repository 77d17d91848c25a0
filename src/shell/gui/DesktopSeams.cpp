#include "shell/gui/DesktopSeams.h"

#include <sys/stat.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/Seams.h"
#include "shell/MessageBoxText.h"

namespace {

// The shell's codes for the failures the record book reports (its error texts are indexed by them).
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;
constexpr int kOpened = 33;

wxString ToWx(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

int ShowMessage(std::string_view text, int buttons, int icon) {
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
  wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  // wx's own box, with the lines broken here: GTK's box rewraps every line at its own width, and its
  // line breaking cuts Japanese anywhere ("くださ" / "い。").
  // The question over another program's file has キャンセル on Return: one key must never throw away what
  // someone else saved.
  const bool bCancelFirst = platform::SafeAnswerOf(buttons) == platform::IDCANCEL;
  if (bCancelFirst) style |= wxCANCEL_DEFAULT;
  wxGenericMessageDialog dialog(parent, ToWx(WrapMessageText(text)), wxS("Tavimor"), style);
  // wx makes the button of wxCANCEL_DEFAULT the default but may still give the focus to はい: both are set
  // once the buttons exist.
  if (bCancelFirst)
    dialog.Bind(wxEVT_INIT_DIALOG, [&dialog](wxInitDialogEvent& event) {
      event.Skip();
      if (auto* cancel = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL))) {
        cancel->SetDefault();
        cancel->SetFocus();
      }
    });
  // The buttons in the interface's language whatever the desktop's locale (the texts ask for
  // "[ ＯＫ ]" and "[ キャンセル ]").
  if (buttons == platform::MB_OVERWRITE_SAVEAS_CANCEL)
    dialog.SetYesNoCancelLabels(wxString::FromUTF8("上書きする(&O)"),
                                wxString::FromUTF8("名前を付けて保存(&A)"), wxString::FromUTF8("キャンセル"));
  else
    dialog.SetYesNoCancelLabels(wxString::FromUTF8("はい(&Y)"), wxString::FromUTF8("いいえ(&N)"),
                                wxString::FromUTF8("キャンセル"));
  dialog.SetOKCancelLabels(
      buttons == platform::MB_SAVEAS_CANCEL ? wxString::FromUTF8("名前を付けて保存(&A)") : wxS("OK"),
      wxString::FromUTF8("キャンセル"));
  switch (dialog.ShowModal()) {
    case wxID_YES: return platform::IDYES;
    case wxID_NO: return platform::IDNO;
    case wxID_CANCEL: return platform::IDCANCEL;
    default: return platform::IDOK;
  }
}

bool IsAddress(std::string_view target) {
  for (std::string_view scheme : {"http://", "https://", "ftp://", "file://", "mailto:"}) {
    if (target.substr(0, scheme.size()) == scheme) return true;
  }
  return false;
}

}  // namespace

int OpenOnDesktop(std::string_view target) {
  if (IsAddress(target)) return wxLaunchDefaultBrowser(ToWx(target)) ? kOpened : kNoAssociation;
  // Addresses typed without a scheme, as the Windows shell accepted them.
  if (target.substr(0, 4) == "www.") {
    return wxLaunchDefaultBrowser(ToWx("http://" + std::string(target))) ? kOpened : kNoAssociation;
  }
  if (target.empty()) return kFileNotFound;
  std::string path(target);
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    if (errno == EACCES) return kAccessDenied;
    std::string folder = path.substr(0, path.find_last_of('/') + 1);
    bool folderExists = folder.empty() || (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    return folderExists ? kFileNotFound : kPathNotFound;
  }
  if (access(path.c_str(), R_OK) != 0) return kAccessDenied;
  return wxLaunchDefaultApplication(ToWx(target)) ? kOpened : kNoAssociation;
}

void InstallDesktopSeams() {
  platform::SetMessageHandler(ShowMessage);
  platform::SetFatalHandler([](std::string_view text) {
    ShowMessage(text, platform::MB_OK, platform::MB_ICONERROR);
    // The record book ends at once here; the profile is written on every change, so nothing is lost
    // that a normal exit would have kept.
    std::_Exit(EXIT_FAILURE);
  });
  platform::SetShellOpenHandler(OpenOnDesktop);
}
