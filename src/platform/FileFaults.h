#pragma once
// How a failure with a file or the folder of the data files is told, so that each fault is one box
// per user action however many objects meet it (see MessageScope): the data folder that cannot be
// made or entered is one fault, a file that cannot be read (and is therefore kept) one fault, a full
// disk one fault for its folder.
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
/// The two boxes of a write that failed ("<word>ファイルの保存に失敗しました。 ", then the check text),
/// judged by errno as the write left it.
void TellSaveFailed(std::string_view saveWord, const std::string& path);

}  // namespace platform
