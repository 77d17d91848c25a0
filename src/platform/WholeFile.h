#pragma once
// Whole files in memory: a file read into memory that is mapped and filled in one step (a record book of
// megabytes read into fresh heap memory would take its pages one fault at a time), and room to write one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace platform {

/// Memory for writing a file about as large as the one at path now (empty when there is none): an
/// archive that starts with it does not copy and clear its bytes again and again while they grow.
std::string RoomForFile(const std::string& path);

class WholeFile {
 public:
  WholeFile() = default;
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  /// Reads the file as ReadWholeFile does, with its answers; the bytes stay until the object goes.
  ReadResult Read(const std::string& path);
  std::string_view Bytes() const { return m_pMap ? std::string_view(m_pMap, m_nSize) : std::string_view(m_fallback); }

 private:
  void Release();

  char* m_pMap = nullptr;
  std::size_t m_nSize = 0;     ///< bytes read into the mapping
  std::size_t m_nMapped = 0;   ///< length of the mapping
  std::string m_fallback;      ///< when no mapping could be made, or the file changed while it was read
};

}  // namespace platform
