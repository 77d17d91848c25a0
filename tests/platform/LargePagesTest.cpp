// The heap that grows in large steps only while a book is opened.
#include "platform/LargePages.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

TEST(LargeHeapPages, TheHeapKeepsRoomOnlyWhileOpeningAndGivesItBackAfterwards) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer brings a heap of its own";
#endif
  std::vector<void*> blocks;
  {
    const platform::LargeHeapPages largePages;
    EXPECT_GE(mallinfo2().keepcost, std::size_t{32} << 20);
    for (int i = 0; i < 20000; ++i) blocks.push_back(malloc(1000));
  }
  for (void* p : blocks) free(p);
  // A block freed at the top of the heap afterwards gives the free top back but for a few megabytes
  // (within the scope 64 MB would stay).
  void* volatile last = malloc(100 * 1024);
  free(last);
  EXPECT_LT(mallinfo2().keepcost, std::size_t{32} << 20);
}

TEST(LargeHeapPages, GiveTheExpectedPagesOfTheFreeTopAtOnce) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer brings a heap of its own";
#endif
  constexpr std::size_t kExpected = std::size_t{16} << 20;
  const platform::LargeHeapPages largePages(kExpected);
  // Nothing has been allocated since: every page of the free top's first 16 MB is resident already.
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t from = (end - mallinfo2().keepcost + page - 1) & ~(page - 1);
  std::vector<unsigned char> resident(kExpected / page - 1);
  ASSERT_EQ(mincore(reinterpret_cast<void*>(from), resident.size() * page, resident.data()), 0);
  std::size_t nResident = 0;
  for (unsigned char r : resident) nResident += r & 1;
  EXPECT_EQ(nResident, resident.size());
}

// Of the whole pages in [from, to), how many are resident.
std::size_t ResidentPages(std::uintptr_t from, std::uintptr_t to, std::size_t* nPages) {
  const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  from = (from + page - 1) & ~(page - 1);
  to &= ~(page - 1);
  std::vector<unsigned char> resident(to > from ? (to - from) / page : 0);
  *nPages = resident.size();
  if (resident.empty() || mincore(reinterpret_cast<void*>(from), to - from, resident.data()) != 0) return 0;
  std::size_t n = 0;
  for (unsigned char r : resident) n += r & 1;
  return n;
}

TEST(LargeHeapPages, FreedBlocksBetweenLiveOnesGiveTheirPagesBack) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer brings a heap of its own";
#endif
  // A closed book's entries, freed below a block that stays: the heap's top cannot shrink past it.
  std::vector<char*> blocks;
  for (int i = 0; i < 20000; ++i) {
    blocks.push_back(static_cast<char*>(malloc(1000)));
    blocks.back()[0] = 1;
  }
  void* volatile stays = malloc(1000);
  std::uintptr_t from = UINTPTR_MAX, to = 0;
  for (char* p : blocks) {
    from = std::min(from, reinterpret_cast<std::uintptr_t>(p));
    to = std::max(to, reinterpret_cast<std::uintptr_t>(p) + 1000);
  }
  for (char* p : blocks) free(p);
  std::size_t nPages = 0;
  const std::size_t before = ResidentPages(from, to, &nPages);
  ASSERT_GT(nPages, 1000u);
  EXPECT_GT(before, nPages / 2) << "freed pages are kept by the heap";

  platform::ReturnFreedHeapPages();
  EXPECT_LT(ResidentPages(from, to, &nPages), nPages / 10);
  free(stays);
}

}  // namespace
