#pragma once
// A 64-bit hash of a file's bytes, fed piece by piece as they are read or all at once as they are written,
// so that a book can tell its own bytes from another program's without keeping them. Not a defence
// against anyone who means to collide it: it tells files apart that merely changed.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

class ContentHash {
 public:
  /// Adds the next bytes; pieces of any size give the hash of the bytes joined.
  void Add(std::string_view bytes);
  /// The hash of every byte added so far (more may be added after).
  std::uint64_t Value() const;
  /// The hash of bytes at once.
  static std::uint64_t Of(std::string_view bytes);

 private:
  void Mix(std::uint64_t word);

  std::uint64_t m_state = 0x243F6A8885A308D3ull;
  std::uint64_t m_length = 0;
  unsigned char m_tail[8] = {};  ///< bytes of a word not yet whole
  std::size_t m_tailBytes = 0;
};

}  // namespace platform
