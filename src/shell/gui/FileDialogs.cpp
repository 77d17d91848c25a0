#include "shell/gui/FileDialogs.h"

#include <wx/filedlg.h>

#include <utility>

namespace {

FileDialogHandler& Handler() {
  static FileDialogHandler handler;
  return handler;
}

}  // namespace

std::string AskCarFileName(FileDialogKind kind, wxWindow* parent, const FileDialogStart& start) {
  std::string path;
  if (Handler()) {
    path = Handler()(kind, start);
  } else {
    const bool save = kind == FileDialogKind::saveAs;
    wxFileDialog dialog(parent, save ? wxString::FromUTF8("名前を付けて保存") : wxString::FromUTF8("開く"),
                        wxString::FromUTF8(start.strFolder), wxString::FromUTF8(start.strName),
                        wxString::FromUTF8("Car ﾌｧｲﾙ (*.car)|*.car"),
                        save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return {};
    path = dialog.GetPath().utf8_string();
  }
  if (path.empty() || kind == FileDialogKind::open) return path;
  return WithCarExtension(path);
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}
