#pragma once
// A file read front to back through one small buffer used again for every piece. A record book's file
// is megabytes long: read whole, every 4 KB page of it is touched twice (read in, then parsed) and each
// first touch costs a fault, while a buffer of a few hundred kilobytes stays in the caches throughout.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ContentHash.h"
#include "platform/Files.h"

namespace platform {

class FileStream {
 public:
  static constexpr std::size_t kBufferBytes = 64 * 1024;
  /// The least a buffer holds: the largest fixed field of an archive (a double).
  static constexpr std::size_t kMinBufferBytes = 8;

  explicit FileStream(std::size_t nBufferBytes = kBufferBytes);
  ~FileStream();
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  /// Opens the file as ReadWholeFile (Files.h) would: the same results for a missing, unreadable or
  /// refused file, and nothing is read yet.
  ReadResult Open(const std::string& path);

  /// The file's size as far as it is known: its size when opened, corrected as soon as a read finds
  /// that it grew (held to kMaxReadBytes) or ends earlier.
  std::size_t Size() const { return m_size; }
  std::size_t BufferBytes() const { return m_capacity; }
  /// Which file is open (none before Open succeeds).
  std::optional<FileIdentity> Identity() const { return IdentityOfOpenFile(m_fd); }

  /// The bytes of the file from offset on that the buffer holds: at least n of them (n at most
  /// BufferBytes()) unless the file ends first or a read fails (see Result). offset lies between the
  /// previous call's offset and the end of what that call gave; the view holds until the next call.
  std::string_view From(std::size_t offset, std::size_t n);

  /// The hash of the whole file (ContentHash): what is left of it is read first, so no view From gave
  /// holds after it. None when a read fails.
  std::optional<std::uint64_t> HashToEnd();

  /// Looks at the file's size again, for a file that may have grown since it was last read.
  void LookAgainAtSize();

  /// ok, unreadable once a read failed, refused once the file grew past kMaxReadBytes: from then on
  /// nothing more is read.
  ReadResult Result() const { return m_result; }

 private:
  void Fill(std::size_t n);
  void Close();

  int m_fd = -1;
  std::unique_ptr<char[]> m_buffer;
  std::size_t m_capacity;
  std::size_t m_start = 0;   ///< the file offset of m_buffer[0]
  std::size_t m_filled = 0;  ///< bytes of the file held from m_buffer[0] on
  std::size_t m_size = 0;
  ContentHash m_hash;                            ///< of every byte read so far, in the file's order
  ReadResult m_result = ReadResult::unreadable;  // until opened
};

}  // namespace platform
