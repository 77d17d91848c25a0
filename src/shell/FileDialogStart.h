#pragma once
// Where the open and save-as dialogs of the record book start, and the name a saved book gets.
#include <string>

struct FileDialogStart {
  std::string strFolder;  ///< empty: the dialog's own choice
  std::string strName;    ///< the file name filled in, empty for none
};

/// The folder of the active book with its file name; a book not saved yet offers its title with ".car"
/// in the folder of the last book opened or saved (strLastPath, the first of the recent files); with no
/// active book, that folder and no name.
FileDialogStart StartOfFileDialog(const std::string& strActivePath, const std::string& strActiveTitle,
                                  const std::string& strLastPath);

/// The path a book is saved under: ".car" added only when the name does not end with it already (in
/// any case of letters).
std::string WithCarExtension(std::string strPath);
