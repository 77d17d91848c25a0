// Finding buttons and a tab's underline on a small screen painted by hand.
#include "ScreenSearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint32_t kPage = 0xffffff;
constexpr std::uint32_t kButton = 0x646e78;  // 100, 110, 120
constexpr std::uint32_t kUnderline = 0x3584e4;

struct Screen {
  int width;
  int height;
  std::vector<std::uint32_t> pixels;
  Screen(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), kPage) {}
  void Fill(int left, int top, int right, int bottom, std::uint32_t colour) {
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) pixels[static_cast<std::size_t>(y * width + x)] = colour;
  }
  PixelView View() const { return {pixels.data(), width, height, width}; }
};

TEST(ScreenSearch, ButtonsLeftToRightEachInOnePieceAroundItsGlyph) {
  Screen screen(60, 20);
  screen.Fill(30, 2, 39, 11, kButton);
  screen.Fill(34, 5, 35, 8, kPage);  // the white glyph inside does not split the button
  screen.Fill(10, 3, 19, 12, kButton);
  screen.Fill(50, 3, 52, 5, kButton);  // too small: a stray of the same colour
  const auto blobs = FindColourBlobs(screen.View(), {100, 110, 120}, 6, 8, 1, {0, 0, 59, 19});
  ASSERT_EQ(blobs.size(), 2u);
  EXPECT_EQ(blobs[0].left, 10);
  EXPECT_EQ(blobs[0].CentreY(), 7);
  EXPECT_EQ(blobs[1].left, 30);
  EXPECT_EQ(blobs[1].right, 39);
}

TEST(ScreenSearch, AButtonCutInTwoByItsGlyphIsOneButton) {
  Screen screen(40, 20);
  screen.Fill(10, 2, 25, 17, kButton);
  screen.Fill(17, 2, 18, 17, kPage);  // a bar from top to bottom, as "|" is drawn at a scale of 2
  const auto blobs = FindColourBlobs(screen.View(), {100, 110, 120}, 6, 10, 3, {0, 0, 39, 19});
  ASSERT_EQ(blobs.size(), 1u);
  EXPECT_EQ(blobs[0].left, 10);
  EXPECT_EQ(blobs[0].right, 25);
}

TEST(ScreenSearch, UnderlineBarsLongEnoughTopToBottom) {
  Screen screen(80, 30);
  screen.Fill(20, 20, 69, 22, kUnderline);  // a list tab's underline
  screen.Fill(5, 8, 44, 10, kUnderline);    // the document tab's, higher
  screen.Fill(50, 4, 59, 4, kUnderline);    // a button's outline: too short
  const auto bars = FindColourBars(screen.View(), {53, 132, 228}, 10, 30, {0, 0, 79, 29});
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].left, 5);
  EXPECT_EQ(bars[0].top, 8);
  EXPECT_EQ(bars[0].bottom, 10);
  EXPECT_EQ(bars[1].top, 20);
  EXPECT_EQ(bars[1].Width(), 50);
}

}  // namespace
