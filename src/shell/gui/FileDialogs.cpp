#include "shell/gui/FileDialogs.h"

#include <wx/filedlg.h>

#include <utility>

namespace {

FileDialogHandler& Handler() {
  static FileDialogHandler handler;
  return handler;
}

std::string WithCarExtension(std::string path) {
  const std::size_t slash = path.rfind('/');
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.size() < 4 || name.compare(name.size() - 4, 4, ".car") != 0) path += ".car";
  return path;
}

}  // namespace

std::string AskCarFileName(FileDialogKind kind, wxWindow* parent, const std::string& strSuggestedTitle) {
  std::string path;
  if (Handler()) {
    path = Handler()(kind, strSuggestedTitle);
  } else {
    const bool save = kind == FileDialogKind::saveAs;
    wxFileDialog dialog(parent, save ? wxString::FromUTF8("名前を付けて保存") : wxString::FromUTF8("開く"),
                        wxEmptyString, save ? wxString::FromUTF8(strSuggestedTitle) : wxString(),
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
