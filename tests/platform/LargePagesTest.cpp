// The heap that grows in large steps only while a book is opened.
#include "platform/LargePages.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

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

}  // namespace
