/*
 * Turns a stopped output file into an exception. The constructor and both write methods hand their
 * work to m_file and then check its stopped state, so a caller gets no further after a stop.
 */
#include "export/BrowseFile.h"

namespace {

OutputTextFile::Messages BrowseMessages(std::string_view strClassName, std::string_view strFileKind) {
  // For the class name CCssFile1 both folder messages end with "CCssFile1::CheckMakeDir(CString
  // strPath)".
  const std::string where = std::string(strClassName) + "::CheckMakeDir(CString strPath)";
  OutputTextFile::Messages messages;
  messages.openFailure = std::string(strFileKind) + "ファイルの保存に失敗しました。 ";
  messages.folderFailure = "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\n" + where;
  messages.folderTooDeep = "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。階層が既定数を超えています。\n" + where;
  return messages;
}

}  // namespace

BrowseFile::BrowseFile(std::string_view strClassName, std::string_view strFileKind,
                       const std::string& strFolderPath, const std::string& strFileName)
    : m_file(BrowseMessages(strClassName, strFileKind)) {
  // The parts are joined as they are, so strFolderPath must end with its separator: "out/" and
  // "a.css" give "out/a.css".
  m_file.Open(strFolderPath, strFolderPath + strFileName);
  ThrowIfStopped();
}

void BrowseFile::WritePiece(std::string_view text, std::size_t limit, std::string_view strWhere) {
  m_file.WritePiece(text, limit, "Buffer Count Over " + std::string(strWhere));
  ThrowIfStopped();
}

void BrowseFile::WriteLines(std::string_view text, std::size_t limit, std::string_view strWhere) {
  m_file.WriteLines(text, limit, "Buffer Count Over " + std::string(strWhere));
  ThrowIfStopped();
}

void BrowseFile::ThrowIfStopped() const {
  if (m_file.IsStopped()) throw BrowseRunStopped();
}
