// Whole-file reads that never wait on a pipe or a device.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <new>

#include "platform/Files.h"

namespace platform {

bool FileHoldsBytes(const std::string& path, std::string_view bytes) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) != bytes.size())
    return false;
  std::string old;
  return ReadWholeFile(path, old) == ReadResult::ok && old == bytes;
}

ReadResult OpenForReading(const std::string& path, int& fd, std::size_t& size) {
  // Not blocking, so that opening a named pipe cannot wait for a writer.
  fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno == ENOENT ? ReadResult::missing : ReadResult::unreadable;
  struct stat st;
  ReadResult result = ReadResult::ok;
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
    result = ReadResult::unreadable;
  else if (!S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > kMaxReadBytes)
    result = ReadResult::refused;
  if (result != ReadResult::ok) {
    close(fd);
    fd = -1;
    return result;
  }
  size = static_cast<std::size_t>(st.st_size);
  return ReadResult::ok;
}

ReadResult ReadWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  int fd = -1;
  std::size_t size = 0;
  ReadResult result = OpenForReading(path, fd, size);
  if (result != ReadResult::ok) return result;
  try {
    bytes.reserve(size);
    char buffer[65536];
    for (;;) {
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        result = ReadResult::unreadable;
        break;
      }
      // A file that grows while it is read is held to the same limit.
      if (bytes.size() + static_cast<std::size_t>(n) > kMaxReadBytes) {
        result = ReadResult::refused;
        break;
      }
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    result = ReadResult::refused;
  }
  close(fd);
  if (result != ReadResult::ok) std::string().swap(bytes);
  return result;
}
}  // namespace platform
