#include "platform/SaveLitter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// mkstemp's letters, spelt out: isalnum would follow the locale.
bool IsTempLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsSaveTempName(std::string_view name) {
  constexpr std::string_view prefix = kSaveTempPrefix;
  if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) return false;
  for (char c : name.substr(prefix.size()))
    if (!IsTempLetter(c)) return false;
  return true;
}

void RemoveStaleSaveFiles(const std::string& folder) {
  const int savedErrno = errno;
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = dir < 0 ? nullptr : fdopendir(dir);
  if (listing == nullptr) {
    if (dir >= 0) close(dir);
    errno = savedErrno;
    return;
  }
  const std::time_t now = std::time(nullptr);
  const uid_t user = geteuid();
  while (const dirent* entry = readdir(listing)) {
    if (!IsSaveTempName(entry->d_name)) continue;
    struct stat st;
    if (fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // A time ahead of the clock (another machine's, on a network folder) makes the file young.
    if (!S_ISREG(st.st_mode) || st.st_uid != user || now - st.st_mtime < kStaleSaveSeconds) continue;
    unlinkat(dir, entry->d_name, 0);
  }
  closedir(listing);
  errno = savedErrno;
}

}  // namespace platform
