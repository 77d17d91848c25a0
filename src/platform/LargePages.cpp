#include "platform/LargePages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
constexpr std::size_t kHeapStep = std::size_t{64} << 20;
constexpr std::size_t kMaxHeapBlock = std::size_t{32} << 20;  // the largest mmap threshold there is
constexpr std::size_t kMmapThreshold = 128 * 1024;            // glibc's default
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

void ReturnFreedHeapPages() { malloc_trim(0); }

}  // namespace platform
