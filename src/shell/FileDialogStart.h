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

/// The path a save-as dialog's answer saves under: WithCarExtension, except that a name ending in ".car"
/// twice keeps one (the GTK dialog selects the name without its ".car", so "x.car" typed over the
/// selection comes back as "x.car.car").
std::string SavedCarPath(std::string strChosen);

/// The question asked when the path a book is saved under is not the one the file dialog asked about
/// and a file is there already.
std::string OverwriteQuestion(const std::string& strPath);
