/*
 * Turns failures with files and folders into user messages and hands them to TellFault under a
 * key, which decides which failures count as one fault. Three handlers, each kept in its own
 * static, let tests supply errno values; the folder handler also steers FolderRefusal, which helps
 * choose the key for a failed write. TellFileNotWritten, TellFileNotCreated and TellSaveFailed
 * take the cause from errno, so call them straight after the failed operation, before anything
 * else can change it.
 */
#include "platform/FileFaults.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/Files.h"
#include "platform/Seams.h"

namespace platform {

namespace {

// Keeps the trailing slash: "data/a.txt" gives "data/", "/a.txt" gives "/", and a bare "a.txt"
// gives ".".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// Adding the slash makes "data" and "data/" one fault. The prefix keeps key non-empty, so back()
// is valid even for an empty folder.
std::string FolderKey(const std::string& folder) {
  std::string key = "folder " + folder;
  if (key.back() != '/') key += '/';
  return key;
}

// A static inside the function is built on first use, so it is ready even during another file's
// static initialization.
WriteFaultHandler& WriteFaultSeam() {
  static WriteFaultHandler handler;
  return handler;
}

WriteFaultHandler& ModeFaultSeam() {
  static WriteFaultHandler handler;
  return handler;
}

WriteFaultHandler& FolderFaultSeam() {
  static WriteFaultHandler handler;
  return handler;
}

}  // namespace

// Hands back the previous handler so a test can restore it; an empty one turns injection off.
WriteFaultHandler SetWriteFaultHandler(WriteFaultHandler handler) {
  return std::exchange(WriteFaultSeam(), std::move(handler));
}

int InjectedWriteFault(const std::string& path) {
  const WriteFaultHandler& handler = WriteFaultSeam();
  return handler ? handler(path) : 0;
}

WriteFaultHandler SetModeFaultHandler(WriteFaultHandler handler) {
  return std::exchange(ModeFaultSeam(), std::move(handler));
}

int InjectedModeFault(const std::string& path) {
  const WriteFaultHandler& handler = ModeFaultSeam();
  return handler ? handler(path) : 0;
}

WriteFaultHandler SetFolderFaultHandler(WriteFaultHandler handler) {
  return std::exchange(FolderFaultSeam(), std::move(handler));
}

int InjectedFolderFault(const std::string& folder) {
  const WriteFaultHandler& handler = FolderFaultSeam();
  return handler ? handler(folder) : 0;
}

int FolderRefusal(const std::string& folder) {
  // An injected errno wins and the real folder is not asked. Otherwise both write and search
  // permission are needed, since creating an entry in a folder takes both.
  if (const int injected = InjectedFolderFault(folder); injected != 0) return injected;
  return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

const char* FolderErrnoText(int err) { return err == ENOENT ? "(ENONT ==  errno)" : "(? ==  errno)"; }

void TellFolderFault(const std::string& folder, std::string_view text) { TellFault(FolderKey(folder), text); }

void TellDamagedFile(const std::string& path) {
  TellFault("file " + path,
            path + "\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。");
}

void TellUnreadableFile(const std::string& path) {
  TellFault("file " + path, path + "\nを読み込めませんでした。このファイルはそのまま残し、上書きしません。");
}

// Shares the "file " key with TellDamagedFile and TellUnreadableFile, which joins the refused save
// to the earlier load failure.
void TellFileKept(std::string_view saveWord, const std::string& path) {
  TellFault("file " + path, std::string(saveWord) + kSaveFailedText + "\n" + path +
                                "\nは読み込めなかったため、上書きしません。");
}

std::string SaveFailureReason(int err) {
  // The kSave... codes share this switch with errno values, so they must differ from every errno
  // listed here.
  switch (err) {
    case ENOSPC:
    case EDQUOT: return "原因：保存先のディスクに空きがありません。";
    case EACCES:
    case EPERM: return "原因：保存先に書き込む権限がありません。";
    case EROFS: return "原因：保存先のディスクは読み取り専用です。";
    case EFBIG: return "原因：ファイルが大きすぎて保存先に書き込めません。";
    case ENOENT:
    case ENOTDIR: return "原因：保存先のフォルダがありません。";
    case EISDIR: return "原因：保存先に同じ名前のフォルダがあります。";
    case ENAMETOOLONG: return "原因：ファイルの名前が長すぎます。";
    case kSaveFileReadOnly: return "原因：このファイルは読み取り専用に設定されています。";
    case kSaveFileVanished: return "原因：保存中のファイルがほかのプログラムによって削除されました。";
    case kSaveFolderMoved: return "原因：保存先のフォルダがほかのプログラムによって移動されました。";
    default: break;
  }
  // The system's own name of the error, for whoever the user asks for help.
  const char* name = strerrorname_np(err);
  // The name is null for a number the C library doesn't know, and the number itself is shown then.
  const std::string shown = name ? name : "errno " + std::to_string(err);
  return "原因：予期しないエラーが起きました（" + shown + "）。";
}

void TellFileNotWritten(std::string_view failedText, const std::string& path) {
  // Copied first, because FolderRefusal below may overwrite errno through access().
  const int err = errno;
  const bool full = err == ENOSPC || err == EDQUOT || err == EFBIG;
  const std::string folder = FolderOf(path);
  // A folder that refuses new files for the reason the write failed with fails every file of it alike:
  // the first file's own message tells it, once for the folder and the cause.
  const bool refused = !full && err != kSaveFileReadOnly && FolderRefusal(folder) == err;
  // A full disk fails every file of the folder alike: the first one tells it.
  const std::string key = full      ? "full " + folder
                          : refused ? "refused " + folder + " " + std::to_string(err)
                                    : "save " + path;
  // With EACCES (13 on Linux) for "data/a.txt", the key is "refused data/ 13" if the folder itself
  // refuses with 13, else "save data/a.txt".
  TellFault(key, std::string(failedText) + "\n" + kCheckDestinationText + "\n" + SaveFailureReason(err));
}

void TellFileNotCreated(std::string_view failedText, const std::string& path) {
  const int err = errno;
  TellFault("create " + FolderOf(path) + " " + std::to_string(err),
            std::string(failedText) + "\n" + kCheckDestinationText + "\n" + SaveFailureReason(err));
}

void TellSaveFailed(std::string_view saveWord, const std::string& path) {
  TellFileNotWritten(std::string(saveWord) + kSaveFailedText, path);
}

}  // namespace platform
