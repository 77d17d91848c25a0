#include "platform/OutputTextFile.h"

#include <cerrno>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/Seams.h"

namespace {

constexpr const char* kCheckSaveFolder = "ファイルの保存先が有効であるか確認してください。 ";

}  // namespace

bool OutputTextFile::CheckMakeDir(const std::string& folder) {
  switch (platform::MakeOutputFolder(folder)) {
    case platform::OutputFolderResult::made: return true;
    case platform::OutputFolderResult::tooDeep: Stop(m_messages.folderTooDeep); break;
    case platform::OutputFolderResult::failed: Stop(m_messages.folderFailure); break;
  }
  return false;
}

void OutputTextFile::Open(const std::string& folder, const std::string& path) {
  Close();
  m_bOpenFailed = false;
  if (!CheckMakeDir(folder)) return;
  m_file = std::fopen(path.c_str(), "wb");
  if (m_file != nullptr) return;
  const int err = errno;
  m_bOpenFailed = true;
  if (m_messages.openFailureOnce) {
    platform::TellFault("create in " + folder + " " + std::to_string(err),
                        m_messages.openFailure + "\n" + kCheckSaveFolder);
    return;
  }
  platform::MessageBox(m_messages.openFailure);
  platform::MessageBox(kCheckSaveFolder);
}

void OutputTextFile::Write(std::string_view utf8Text, int nIndentLevel) {
  if (m_file == nullptr || m_bStopped) return;
  std::string text;
  if (nIndentLevel > 0) text.assign(static_cast<std::size_t>(nIndentLevel), '\t');
  text += utf8Text;
  cp932::FromUtf8(text, m_bytes);
  WriteConvertedLines(kLineBufferSize, m_messages.bufferOver);
}

void OutputTextFile::WriteLines(std::string_view utf8Text, std::size_t limit, std::string_view overMessage) {
  if (m_file == nullptr || m_bStopped) return;
  cp932::FromUtf8(utf8Text, m_bytes);
  WriteConvertedLines(limit, overMessage);
  if (m_file != nullptr) std::fflush(m_file);
}

void OutputTextFile::WriteConvertedLines(std::size_t limit, std::string_view overMessage) {
  std::string_view rest = m_bytes;
  // A trail byte of code page 932 is never 0x0A, so the split is exact.
  while (!rest.empty()) {
    const std::size_t lf = rest.find('\n');
    const std::string_view line = rest.substr(0, lf);
    rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
    if (line.size() + 1 >= limit) {
      Stop(overMessage);
      return;
    }
    std::fwrite(line.data(), 1, line.size(), m_file);
    std::fputc('\n', m_file);
  }
}

void OutputTextFile::WritePiece(std::string_view utf8Text, std::size_t limit, std::string_view overMessage) {
  if (m_file == nullptr || m_bStopped) return;
  cp932::FromUtf8(utf8Text, m_bytes);
  if (m_bytes.size() >= limit) {
    Stop(overMessage);
    return;
  }
  std::fwrite(m_bytes.data(), 1, m_bytes.size(), m_file);
  std::fflush(m_file);
}

void OutputTextFile::Stop(std::string_view message) {
  platform::MessageBox(message);
  m_bStopped = true;
}

void OutputTextFile::Close() {
  if (m_file != nullptr) std::fclose(m_file);
  m_file = nullptr;
}
