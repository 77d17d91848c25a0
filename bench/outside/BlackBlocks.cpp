/*
 * Keeps a running total of the pixels in wholly black blocks. Update rescans only the blocks a
 * changed box touches and corrects the total where a block's state flipped, so every change on the
 * screen has to be passed to it.
 */
#include "BlackBlocks.h"

#include <algorithm>

BlackBlocks::BlackBlocks(int width, int height, int side)
    : m_width(width),
      m_height(height),
      m_side(side),
      m_columns((width + side - 1) / side),
      m_black(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>((height + side - 1) / side), 0) {
}

void BlackBlocks::Update(const PixelView& view, Box changed) {
  const int left = std::max(changed.left, 0) / m_side;
  const int top = std::max(changed.top, 0) / m_side;
  const int right = std::min(changed.right, m_width - 1) / m_side;
  const int bottom = std::min(changed.bottom, m_height - 1) / m_side;
  // Division truncates towards zero, so a box ending at -1 would still give block 0; comparing the
  // box's own edges keeps an empty one from scanning anything.
  for (int by = top; by <= bottom && changed.bottom >= changed.top; ++by)
    for (int bx = left; bx <= right && changed.right >= changed.left; ++bx) {
      const int x0 = bx * m_side, y0 = by * m_side;
      const int x1 = std::min(x0 + m_side, m_width), y1 = std::min(y0 + m_side, m_height);
      bool bBlack = true;
      for (int y = y0; y < y1 && bBlack; ++y)
        for (int x = x0; x < x1 && bBlack; ++x)
          bBlack = (view.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(view.stride) +
                                static_cast<std::size_t>(x)] &
                    0xffffffu) == 0;
      char& kept = m_black[static_cast<std::size_t>(by) * static_cast<std::size_t>(m_columns) +
                           static_cast<std::size_t>(bx)];
      // Edge blocks count at their real size: 1001 pixels in blocks of 8 leave a last column 1
      // wide.
      if (bBlack != (kept != 0)) m_blackPixels += (bBlack ? 1L : -1L) * (x1 - x0) * (y1 - y0);
      kept = bBlack ? 1 : 0;
    }
}
