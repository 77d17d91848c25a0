#include "platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <vector>

#include "platform/ContentHash.h"
#include "platform/FileFaults.h"
#include "platform/SaveLitter.h"

namespace platform {

namespace {

constexpr int kMaxFolderLevels = 30;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

// An XDG base folder: the variable when it holds an absolute path (relative ones are ignored, as the
// XDG rules say), else the home folder followed by the fallback.
std::string XdgFolder(const char* variable, const char* fallback) {
  std::string base;
  if (const char* value = std::getenv(variable); value && value[0] == '/') {
    base = value;
  } else {
    base = HomeFolder() + fallback;
  }
  if (base.back() != '/') base += '/';
  return base + "tavimor/";
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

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

FolderId FolderIdFrom(const struct stat& st) {
  return FolderId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// The name named has in its folder's real path, and that folder's node: named's last name is not
// followed, the links of its folders are. False with errno when the folder cannot be found.
bool Locate(const std::string& named, std::string& real, FolderId& folder) {
  const std::size_t slash = named.rfind('/');
  const std::string folderText = slash == std::string::npos ? std::string(".") : named.substr(0, slash + 1);
  char* resolved = ::realpath(folderText.c_str(), nullptr);
  if (!resolved) return false;
  real = resolved;
  std::free(resolved);
  struct stat st;
  if (::stat(real.c_str(), &st) != 0) return false;
  folder = FolderIdFrom(st);
  if (real.back() != '/') real += '/';
  real += named.substr(slash + 1);
  return true;
}

}  // namespace

std::string GetProgramFolder() {
  std::string folder = XdgFolder("XDG_DATA_HOME", "/.local/share");
  CreateFolderLevels(folder);
  return folder;
}

std::string GetConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", "/.config"); }

namespace {

// Where each component of the path ends: one level to create each; counted before touching the disk.
std::vector<std::size_t> LevelEnds(std::string_view path) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < path.size(); ++i) {
    bool endsHere = path[i] != '/' && (i + 1 == path.size() || path[i + 1] == '/');
    if (endsHere) ends.push_back(i + 1);
  }
  return ends;
}

}  // namespace

int CreateFolderLevels(std::string_view path) {
  if (path.empty()) return ENOENT;
  const std::vector<std::size_t> ends = LevelEnds(path);
  if (ends.size() > static_cast<std::size_t>(kMaxFolderLevels)) return ENAMETOOLONG;
  for (std::size_t end : ends) {
    std::string level(path.substr(0, end));
    if (mkdir(level.c_str(), 0777) == 0) continue;
    int error = errno;
    if (IsDirectory(level)) continue;
    return error == EEXIST ? ENOTDIR : error;
  }
  return 0;
}

OutputFolderResult MakeOutputFolder(std::string_view path) {
  const std::size_t levels = LevelEnds(path).size() + (!path.empty() && path.front() == '/' ? 1 : 0);
  if (levels > static_cast<std::size_t>(kMaxOutputFolderLevels)) return OutputFolderResult::tooDeep;
  return CreateFolderLevels(path) == 0 ? OutputFolderResult::made : OutputFolderResult::failed;
}

std::string NormaliseFolder(std::string_view folder) {
  std::string result;
  result.reserve(folder.size() + 1);
  for (char c : folder) {
    // A run of separators is one (a stored Windows path may hold doubled backslashes).
    if (IsSeparator(c)) {
      if (result.empty() || result.back() != '/') result += '/';
    } else {
      result += c;
    }
  }
  if (!result.empty() && result.back() != '/') result += '/';
  return result;
}

std::string SafeFileName(std::string_view userText) {
  std::string result;
  result.reserve(userText.size());
  for (std::size_t i = 0; i < userText.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(userText[i]);
    bool c1Control = c == 0xC2 && i + 1 < userText.size() &&
                     static_cast<unsigned char>(userText[i + 1]) >= 0x80 &&
                     static_cast<unsigned char>(userText[i + 1]) <= 0x9F;
    if (c1Control) {
      result += '_';
      ++i;
    } else if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') {
      result += '_';
    } else {
      result += static_cast<char>(c);
    }
  }
  if (result.empty() || result == "." || result == "..")
    result.assign(std::max<std::size_t>(1, result.size()), '_');
  return result;
}

