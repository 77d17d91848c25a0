#include "platform/FileStream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

FileStream::FileStream(std::size_t nBufferBytes) : m_capacity(std::max(nBufferBytes, kMinBufferBytes)) {}

FileStream::~FileStream() { Close(); }

void FileStream::Close() {
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
}

ReadResult FileStream::Open(const std::string& path) {
  Close();
  m_start = 0;
  m_filled = 0;
  m_size = 0;
  m_hash = ContentHash();
  m_result = OpenForReading(path, m_fd, m_size);
  // Not zeroed: only the bytes read into it are ever looked at.
  if (m_result == ReadResult::ok && !m_buffer) m_buffer = std::make_unique_for_overwrite<char[]>(m_capacity);
  return m_result;
}

std::string_view FileStream::From(std::size_t offset, std::size_t n) {
  std::size_t skip = offset - m_start;
  if (m_filled - skip < n && m_result == ReadResult::ok) {
    // What is left of the buffer goes to its front and the rest fills up behind it.
    std::memmove(m_buffer.get(), m_buffer.get() + skip, m_filled - skip);
    m_filled -= skip;
    m_start = offset;
    skip = 0;
    Fill(std::min(n, m_capacity));
  }
  return {m_buffer.get() + skip, m_filled - skip};
}

void FileStream::Fill(std::size_t n) {
  while (m_filled < n) {
    const ssize_t got = read(m_fd, m_buffer.get() + m_filled, m_capacity - m_filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      m_result = ReadResult::unreadable;
      return;
    }
    if (got == 0) {
      // The file ends here, earlier than it did when opened if it shrank meanwhile.
      m_size = m_start + m_filled;
      return;
    }
    m_hash.Add({m_buffer.get() + m_filled, static_cast<std::size_t>(got)});
    m_filled += static_cast<std::size_t>(got);
    if (m_start + m_filled > m_size) LookAgainAtSize();
    if (m_result != ReadResult::ok) return;
  }
}

std::optional<std::uint64_t> FileStream::HashToEnd() {
  for (;;) {
    if (m_result != ReadResult::ok) return std::nullopt;
    m_start += m_filled;
    m_filled = 0;
    Fill(m_capacity);
    if (m_filled < m_capacity && m_result == ReadResult::ok) return m_hash.Value();
  }
}

void FileStream::LookAgainAtSize() {
  if (m_result != ReadResult::ok) return;
  struct stat st;
  if (fstat(m_fd, &st) != 0) {
    m_result = ReadResult::unreadable;
    return;
  }
  // A file that grows while it is read is held to the same limit as one read whole.
  m_size = std::max(static_cast<std::size_t>(st.st_size), m_start + m_filled);
  if (m_size > kMaxReadBytes) m_result = ReadResult::refused;
}

}  // namespace platform
