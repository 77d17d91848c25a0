/*
 * Sizes a zero-filled buffer from the file on disk plus an eighth for growth, so 800 bytes give
 * 900.
 */
#include "platform/SaveRoom.h"

#include <sys/stat.h>

#include <cstdint>

#include "platform/Files.h"

namespace platform {

std::string RoomForFile(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) > kMaxReadBytes)
    return {};
  const auto size = static_cast<std::size_t>(st.st_size);
  return std::string(size + size / 8, '\0');
}

}  // namespace platform