std::string DerivedFileName(std::string_view title, std::string_view suffix) {
  std::string name = SafeFileName(std::string(title) + std::string(suffix));
  if (name.size() <= kMaxFileNameBytes || suffix.size() >= kMaxFileNameBytes) return name;
  // The suffix is ASCII and comes through unchanged, so what stands before it is the title's part.
  std::size_t cut = kMaxFileNameBytes - suffix.size();
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut) + name.substr(name.size() - suffix.size());
}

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
    if (!Locate(linkOrPath, place.leadsTo, place.folder)) return false;
  } else if (place.leadsTo.empty() && !Locate(named, place.leadsTo, place.folder)) {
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
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;

  struct stat old;
  mode_t mode = !bReplaceLink && stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  const int injected = InjectedWriteFault(named);
  if (injected != 0) errno = injected;
  bool ok =
      injected == 0 && CarryModeOver(fd, mode, named) && WriteAll(fd, bytes) && (!durable || fsync(fd) == 0);
  int error = errno;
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
  // Held open across the rename, so that the file written is the one named afterwards (a rename changes
  // the node's change time), whatever the path holds a moment later.
  const int written = ok && guard ? open(temp.data(), O_RDONLY | O_CLOEXEC) : -1;
  if (ok && rename(temp.data(), path.c_str()) != 0) {
    ok = false;
    error = errno;
    // The folder is there but the file being written is not: someone removed it during the save.
    if (error == ENOENT && IsUsableFolder(folder) && !FileExists(temp.data())) error = kSaveFileVanished;
  }
  if (ok && guard) {
    guard->written.identity = IdentityOfOpenFile(written);
    guard->written.contentHash = ContentHash::Of(bytes);
    guard->written.place = place;
  }
  if (written >= 0) close(written);
  if (!ok) {
    unlink(temp.data());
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

namespace {

std::string WithoutTrailingSlash(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

int MakeLastFolderLevel(const std::string& folder) {
  if (::mkdir(WithoutTrailingSlash(folder).c_str(), 0777) == 0) return 0;
  return errno == EEXIST ? 0 : errno;
}

bool IsUsableFolder(const std::string& folder) {
  std::error_code ec;
  const std::string path = WithoutTrailingSlash(folder);
  return std::filesystem::is_directory(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

bool IsReadOnlyFile(const std::string& path) { return ReadOnlyReason(path) != 0; }

int ReadOnlyReason(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return 0;
  if ((st.st_mode & 0222) == 0) return kSaveFileReadOnly;
  return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

namespace {

FileIdentity IdentityFrom(const struct stat& st) {
  FileIdentity id;
  id.device = static_cast<std::uint64_t>(st.st_dev);
  id.inode = static_cast<std::uint64_t>(st.st_ino);
  id.size = static_cast<std::int64_t>(st.st_size);
  id.mtimeSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  id.mtimeNanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  id.ctimeSeconds = static_cast<std::int64_t>(st.st_ctim.tv_sec);
  id.ctimeNanoseconds = static_cast<std::int64_t>(st.st_ctim.tv_nsec);
  return id;
}

bool SameNode(const FileIdentity& a, const FileIdentity& b) {
  return a.device == b.device && a.inode == b.inode;
}

std::optional<std::uint64_t> HashOfFile(const std::string& path) {
  std::string bytes;
  if (ReadWholeFile(path, bytes) != ReadResult::ok) return std::nullopt;
  return ContentHash::Of(bytes);
}

}  // namespace

std::string LinkTarget(const std::string& path) {
  constexpr int kMaxLinks = 40;
  std::string current = path;
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st;
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0) + PATH_MAX);
    ssize_t n = readlink(current.c_str(), target.data(), target.size());
    if (n <= 0) return current;
    std::string next(target.data(), static_cast<std::size_t>(n));
    if (next[0] != '/') {
      std::size_t slash = current.rfind('/');
      next = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + next;
    }
    current = std::move(next);
  }
  return {};
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return IdentityFrom(st);
}

bool PathPlace::IsSamePlaceAs(const PathPlace& other) const {
  return !leadsTo.empty() && !other.leadsTo.empty() && folder == other.folder &&
         leadsTo.substr(leadsTo.rfind('/')) == other.leadsTo.substr(other.leadsTo.rfind('/'));
}

PathPlace PlaceOf(const std::string& path) {
  PathPlace place;
  place.bLink = IsSymbolicLink(path);
  std::string ignored;
  Locate(path, ignored, place.nameFolder);
  const std::string target = LinkTarget(path);
  if (!target.empty() && target.back() != '/' && !Locate(target, place.leadsTo, place.folder))
    place.leadsTo.clear();
  return place;
}

bool IsStillThere(const PathPlace& place) {
  if (place.leadsTo.empty()) return false;
  struct stat st;
  const std::string folder = place.leadsTo.substr(0, place.leadsTo.rfind('/') + 1);
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && FolderIdFrom(st) == place.folder;
}

std::optional<FileIdentity> IdentityOfOpenFile(int fd) {
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0) return std::nullopt;
  return IdentityFrom(st);
}

KnownFile CurrentFileAt(const std::string& path) {
  KnownFile known;
  known.identity = IdentityOf(path);
  if (known.identity) known.contentHash = HashOfFile(path);
  known.place = PlaceOf(path);
  return known;
}

bool LeadsToKnownFile(const std::string& path, const KnownFile& known) {
  const std::optional<FileIdentity> now = IdentityOf(path);
  if (now && known.identity && SameNode(*now, *known.identity)) return true;
  return PlaceOf(path).IsSamePlaceAs(known.place);
}

bool TimesShowEveryChange(const FileIdentity& id, std::int64_t nowSeconds) {
  // A disk that keeps whole seconds only (FAT, some network and sync mounts) leaves every field as it was
  // after a same-size write within the second.
  if (id.mtimeNanoseconds == 0 && id.ctimeNanoseconds == 0) return false;
  // Elsewhere the times move by the kernel's tick (a few milliseconds): a file changed that lately may
  // have been changed again within the tick.
  return nowSeconds - id.ctimeSeconds >= 2;
}

bool StillHolds(const std::string& path, const KnownFile& known) {
  const std::optional<FileIdentity> now = IdentityOf(path);
  if (!now || !known.identity) return !now && !known.identity;
  // The file's node tells, not the text of the links on the way; another node only ever holds at the
  // place the known file lay in, never where a link or a folder now leads elsewhere, whatever it holds.
  if (!SameNode(*now, *known.identity) && !PlaceOf(path).IsSamePlaceAs(known.place)) return false;
  const bool bSame = *now == *known.identity;
  if (bSame && TimesShowEveryChange(*now, static_cast<std::int64_t>(std::time(nullptr)))) return true;
  // Read only when the times cannot tell: a touch, the same bytes written anew, or a coarse disk.
  if (!known.contentHash || now->size != known.identity->size) return bSame && !known.contentHash;
  return HashOfFile(path) == known.contentHash;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool IsSymbolicLink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
