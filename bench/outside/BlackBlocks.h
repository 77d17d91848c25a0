#pragma once
// Pure black on the screen in blocks: a window the X server shows before the program drew it (a new
// native window, a surface never filled) is pure black over its whole area, where a text's pure black
// pixels never fill a whole block. Kept block by block, so each read only looks again at what it changed.
#include <vector>

#include "ScreenSearch.h"

class BlackBlocks {
 public:
  /// A screen of width x height pixels in square blocks of side pixels (the blocks at the right and
  /// bottom edges may be smaller).
  BlackBlocks(int width, int height, int side);

  /// Looks again at the blocks that meet changed (the whole screen the first time view is given).
  void Update(const PixelView& view, Box changed);
  /// Pixels in blocks that are wholly pure black.
  long BlackPixels() const { return m_blackPixels; }

 private:
  int m_width;
  int m_height;
  int m_side;
  int m_columns;
  std::vector<char> m_black;
  long m_blackPixels = 0;
};
