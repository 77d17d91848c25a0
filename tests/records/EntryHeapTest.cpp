// Entries come from a heap of their own, and go back to it with their own class's size.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/SlabHeap.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"

TEST(EntryHeap, EntriesComeFromItAndGoBackToIt) {
  if (platform::kAddressChecked)
    GTEST_SKIP() << "an address-checking build takes entries from the general heap";
  platform::SlabHeap& heap = CLog::EntryHeap();
  const std::size_t before = heap.SlabCount();
  std::vector<std::unique_ptr<CLog>> entries;
  for (int k = 0; k < 1000; ++k) {
    if (k % 2 == 0)
      entries.push_back(std::make_unique<CKyuuyu>());
    else
      entries.push_back(std::make_unique<CSoukou>());
  }
  // The entries fill about thirty slabs; earlier users of the heap may have left a few with room.
  EXPECT_GT(heap.SlabCount(), before + 10);
  entries.clear();  // freed through the base class: the heap is told each entry's own size
  EXPECT_LE(heap.SlabCount(), before + 2);
}
