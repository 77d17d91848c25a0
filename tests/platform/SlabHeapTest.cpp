// The slab heap: blocks apart and intact whatever their size, and slabs given back when their blocks are.
#include "platform/SlabHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct Block {
  unsigned char* p;
  std::size_t size;
  unsigned char fill;
};

}  // namespace

TEST(SlabHeap, BlocksOfEverySizeAreAlignedAndApartAndKeepWhatIsWritten) {
  platform::SlabHeap heap;
  // Sizes within a step, on a step, of the entries, at the largest pooled and beyond it.
  const std::size_t sizes[] = {1, 40, 48, 64, 100, 1432, 2264, platform::SlabHeap::kLargest, 5000};
  std::vector<Block> blocks;
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    for (std::size_t size : sizes) {
      auto* p = static_cast<unsigned char*>(heap.Take(size));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u) << size;
      const auto fill = static_cast<unsigned char>(random());
      std::memset(p, fill, size);
      blocks.push_back({p, size, fill});
    }
    // Some blocks go back in between, so that later ones reuse their places.
    if (round % 3 == 2) {
      for (int k = 0; k < 4; ++k) {
        const std::size_t at = random() % blocks.size();
        heap.Give(blocks[at].p, blocks[at].size);
        blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(at));
      }
    }
  }
  for (const Block& b : blocks) {
    ASSERT_EQ(std::count(b.p, b.p + b.size, b.fill), static_cast<std::ptrdiff_t>(b.size)) << b.size;
  }
  for (const Block& b : blocks) heap.Give(b.p, b.size);
}

TEST(SlabHeap, SlabsGoBackWhenAllTheirBlocksHaveKeepingOneSpare) {
  platform::SlabHeap heap;
  std::vector<void*> blocks;
  for (int k = 0; k < 1000; ++k) blocks.push_back(heap.Take(2264));
  EXPECT_GT(heap.SlabCount(), 10u);
  std::shuffle(blocks.begin(), blocks.end(), std::mt19937(3));
  for (void* p : blocks) heap.Give(p, 2264);
  EXPECT_EQ(heap.SlabCount(), 1u);  // the spare

  // An entry made and freed again, as an edit does, reuses the spare.
  void* again = heap.Take(2264);
  EXPECT_EQ(heap.SlabCount(), 1u);
  heap.Give(again, 2264);
  EXPECT_EQ(heap.SlabCount(), 1u);
}

TEST(SlabHeap, BlocksBeyondTheLargestComeFromTheGeneralHeap) {
  platform::SlabHeap heap;
  void* p = heap.Take(platform::SlabHeap::kLargest + 1);
  EXPECT_EQ(heap.SlabCount(), 0u);
  heap.Give(p, platform::SlabHeap::kLargest + 1);
}
