#pragma once
// Finding what to click on a read-back screen: the program is another process and cannot be asked where
// its buttons are, so they are found by their own colours (the toolbar's and the tabs' glyphs, drawn by
// the program in fixed colours) and by the theme's underline of a selected tab.
#include <cstdint>
#include <vector>

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

/// A screen's pixels as the X server gives them at depth 24: 0x00RRGGBB, rows of stride pixels.
struct PixelView {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  Rgb At(int x, int y) const;
};

/// A rectangle, right and bottom inclusive.
struct Box {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  int CentreX() const { return (left + right) / 2; }
  int CentreY() const { return (top + bottom) / 2; }
};

bool Near(Rgb a, Rgb b, int tolerance);

/// The areas of the colour (each channel within tolerance) inside within, at least minSide pixels wide and
/// high, ordered left to right (then top to bottom). Connected pieces less than joinGap apart are one area.
std::vector<Box> FindColourBlobs(const PixelView& view, Rgb colour, int tolerance, int minSide, int joinGap,
                                 Box within);

/// Horizontal bars of the colour at least minLength long (rows of overlapping runs joined), top to bottom.
std::vector<Box> FindColourBars(const PixelView& view, Rgb colour, int tolerance, int minLength, Box within);

/// Text-like pixels: dark on the light page.
bool IsDark(Rgb pixel);
