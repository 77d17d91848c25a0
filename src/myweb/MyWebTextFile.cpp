/*
 * Writes UTF-8 text to one output file at a time as lines of code page 932. Open comes first: it
 * closes an earlier file, makes the folder and creates the new file, and without an open file
 * Write does nothing. A folder failure or an overlong line sets m_bStopped, which nothing here
 * clears, whereas a file that cannot be created only leaves m_file null, so a later Open can still
 * succeed.
 */
#include "myweb/MyWebTextFile.h"

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/Seams.h"

namespace {

constexpr const char* kFolderFailure = "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCXmlFile1::CheckMakeDir(CString strPath)";
constexpr const char* kFolderTooDeep =
    "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。階層が既定数を超えています。\nCHTMLFileMyWebPage::CheckMakeDir(CString strPath)";
constexpr const char* kCheckSaveFolder = "ファイルの保存先が有効であるか確認してください。 ";

}  // namespace

bool MyWebTextFile::CheckMakeDir(const std::string& folder) {
  switch (platform::MakeOutputFolder(folder)) {
    case platform::OutputFolderResult::made: return true;
    case platform::OutputFolderResult::tooDeep: platform::MessageBox(kFolderTooDeep); break;
    case platform::OutputFolderResult::failed: platform::MessageBox(kFolderFailure); break;
  }
  // Both failures leave the switch by break and meet here.
  m_bStopped = true;
  return false;
}

void MyWebTextFile::Open(const std::string& folder, const std::string& path) {
  // Closing first keeps the old handle from leaking, and it happens even when the folder then
  // fails.
  Close();
  if (!CheckMakeDir(folder)) return;
  // Binary mode keeps LF from becoming CR LF on Windows; an existing file is emptied.
  m_file = std::fopen(path.c_str(), "wb");
  if (m_file == nullptr) {
    platform::MessageBox(m_messages.openFailure);
    platform::MessageBox(kCheckSaveFolder);
  }
}

void MyWebTextFile::Write(std::string_view utf8Text, int nIndentLevel) {
  if (m_file == nullptr || m_bStopped) return;
  std::string text;
  if (nIndentLevel > 0) text.assign(static_cast<std::size_t>(nIndentLevel), '\t');
  text += utf8Text;
  // Converted before the split because the length limit counts code page 932 bytes, not UTF-8
  // bytes.
  cp932::FromUtf8(text, m_bytes);
  std::string_view rest = m_bytes;
  // A trail byte of code page 932 is never 0x0A, so the split is exact.
  while (!rest.empty()) {
    const std::size_t lf = rest.find('\n');
    const std::string_view line = rest.substr(0, lf);
    // A final LF adds no empty line: "a" and "a\n" both write one line, "a\n\n" writes two.
    rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
    // The 1 stands for the LF: 65534 bytes pass, 65535 are refused. Lines before the refused one
    // are already written.
    if (line.size() + 1 >= kLineBufferSize) {
      platform::MessageBox(m_messages.bufferOver);
      m_bStopped = true;
      return;
    }
    std::fwrite(line.data(), 1, line.size(), m_file);
    std::fputc('\n', m_file);
  }
}

void MyWebTextFile::Close() {
  if (m_file != nullptr) std::fclose(m_file);
  m_file = nullptr;
}
