#pragma once
// Folders of the program, file names, whole-file reads, where a path leads, and saving through a
// temporary file and rename (Folders.cpp, FileNames.cpp, FileReads.cpp, FilePlaces.cpp, FileSaves.cpp).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// $XDG_DATA_HOME/tavimor/ (default ~/.local/share/tavimor/), created on first use; ends with "/".
std::string GetProgramFolder();
/// $XDG_CONFIG_HOME/tavimor/ (default ~/.config/tavimor/); ends with "/".
std::string GetConfigFolder();

/// Makes a folder and its parents level by level (at most 30 levels). Returns 0 on success or errno;
/// a path of more levels makes nothing and gives ENAMETOOLONG.
int CreateFolderLevels(std::string_view path);

/// The output writers' folder rule: at most this many levels, the root "/" counting as the first.
inline constexpr int kMaxOutputFolderLevels = 29;
enum class OutputFolderResult { made, tooDeep, failed };
/// Makes every missing level of an output folder (existing levels are fine). A path of more levels than
/// the rule allows is refused before anything is made.
OutputFolderResult MakeOutputFolder(std::string_view path);

/// A path with "\" read as "/" and a trailing "/" added when missing (for folder settings).
std::string NormaliseFolder(std::string_view folder);

/// A file name from user text that cannot leave its folder: no "/", no "\", no control characters, not
/// "." or ".."; empty input gives "_".
std::string SafeFileName(std::string_view userText);

/// The most bytes a file name may have.
constexpr std::size_t kMaxFileNameBytes = 255;
/// The name of a file named after a title: SafeFileName(title + suffix), with the title part cut at a
/// character boundary when the whole would pass kMaxFileNameBytes (shorter names are as they were).
std::string DerivedFileName(std::string_view title, std::string_view suffix);

/// No record book comes near this size; a larger file is damaged, not read.
constexpr std::size_t kMaxReadBytes = std::size_t{1} << 30;

enum class ReadResult {
  ok,
  missing,     ///< the file does not exist
  unreadable,  ///< it exists (a folder included) but could not be opened or read
  refused,     ///< neither a regular file nor a folder (a pipe, a device), or above kMaxReadBytes: damaged
};
/// Reads a whole file without waiting on a pipe or a device and without reserving more than it reads.
ReadResult ReadWholeFile(const std::string& path, std::string& bytes);
/// Opens a file for ReadWholeFile: ok with fd open and the file's size, or the result without an fd.
ReadResult OpenForReading(const std::string& path, int& fd, std::size_t& size);

/// Whether path is a regular file holding exactly bytes (its size is looked at before it is read), so
/// that a file rebuilt with the same bytes need not be written again.
bool FileHoldsBytes(const std::string& path, std::string_view bytes);

/// How far a written file must survive a crash of the machine.
enum class Durability {
  durable,      ///< flushed to the disk before and after it replaces the old file
  rebuildable,  ///< only replaced whole (files the program writes anew from other data on every change)
};

/// Which file a path names: its disk and node, its size, when it was last written and when its node last
/// changed (which no program can set back). Another program that writes over the file, in place or by
/// putting another file in its place, changes it; so may a mere touch, which is why KnownFile also keeps
/// the bytes' hash.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t mtimeSeconds = 0;
  std::int64_t mtimeNanoseconds = 0;
  std::int64_t ctimeSeconds = 0;
  std::int64_t ctimeNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};
/// The identity of the file path names, its links followed; none when there is no such file.
std::optional<FileIdentity> IdentityOf(const std::string& path);
/// The file that path finally names, the symbolic links of its last name followed (a relative link from
/// the link's own folder); path itself when it is no link, empty for a chain of links too long to be
/// anything but a loop.
std::string LinkTarget(const std::string& path);
/// The identity of the file open as fd: the one that is being read, whatever the path names meanwhile.
std::optional<FileIdentity> IdentityOfOpenFile(int fd);

/// A folder by its disk and node, however a path spells it.
struct FolderId {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FolderId&) const = default;
};

/// Where a path leads, every symbolic link on the way followed (those of its folders and of its last
/// name), whether or not a file is there. Another program that aims a link elsewhere, of a folder or of
/// the file, changes it; a link made anew to the same place under another spelling does not.
struct PathPlace {
  std::string leadsTo;  ///< the file's name in its folder's real path; empty: no such folder, or a loop
  FolderId folder;      ///< the folder leadsTo lies in
  FolderId nameFolder;  ///< the folder that holds the path's own last name (folder unless that is a link)
  bool bLink = false;   ///< the path's own last name is a symbolic link
  /// The file the links of the path's own last name name, as their text spells it (the path itself when
  /// it is no link): tells a link aimed elsewhere from a folder beyond it aimed elsewhere. Not compared.
  std::string linkedAs;
  /// The path's own last name in its folder's real path, that name not followed (leadsTo unless it is a
  /// link); empty when that folder cannot be found. Names the folder a link lay in once it is gone. Not
  /// compared.
  std::string realName;
  bool operator==(const PathPlace& other) const {
    return leadsTo == other.leadsTo && folder == other.folder && nameFolder == other.nameFolder &&
           bLink == other.bLink;
  }
  /// The same name in the same folder (both known), whatever the paths that led there.
  bool IsSamePlaceAs(const PathPlace& other) const;
};
PathPlace PlaceOf(const std::string& path);
/// The name named has in its folder's real path (real), and that folder's node: named's last name is not
/// followed, the links of its folders are. False with errno when the folder cannot be found.
bool LocateName(const std::string& named, std::string& real, FolderId& folder);
/// Whether the real path of place's folder still names that folder (no other folder put in its place).
bool IsStillThere(const PathPlace& place);

