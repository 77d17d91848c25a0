#include "platform/FileFaults.h"

#include <cerrno>

#include "platform/Seams.h"

namespace platform {

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string FolderKey(const std::string& folder) {
  std::string key = "folder " + folder;
  if (key.back() != '/') key += '/';
  return key;
}

}  // namespace

const char* FolderErrnoText(int err) { return err == ENOENT ? "(ENONT ==  errno)" : "(? ==  errno)"; }

void TellFolderFault(const std::string& folder, std::string_view text) { TellFault(FolderKey(folder), text); }

void TellDamagedFile(const std::string& path) {
  TellFault("file " + path, path + "\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。");
}

void TellUnreadableFile(const std::string& path) {
  TellFault("file " + path, path + "\nを読み込めませんでした。このファイルはそのまま残し、上書きしません。");
}

void TellFileKept(std::string_view saveWord, const std::string& path) {
  TellFault("file " + path, std::string(saveWord) + kSaveFailedText + "\n" + path +
                                "\nは読み込めなかったため、上書きしません。");
}

void TellSaveFailed(std::string_view saveWord, const std::string& path) {
  const bool full = errno == ENOSPC || errno == EDQUOT || errno == EFBIG;
  // A full disk fails every file of the folder alike: the first one tells it.
  const std::string key = full ? "full " + FolderOf(path) : "save " + path;
  if (TellFault(key, std::string(saveWord) + kSaveFailedText)) TellFault("check destination", kCheckDestinationText);
}

}  // namespace platform
