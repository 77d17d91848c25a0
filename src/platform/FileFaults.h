#pragma once
// How a failure with a file or the folder of the data files is told, so that each fault is one box
// per user action however many objects meet it (see MessageScope): the data folder that cannot be
// made or entered is one fault, a file that cannot be read (and is therefore kept) one fault, a full
// disk one fault for its folder.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char kFolderCreateFailedText[] = "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\n";
inline constexpr char kFolderAccessFailedText[] = "作業ﾃﾞｨﾚｸﾄﾘへの移動に失敗しました。";
inline constexpr char kSaveFailedText[] = "ファイルの保存に失敗しました。 ";
inline constexpr char kCheckDestinationText[] = "ファイルの保存先が有効であるか確認してください。 ";

/// The "(ENONT ==  errno)" or "(? ==  errno)" that ends a folder-creation text.
const char* FolderErrnoText(int err);
/// A text about the folder (not made, not entered): once for the folder.
void TellFolderFault(const std::string& folder, std::string_view text);
/// A file that exists but is damaged, too large or not a regular file: it is kept as it is.
void TellDamagedFile(const std::string& path);
/// A file that exists but could not be opened or read: it is kept as it is.
void TellUnreadableFile(const std::string& path);
/// A save refused because this file failed to load (one fault with that failure).
void TellFileKept(std::string_view saveWord, const std::string& path);
/// Tests make a write fail as a full or read-only disk would: while a handler is installed, every file
/// written asks it first and fails with the errno it returns (0: the write goes on).
using WriteFaultHandler = std::function<int(const std::string& path)>;
WriteFaultHandler SetWriteFaultHandler(WriteFaultHandler handler);
/// The errno a test makes the write of path fail with, or 0.
int InjectedWriteFault(const std::string& path);
/// Tests refuse a saved file its mode as a disk that keeps none would: while a handler is installed,
/// setting the mode of every file written asks it first and fails with the errno it returns (0: the
/// mode is set).
WriteFaultHandler SetModeFaultHandler(WriteFaultHandler handler);
/// The errno a test makes setting the mode of path fail with, or 0.
int InjectedModeFault(const std::string& path);
/// Tests make a folder take no new files as a read-only or forbidden one would: while a handler is
/// installed, every file written asks it with its folder ("/" at the end) and fails with the errno it
/// returns (0: the folder takes it).
WriteFaultHandler SetFolderFaultHandler(WriteFaultHandler handler);
/// The errno a test makes a write into folder fail with, or 0.
int InjectedFolderFault(const std::string& folder);
/// Why folder ("/" at the end) takes no new files: the errno a write there fails with, or 0.
int FolderRefusal(const std::string& folder);

/// Why a write failed with err, in the user's words: a line that starts "原因：".
std::string SaveFailureReason(int err);
/// The one box of a file that could not be written: failedText, the check text and the reason of errno
/// as the write left it, each on a line. A full disk is one fault for its folder, any other one per file;
/// and a folder that takes no files one for it and the cause (the files of one action written there fail
/// alike: the first one tells it).
void TellFileNotWritten(std::string_view failedText, const std::string& path);
/// As TellFileNotWritten, but one fault for the folder and the cause whatever the file: a folder that
/// takes no files fails every file of a run alike.
void TellFileNotCreated(std::string_view failedText, const std::string& path);
/// TellFileNotWritten with "<word>ファイルの保存に失敗しました。 ".
void TellSaveFailed(std::string_view saveWord, const std::string& path);

}  // namespace platform
