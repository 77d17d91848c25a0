#include "shell/gui/DesktopSeams.h"

#include <sys/stat.h>
#include <unistd.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Seams.h"
#include "shell/gui/MessageBoxDialog.h"
#include "shell/gui/MessageOwner.h"
#include "widgets/gui/gtk/DisplaySeat.h"

namespace {

// The shell's codes for the failures the record book reports (its error texts are indexed by them).
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;
constexpr int kOpened = 33;

wxString ToWx(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

const char* AnswerName(int answer) {
  switch (answer) {
    case platform::IDCANCEL: return "キャンセル";
    case platform::IDNO: return "いいえ";
    case platform::IDYES: return "はい";
    default: return "OK";
  }
}

/// No one can answer a box on a display without a seat, and GTK's modal loop would grab through the
/// seat that is not there: the box is shown without waiting where a window of the program can take it,
/// the text goes to the error output, and the answer is the one that does nothing.
int TellWithoutSeat(wxWindow* owner, std::string_view text, int buttons, int icon) {
  const int answer = platform::HarmlessAnswerOf(buttons);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  if (buttons != platform::MB_OK)
    std::fprintf(stderr, "（キーボードもマウスもない画面のため、%s と答えました）\n", AnswerName(answer));
  if (owner != nullptr) MessageBoxDialog::ShowWithoutWaiting(owner, text, buttons, icon);
  return answer;
}

int ShowMessage(std::string_view text, int buttons, int icon) {
  wxWindow* owner = MessageOwner();
  if (!gtk_parts::DisplayHasSeat()) return TellWithoutSeat(owner, text, buttons, icon);
  MessageBoxDialog box(owner, text, buttons, icon);
  return box.Ask();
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
