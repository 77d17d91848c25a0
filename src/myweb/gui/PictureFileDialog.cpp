/*
 * Gets a picture path from the installed handler if there is one, otherwise from a modal
 * wxFileDialog.
 */
#include "myweb/gui/PictureFileDialog.h"

#include <wx/filedlg.h>

namespace {
// Empty at start, so the native dialog is used until a handler is set.
PictureFileAsker g_handler;
}

std::string AskPictureFile(wxWindow* parent, const PictureFileRequest& request) {
  if (g_handler) return g_handler(request);
  wxFileDialog dialog(
      parent, wxS("画像の選択"), wxString::FromUTF8(request.strStartFolder),
      wxString::FromUTF8(request.strInitialName),
      wxS("JPEG Files (*.jpg)|*.jpg|BITMAP Files (*.bmp)|*.bmp|GIF Files (*.gif)|*.gif|All Files (*.*)|*.*"),
      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return "";
  return dialog.GetPath().utf8_string();
}

PictureFileAsker SetPictureFileDialogHandler(PictureFileAsker handler) {
  // Taken out before the assignment below overwrites it.
  PictureFileAsker previous = std::move(g_handler);
  g_handler = std::move(handler);
  return previous;
}
