/*
 * Works out the folder and name a file dialog starts with and the path its answer is saved under,
 * by string handling alone without touching the disk. Both directions share the same test for the
 * ".car" ending, so a name offered and a name saved follow one rule.
 */
#include "shell/FileDialogStart.h"

#include <utility>

namespace {

const char kCarExtension[] = ".car";

std::string FolderOf(const std::string& strPath) {
  const std::size_t slash = strPath.rfind('/');
  return slash == std::string::npos ? std::string() : strPath.substr(0, slash + 1);
}

std::string NameOf(const std::string& strPath) {
  const std::size_t slash = strPath.rfind('/');
  return slash == std::string::npos ? strPath : strPath.substr(slash + 1);
}

// Letters are lowered by hand for A to Z only, so the result does not depend on the locale and
// "X.CAR" matches.
bool EndsWithCarExtension(const std::string& strName) {
  const std::size_t n = sizeof kCarExtension - 1;
  if (strName.size() <= n) return false;  // ".car" alone is no name
  for (std::size_t i = 0; i < n; ++i) {
    char c = strName[strName.size() - n + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kCarExtension[i]) return false;
  }
  return true;
}

}  // namespace

FileDialogStart StartOfFileDialog(const std::string& strActivePath, const std::string& strActiveTitle,
                                  const std::string& strLastPath) {
  // A path wins over the title; strLastPath counts only for a book without a file.
  if (!strActivePath.empty()) return {FolderOf(strActivePath), NameOf(strActivePath)};
  FileDialogStart start{FolderOf(strLastPath), std::string()};
  if (!strActiveTitle.empty()) start.strName = WithCarExtension(strActiveTitle);
  return start;
}

std::string WithCarExtension(std::string strPath) {
  if (!EndsWithCarExtension(NameOf(strPath))) strPath += kCarExtension;
  return strPath;
}

std::string SavedCarPath(std::string strChosen) {
  const std::size_t n = sizeof kCarExtension - 1;
  const std::string name = NameOf(strChosen);
  // "x.car.car" has 9 characters, more than 8, and is cut to "x.car". ".car.car" has exactly 8 and
  // stays, since cutting it would leave no name. Only one ending is removed, so "x.car.car.car"
  // becomes "x.car.car".
  if (name.size() > 2 * n && EndsWithCarExtension(name) &&
      EndsWithCarExtension(name.substr(0, name.size() - n)))
    strChosen.resize(strChosen.size() - n);
  return WithCarExtension(std::move(strChosen));
}

std::string OverwriteQuestion(const std::string& strPath) {
  return NameOf(strPath) + " は既に存在します。\n上書きしますか?";
}
