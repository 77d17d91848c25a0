#include "platform/LargePages.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform {

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
constexpr std::size_t kHeapStep = std::size_t{64} << 20;
constexpr std::size_t kMaxHeapBlock = std::size_t{32} << 20;  // the largest mmap threshold there is
constexpr std::size_t kMmapThreshold = 128 * 1024;           // glibc's default
// Kept free at the top after an open: an edit's passes take their passing memory from there (still in
// large pages) instead of faulting in new pages, and a save adds no more than that to what stays resident.
constexpr std::size_t kAfterTopPad = std::size_t{4} << 20;

void AdviseLargePages(void* start, std::size_t size) {
  const auto from = (reinterpret_cast<std::uintptr_t>(start) + kLargePage - 1) & ~(kLargePage - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(start) + size) & ~(kLargePage - 1);
#ifdef MADV_HUGEPAGE
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

// Gives the pages of [start, start + size) at once, large ones where the range was advised for them and
// the kernel gives them. A kernel without the call leaves them to come one fault at a time, as before.
void Populate(void* start, std::size_t size) {
  constexpr std::uintptr_t kPage = 4096;
  const auto from = (reinterpret_cast<std::uintptr_t>(start) + kPage - 1) & ~(kPage - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(start) + size) & ~(kPage - 1);
#ifdef MADV_POPULATE_WRITE
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#endif
}

}  // namespace

LargeHeapPages::LargeHeapPages(std::size_t nExpectedBytes) {
  if (mallopt(M_TOP_PAD, static_cast<int>(kHeapStep)) == 0) return;
  m_bArmed = true;
  // One block larger than any free piece the heap may have left over, too small to be mapped on its
  // own for the moment, makes the heap's top grow by the block and the step.
  if (mallinfo2().keepcost < kHeapStep / 2) {
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMaxHeapBlock));
    // volatile: a block freed unused may otherwise never be asked for at all.
    void* volatile block = malloc(kMaxHeapBlock - 4096);
    free(block);
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMmapThreshold));
  }
  char* const end = static_cast<char*>(sbrk(0));
  const std::size_t size = mallinfo2().arena;
  if (end == reinterpret_cast<char*>(-1) || size == 0) return;
  AdviseLargePages(end - size, size);
  const std::size_t top = mallinfo2().keepcost;
  Populate(end - top, nExpectedBytes < top ? nExpectedBytes : top);
}

LargeHeapPages::~LargeHeapPages() {
  if (m_bArmed) mallopt(M_TOP_PAD, static_cast<int>(kAfterTopPad));
}

FileBytes::~FileBytes() { Release(); }

void FileBytes::Release() {
  if (m_mapping != nullptr) munmap(m_mapping, m_mappingSize);
  m_mapping = nullptr;
  m_mappingSize = 0;
  m_data = nullptr;
  m_size = 0;
  m_capacity = 0;
}

bool FileBytes::Map(std::size_t capacity) {
  Release();
  // A large page more than asked for, so that the bytes can start at a large page's bounds: otherwise
  // the pages at both ends stay small and the bytes between may fit no large page at all.
  const std::size_t size = capacity + kLargePage;
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return false;
  m_mapping = p;
  m_mappingSize = size;
  const auto start = (reinterpret_cast<std::uintptr_t>(p) + kLargePage - 1) & ~(kLargePage - 1);
  m_data = reinterpret_cast<char*>(start);
  m_capacity = capacity;
  AdviseLargePages(m_data, (capacity + kLargePage - 1) & ~(kLargePage - 1));
  Populate(m_data, capacity);
  return true;
}

ReadResult ReadWholeFile(const std::string& path, FileBytes& bytes) {
  bytes.Release();
  int fd = -1;
  std::size_t size = 0;
  const ReadResult opened = OpenForReading(path, fd, size);
  if (opened != ReadResult::ok) return opened;
  // One byte more than the file holds tells a file that grew while it was read.
  ReadResult result = bytes.Map(size + 1) ? ReadResult::ok : ReadResult::refused;
  while (result == ReadResult::ok) {
    const std::size_t room = bytes.m_capacity - bytes.m_size;
    if (room == 0) break;
    const ssize_t n = read(fd, bytes.m_data + bytes.m_size, room);
    if (n == 0) break;
    if (n < 0) {
      if (errno != EINTR) result = ReadResult::unreadable;
      continue;
    }
    bytes.m_size += static_cast<std::size_t>(n);
  }
  close(fd);
  if (result == ReadResult::ok && bytes.m_size == bytes.m_capacity) {
    // It grew: read it again the ordinary way, under the same limit.
    std::string grown;
    result = ReadWholeFile(path, grown);
    if (result == ReadResult::ok && bytes.Map(grown.size() + 1)) {
      grown.copy(bytes.m_data, grown.size());
      bytes.m_size = grown.size();
    } else if (result == ReadResult::ok) {
      result = ReadResult::refused;
    }
  }
  if (result != ReadResult::ok) bytes.Release();
  return result;
}

}  // namespace platform
