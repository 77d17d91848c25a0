#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

std::string RoomForFile(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > kMaxReadBytes)
    return {};
  const auto size = static_cast<std::size_t>(st.st_size);
  return std::string(size + size / 8, '\0');
}

WholeFile::~WholeFile() { Release(); }

void WholeFile::Release() {
  if (m_pMap) munmap(m_pMap, m_nMapped);
  m_pMap = nullptr;
  m_nSize = m_nMapped = 0;
  std::string().swap(m_fallback);
}

ReadResult WholeFile::Read(const std::string& path) {
  Release();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd >= 0) {
    struct stat st;
    const bool plain = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
                       static_cast<std::uint64_t>(st.st_size) <= kMaxReadBytes;
    if (plain) {
      // One byte more than the file holds, so that a file grown meanwhile is noticed.
      const std::size_t want = static_cast<std::size_t>(st.st_size) + 1;
      void* p = mmap(nullptr, want, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
      if (p != MAP_FAILED) {
        m_pMap = static_cast<char*>(p);
        m_nMapped = want;
        bool ok = true;
        while (m_nSize < want) {
          const ssize_t n = read(fd, m_pMap + m_nSize, want - m_nSize);
          if (n == 0) break;
          if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
          }
          m_nSize += static_cast<std::size_t>(n);
        }
        close(fd);
        if (ok && m_nSize < want) return ReadResult::ok;
        Release();  // a read failure or a growing file: the plain read tells which
        return ReadWholeFile(path, m_fallback);
      }
    }
    close(fd);
  }
  // Empty files, folders, pipes, devices, missing files: the plain read answers them.
  return ReadWholeFile(path, m_fallback);
}

}  // namespace platform
