#include "shell/gui/FileDialogs.h"

#include <wx/filedlg.h>

#include <utility>

#include "platform/Files.h"
#include "platform/Seams.h"

namespace {

FileDialogHandler& Handler() {
  static FileDialogHandler handler;
  return handler;
}

}  // namespace

std::string AskCarFileName(FileDialogKind kind, wxWindow* parent, const FileDialogStart& start) {
  FileDialogStart at = start;
  for (;;) {
    std::string chosen;
    if (Handler()) {
      chosen = Handler()(kind, at);
    } else {
      const bool save = kind == FileDialogKind::saveAs;
      wxFileDialog dialog(parent, save ? wxString::FromUTF8("名前を付けて保存") : wxString::FromUTF8("開く"),
                          wxString::FromUTF8(at.strFolder), wxString::FromUTF8(at.strName),
                          wxString::FromUTF8("Car ﾌｧｲﾙ (*.car)|*.car"),
                          save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
      if (dialog.ShowModal() != wxID_OK) return {};
      chosen = dialog.GetPath().utf8_string();
    }
    if (chosen.empty() || kind == FileDialogKind::open) return chosen;
    const std::string path = SavedCarPath(chosen);
    // The dialog asked about the name it gave, not about the one saved: an existing file under that one
    // is asked about here, and "いいえ" goes back to the dialog.
    if (path == chosen || !platform::FileExists(path) ||
        platform::MessageBox(OverwriteQuestion(path), platform::MB_YESNO, platform::MB_ICONWARNING) ==
            platform::IDYES)
      return path;
    const std::size_t slash = path.rfind('/');
    at = {path.substr(0, slash + 1), path.substr(slash + 1)};
  }
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}
