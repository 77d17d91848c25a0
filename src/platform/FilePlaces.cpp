// Which file a path names and where it leads, links and folders followed, and whether it still holds
// the file a book knows.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/ContentHash.h"
#include "platform/Files.h"

namespace platform {

namespace {

FolderId FolderIdFrom(const struct stat& st) {
  return FolderId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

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

bool LocateName(const std::string& named, std::string& real, FolderId& folder) {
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
  if (!LocateName(path, place.realName, place.nameFolder)) place.realName.clear();
  const std::string target = LinkTarget(path);
  place.linkedAs = target;
  if (!target.empty() && target.back() != '/' && !LocateName(target, place.leadsTo, place.folder))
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
bool IsSymbolicLink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