/// What a book knows of the file at its path, as it last read or wrote it.
struct KnownFile {
  std::optional<FileIdentity> identity;      ///< none: no file was there
  std::optional<std::uint64_t> contentHash;  ///< ContentHash of its bytes; none: not known
  PathPlace place;                           ///< where the path led
  bool operator==(const KnownFile&) const = default;
};
/// The file at path as it is now, its bytes' hash (none when it cannot be read) and its place included.
KnownFile CurrentFileAt(const std::string& path);
/// Whether path leads to the known file: to the same node, however links or folders spell the way, or
/// to the place it lay in (another file put there included).
bool LeadsToKnownFile(const std::string& path, const KnownFile& known);
/// Whether the times of a file of this identity show every change made to it by now: not on a disk that
/// keeps whole seconds only, nor within a moment of its last change (times move by the kernel's tick).
bool TimesShowEveryChange(const FileIdentity& id, std::int64_t nowSeconds);
/// Whether path still holds the file known. The same node does, however the path's links now spell the
/// way there, unless its times do not show every change (TimesShowEveryChange) and the bytes now differ;
/// another node at the known place does when the bytes are the same (a touch, a sync client writing the
/// same bytes anew). A file a link or a folder now leads to elsewhere never does, whatever it holds.
bool StillHolds(const std::string& path, const KnownFile& known);

/// A save that must not write over what someone else put at the path since it was last read or saved.
struct ReplaceGuard {
  KnownFile expected;       ///< what the path holds as far as the saver knows (no identity: no file)
  bool bFollowLink = true;  ///< a symbolic link at the path: its file is replaced (else the link itself)
  bool bChanged = false;    ///< set when the path held something else just before the replace
  KnownFile written;        ///< the file a successful save wrote, as the path names it
};

/// The errno-like cause of a save whose temporary file another program removed before it could take the
/// place of the old file (beyond every errno, so that it is never the system's).
inline constexpr int kSaveFileVanished = 0x10000;
/// The errno-like cause of a save refused because the file is set read-only (no write bit).
inline constexpr int kSaveFileReadOnly = 0x10001;
/// The errno-like cause of a save whose folder another program moved away (with the temporary file in
/// it) before the temporary file could take the place of the old file.
inline constexpr int kSaveFolderMoved = 0x10002;

/// Writes bytes to a temporary file in the same folder, then renames it over path (flushing first for a
/// durable file). A symbolic link is followed (unless a guard says otherwise): the file it names is
/// replaced and the link stays. Both go to the folder's real path, found once before the write, so that
/// a folder link aimed elsewhere meanwhile cannot carry the file into another folder. A read-only file
/// (no write bit, or no write access) is never replaced, for any user (kSaveFileReadOnly without a write
/// bit). On failure the old file is untouched, the temporary file removed, and false is returned with the
/// cause in errno (kSaveFileVanished: the temporary file went away during the save, kSaveFolderMoved: its
/// folder was moved away with it). With a guard, the path is looked at once more just before the
/// replace: when it no longer holds guard->expected (StillHolds), nothing is replaced and false is
/// returned with guard->bChanged set (errno 0).
/// Temporary files that saves which died left in the folder are removed first (SaveLitter.h).
bool WriteFileAtomic(const std::string& path, std::string_view bytes,
                     Durability durability = Durability::durable, ReplaceGuard* guard = nullptr);

/// Makes a write past the file-size limit (ulimit -f) fail with EFBIG, to be told like any failed save,
/// instead of ending the program with the book unsaved. Called once when the program starts.
void IgnoreFileSizeSignal();

/// Makes the last level of folder (a "/" at its end is allowed) with mode 0777 less the umask. 0 when it
/// was made or already exists, else errno (ENOENT: a level above it is missing).
int MakeLastFolderLevel(const std::string& folder);

/// True when folder is an existing directory that may be entered.
bool IsUsableFolder(const std::string& folder);

/// True when path names an existing file that may not be written: no write bit, or no write access.
bool IsReadOnlyFile(const std::string& path);
/// Why an existing file may not be written: kSaveFileReadOnly without a write bit, else the system's reason
/// for refusing write access (EROFS on a read-only disk, EACCES without permission); 0 when it may be.
int ReadOnlyReason(const std::string& path);

/// True when path itself is a symbolic link (whether or not it names a file).
bool IsSymbolicLink(const std::string& path);

/// True when path names an existing regular file (links followed).
bool FileExists(const std::string& path);

}  // namespace platform
