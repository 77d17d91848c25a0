/*
 * Converts UTF-8 text to code page 932 and writes it to one open file at a time. Write and
 * WriteLines share WriteConvertedLines, which splits m_bytes at each LF and checks a line's length
 * before writing it, while WritePiece checks and writes its text whole. A refused text or failed
 * write sets m_bStopped, after which these calls return at once, as they do before Open has
 * succeeded.
 */
#include "platform/OutputTextFile.h"

#include <cerrno>

#include "platform/Cp932.h"
#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/Seams.h"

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
  m_strPath = path;
  m_bOpenFailed = false;
  if (!CheckMakeDir(folder)) return;
  // Close has left m_file null, so an injected fault takes the same path below as a failed fopen.
  if (const int injected = platform::InjectedWriteFault(path); injected != 0) {
    errno = injected;
  } else {
    m_file = std::fopen(path.c_str(), "wb");
  }
  if (m_file != nullptr) return;
  m_bOpenFailed = true;
  if (m_messages.openFailureOnce) {
    platform::TellFileNotCreated(m_messages.openFailure, path);
  } else {
    platform::TellFileNotWritten(m_messages.openFailure, path);
  }
}

void OutputTextFile::Write(std::string_view utf8Text, int nIndentLevel) {
  if (m_file == nullptr || m_bStopped) return;
  std::string text;
  // With a level above 0 even an empty text gives a line, of TABs alone; at level 0 it gives none.
  if (nIndentLevel > 0) text.assign(static_cast<std::size_t>(nIndentLevel), '\t');
  text += utf8Text;
  cp932::FromUtf8(text, m_bytes);
  WriteConvertedLines(kLineBufferSize, m_messages.bufferOver);
}

void OutputTextFile::WriteLines(std::string_view utf8Text, std::size_t limit, std::string_view overMessage) {
  if (m_file == nullptr || m_bStopped) return;
  cp932::FromUtf8(utf8Text, m_bytes);
  WriteConvertedLines(limit, overMessage);
  if (m_bStopped) return;
  std::fflush(m_file);
  Written();
}

void OutputTextFile::WriteConvertedLines(std::size_t limit, std::string_view overMessage) {
  std::string_view rest = m_bytes;
  // A trail byte of code page 932 is never 0x0A, so the split is exact.
  while (!rest.empty()) {
    const std::size_t lf = rest.find('\n');
    const std::string_view line = rest.substr(0, lf);
    // A final LF leaves nothing over, so "a" and "a\n" both write one line.
    rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
    // The 1 is the LF: with a limit of 10, 8 bytes pass and 9 are refused. Lines before the
    // refused one are already written.
    if (line.size() + 1 >= limit) {
      Stop(overMessage);
      return;
    }
    std::fwrite(line.data(), 1, line.size(), m_file);
    std::fputc('\n', m_file);
    if (!Written()) return;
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
  Written();
}

void OutputTextFile::Stop(std::string_view message) {
  platform::MessageBox(message);
  m_bStopped = true;
}

bool OutputTextFile::Written() {
  // The stream's error flag stays set, so one check covers the writes and any flush before it.
  if (!std::ferror(m_file)) return true;
  StopUnwritten();
  return false;
}

void OutputTextFile::StopUnwritten() {
  // A full disk or the file-size limit: the file is cut short, so the run must not go on as if written.
  platform::TellFileNotWritten(m_messages.openFailure, m_strPath);
  m_bStopped = true;
}

void OutputTextFile::Close() {
  if (m_file == nullptr) return;
  // The last bytes reach the disk only now; a writer already stopped has told its fault.
  const bool failed = std::fclose(m_file) != 0;
  // Even a failed fclose ends the stream, so the pointer is dropped either way.
  m_file = nullptr;
  if (failed && !m_bStopped) StopUnwritten();
}
