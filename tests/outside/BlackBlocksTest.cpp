#include "BlackBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A white screen of 40 x 24 pixels in blocks of 8, with rectangles painted on it.
struct Screen {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(40 * 24, 0xffffffu);
  void Fill(Box box, std::uint32_t colour) {
    for (int y = box.top; y <= box.bottom; ++y)
      for (int x = box.left; x <= box.right; ++x) pixels[static_cast<std::size_t>(y * 40 + x)] = colour;
  }
  PixelView View() const { return {pixels.data(), 40, 24, 40}; }
};

TEST(BlackBlocks, OnlyWhollyPureBlackBlocksCount) {
  struct Case {
    const char* what;
    Box black;
    std::uint32_t colour;
    bool bGaps;  ///< a light pixel in every row of every block, as between a text's strokes
    long pixels;
  };
  const Case cases[] = {
      {"one block exactly", {8, 8, 15, 15}, 0x000000u, false, 64},
      {"a rectangle over two blocks and parts of others", {4, 0, 23, 7}, 0x000000u, false, 128},
      {"the right edge's narrow blocks", {32, 0, 39, 23}, 0x000000u, false, 192},
      {"nearly black is not black", {0, 0, 39, 23}, 0x010000u, false, 0},
      {"the X server's unused top byte is no colour", {0, 0, 7, 7}, 0xff000000u, false, 64},
      {"a text's black pixels fill no block", {0, 0, 39, 23}, 0x000000u, true, 0},
  };
  for (const Case& c : cases) {
    Screen screen;
    BlackBlocks blocks(40, 24, 8);
    blocks.Update(screen.View(), {0, 0, 39, 23});
    EXPECT_EQ(blocks.BlackPixels(), 0) << c.what;
    screen.Fill(c.black, c.colour);
    if (c.bGaps)
      for (int y = 0; y < 24; ++y)
        for (int x = y % 8; x < 40; x += 8) screen.pixels[static_cast<std::size_t>(y * 40 + x)] = 0xffffffu;
    blocks.Update(screen.View(), c.black);
    EXPECT_EQ(blocks.BlackPixels(), c.pixels) << c.what;
  }
}

TEST(BlackBlocks, ABlockDrawnOverIsNoLongerCounted) {
  Screen screen;
  BlackBlocks blocks(40, 24, 8);
  screen.Fill({0, 0, 39, 23}, 0);
  blocks.Update(screen.View(), {0, 0, 39, 23});
  EXPECT_EQ(blocks.BlackPixels(), 40 * 24);
  // The window's picture drawn over part of it: only the changed box is looked at again.
  screen.Fill({8, 8, 8, 8}, 0xc0c0c0u);
  blocks.Update(screen.View(), {8, 8, 8, 8});
  EXPECT_EQ(blocks.BlackPixels(), 40 * 24 - 64);
  // An empty box changes nothing.
  blocks.Update(screen.View(), Box{});
  EXPECT_EQ(blocks.BlackPixels(), 40 * 24 - 64);
}

}  // namespace
