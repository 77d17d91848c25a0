// Saving through a temporary file and rename, and what keeps a file from being written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ContentHash.h"
#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/SaveLitter.h"

namespace platform {

namespace {

// The permissions a newly created file gets from this process (0666 less the umask).
mode_t NewFileMode() {
  static const mode_t mode = [] {
    mode_t mask = umask(022);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Gives the temporary file the old file's mode. A disk that keeps no modes (FAT through a driver without
// chmod, some network and phone disks) refuses it in one of these ways; the mode only carries the old
// file's bits over, so the file is saved without them rather than not at all.
bool CarryModeOver(int fd, mode_t mode, const std::string& path) {
  const int injected = InjectedModeFault(path);
  if (injected == 0 && fchmod(fd, mode) == 0) return true;
  const int err = injected != 0 ? injected : errno;
  if (err == ENOSYS || err == EPERM || err == ENOTSUP) return true;  // ENOTSUP is EOPNOTSUPP here
  errno = err;
  return false;
}

// The cause of a rename that found no temporary file (ENOENT): the folder moved away with the file
// (it is still linked somewhere, and the folder's path names no folder or another one), the file removed
// (it is linked nowhere, in a folder still there), or the folder gone.
int WhyTheTempFileIsNotThere(int written, const std::string& folder, const FolderId& folderId) {
  struct stat st;
  if (written < 0 || fstat(written, &st) != 0) return ENOENT;
  struct stat now;
  const bool bSameFolder =
      ::stat(folder.c_str(), &now) == 0 && S_ISDIR(now.st_mode) &&
      FolderId{static_cast<std::uint64_t>(now.st_dev), static_cast<std::uint64_t>(now.st_ino)} == folderId;
  if (st.st_nlink > 0) return bSameFolder ? ENOENT : kSaveFolderMoved;
  return IsUsableFolder(folder) ? kSaveFileVanished : ENOENT;
}

// A temporary file whose folder was moved away during the save is removed where the folder went.
void RemoveMovedTempFile(int written) {
  struct stat st;
  if (written < 0 || fstat(written, &st) != 0 || st.st_nlink == 0) return;
  std::vector<char> where(PATH_MAX + 1);
  const std::string link = "/proc/self/fd/" + std::to_string(written);
  const ssize_t n = readlink(link.c_str(), where.data(), where.size() - 1);
  if (n <= 0) return;
  const std::string moved(where.data(), static_cast<std::size_t>(n));
  const std::size_t slash = moved.rfind('/');
  const std::string_view prefix = kSaveTempPrefix;
  if (slash != std::string::npos && moved.compare(slash + 1, prefix.size(), prefix) == 0)
    unlink(moved.c_str());
}

}  // namespace

bool WriteFileAtomic(const std::string& linkOrPath, std::string_view bytes, Durability durability,
                     ReplaceGuard* guard) {
  const bool durable = durability == Durability::durable;
  // A link put where the book's own file was is replaced as that file would have been, never followed
  // to write over a file the book never saw.
  const bool bReplaceLink = guard && !guard->bFollowLink && IsSymbolicLink(linkOrPath);
  const std::string named = bReplaceLink ? linkOrPath : LinkTarget(linkOrPath);
  if (named.empty()) {
    errno = ELOOP;
    return false;
  }
  if (named.back() == '/') {
    errno = EISDIR;
    return false;
  }
  PathPlace place = PlaceOf(linkOrPath);
  if (bReplaceLink) {
    place.bLink = false;
    place.linkedAs = linkOrPath;
    if (!LocateName(linkOrPath, place.leadsTo, place.folder)) return false;
  } else if (place.leadsTo.empty() && !LocateName(named, place.leadsTo, place.folder)) {
    return false;
  }
  const std::string& path = place.leadsTo;
  // The system's own reason stands: a read-only disk is not a missing permission.
  if (const int refusal = bReplaceLink ? 0 : ReadOnlyReason(path); refusal != 0) {
    errno = refusal;
    return false;
  }
  const std::size_t slash = path.rfind('/');
  const std::string folder = path.substr(0, slash + 1);
  // What saves that died here left behind goes first: on a full disk it may be the room this one needs.
  RemoveStaleSaveFiles(folder);
  // A fixed short name, so a long target name cannot make the temporary name too long.
  std::string tempName = folder + kSaveTempPrefix + "XXXXXX";
  std::vector<char> temp(tempName.begin(), tempName.end());
  temp.push_back('\0');
  // A test's folder that takes no files refuses the temporary file, as a read-only one would.
  if (const int refused = InjectedFolderFault(folder); refused != 0) {
    errno = refused;
    return false;
  }
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;

  struct stat old;
  mode_t mode = !bReplaceLink && stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  const int injected = InjectedWriteFault(named);
  if (injected != 0) errno = injected;
  bool ok =
      injected == 0 && CarryModeOver(fd, mode, named) && WriteAll(fd, bytes) && (!durable || fsync(fd) == 0);
  int error = errno;
  // Held open across the rename, so that the file written is the one named afterwards (a rename changes
  // the node's change time), whatever the path holds a moment later, and so that a failed rename can
  // tell a folder moved away with it from the file removed.
  const int written = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  // As late as the file system lets it be told: another program's file put there during the save stays.
  if (ok && guard && !StillHolds(linkOrPath, guard->expected)) {
    guard->bChanged = true;
    ok = false;
    error = 0;
  }
  if (ok && rename(temp.data(), path.c_str()) != 0) {
    ok = false;
    error = errno;
    if (error == ENOENT) error = WhyTheTempFileIsNotThere(written, folder, place.folder);
  }
  if (ok && guard) {
    guard->written.identity = IdentityOfOpenFile(written);
    guard->written.contentHash = ContentHash::Of(bytes);
    guard->written.place = place;
  }
  if (!ok && unlink(temp.data()) != 0) RemoveMovedTempFile(written);
  if (written >= 0) close(written);
  if (!ok) {
    errno = error;
    return false;
  }
  // Make the rename itself durable; a failure here no longer endangers either version.
  if (int dir = durable ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1; dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}
bool IsReadOnlyFile(const std::string& path) { return ReadOnlyReason(path) != 0; }

int ReadOnlyReason(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return 0;
  if ((st.st_mode & 0222) == 0) return kSaveFileReadOnly;
  return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
