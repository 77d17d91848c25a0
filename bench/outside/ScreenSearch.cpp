/*
 * Finds areas of a given colour in a screen image. FindColourBlobs grows each area from a first
 * matching pixel and then joins boxes that lie close together, while FindColourBars follows long
 * horizontal runs from row to row. Both clip the box to search to the image first, because
 * PixelView::At does not check its coordinates. Their results are sorted, so the order does not
 * depend on how the areas were joined.
 */
#include "ScreenSearch.h"

#include <algorithm>
#include <cstdlib>

Rgb PixelView::At(int x, int y) const {
  // The factors are widened before the multiplication, so the index is not computed in int. A
  // pixel 0x00336699 gives 51, 102, 153.
  const std::uint32_t p =
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x)];
  return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
}

bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

namespace {

// A box wholly outside the image comes out with a width or height of 0 or less, which both
// searches answer with an empty list.
Box Clipped(const PixelView& view, Box within) {
  within.left = std::max(within.left, 0);
  within.top = std::max(within.top, 0);
  within.right = std::min(within.right, view.width - 1);
  within.bottom = std::min(within.bottom, view.height - 1);
  return within;
}

}  // namespace

std::vector<Box> FindColourBlobs(const PixelView& view, Rgb colour, int tolerance, int minSide, int joinGap,
                                 Box within) {
  within = Clipped(view, within);
  std::vector<Box> blobs;
  if (within.Width() <= 0 || within.Height() <= 0) return blobs;
  const int w = within.Width();
  std::vector<char> seen(static_cast<std::size_t>(w) * static_cast<std::size_t>(within.Height()), 0);
  auto index = [&](int x, int y) {
    return static_cast<std::size_t>(y - within.top) * static_cast<std::size_t>(w) +
           static_cast<std::size_t>(x - within.left);
  };
  // A stack of its own instead of recursion, so a large area cannot exhaust the call stack.
  std::vector<std::pair<int, int>> stack;
  for (int y = within.top; y <= within.bottom; ++y) {
    for (int x = within.left; x <= within.right; ++x) {
      if (seen[index(x, y)] || !Near(view.At(x, y), colour, tolerance)) continue;
      Box box{x, y, x, y};
      seen[index(x, y)] = 1;
      stack.assign(1, {x, y});
      while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        box.left = std::min(box.left, px);
        box.right = std::max(box.right, px);
        box.top = std::min(box.top, py);
        box.bottom = std::max(box.bottom, py);
        const int next[4][2] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
        for (const auto& n : next) {
          if (n[0] < within.left || n[0] > within.right || n[1] < within.top || n[1] > within.bottom)
            continue;
          if (seen[index(n[0], n[1])] || !Near(view.At(n[0], n[1]), colour, tolerance)) continue;
          // Marked when pushed, not when popped; otherwise several neighbours could push the same
          // pixel.
          seen[index(n[0], n[1])] = 1;
          stack.push_back({n[0], n[1]});
        }
      }
      blobs.push_back(box);
    }
  }
  // Pieces that a glyph split (a bar drawn across the whole button at a scale of 2) are one button.
  for (bool bJoined = true; bJoined;) {
    // A join changes one box and erases another, which ends the use of a and b, so the search
    // starts over. The grown box may also reach one that was too far away before. Each join leaves
    // one box less, so the loop ends.
    bJoined = false;
    for (std::size_t i = 0; i < blobs.size() && !bJoined; ++i) {
      for (std::size_t j = i + 1; j < blobs.size() && !bJoined; ++j) {
        const Box& a = blobs[i];
        const Box& b = blobs[j];
        // With a joinGap of 3, a box ending at column 10 joins one starting at 13 (two columns
        // between) but not one starting at 14. The boxes are compared, not their pixels.
        if (a.left > b.right + joinGap || b.left > a.right + joinGap || a.top > b.bottom + joinGap ||
            b.top > a.bottom + joinGap)
          continue;
        blobs[i] = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom)};
        blobs.erase(blobs.begin() + static_cast<std::ptrdiff_t>(j));
        bJoined = true;
      }
    }
  }
  // Only after the joining, so that pieces too small by themselves can still make up an area of
  // full size.
  std::erase_if(blobs, [&](const Box& box) { return box.Width() < minSide || box.Height() < minSide; });
  std::sort(blobs.begin(), blobs.end(),
            [](const Box& a, const Box& b) { return a.left != b.left ? a.left < b.left : a.top < b.top; });
  return blobs;
}

std::vector<Box> FindColourBars(const PixelView& view, Rgb colour, int tolerance, int minLength, Box within) {
  within = Clipped(view, within);
  std::vector<Box> bars;
  std::vector<Box> open;  // the bars that reached the row above
  for (int y = within.top; y <= within.bottom; ++y) {
    std::vector<Box> stillOpen;
    int x = within.left;
    while (x <= within.right) {
      if (!Near(view.At(x, y), colour, tolerance)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x <= within.right && Near(view.At(x, y), colour, tolerance)) ++x;
      // Short runs are dropped before any joining, so a row that holds only short pieces ends the
      // bar above it. A run from 5 to 24 leaves x at 25 and has a length of 20.
      if (x - start < minLength) continue;
      Box run{start, y, x - 1, y};
      for (auto it = open.begin(); it != open.end(); ++it) {
        if (it->right < run.left || it->left > run.right) continue;
        run = {std::min(it->left, run.left), it->top, std::max(it->right, run.right), y};
        // Each open bar is carried on by one run at most; a second run below it starts a bar of
        // its own unless it overlaps another open one. The erase invalidates the iterator, hence
        // the break.
        open.erase(it);
        break;
      }
      stillOpen.push_back(run);
    }
    // What is left in open found no run in this row, so those bars are complete.
    bars.insert(bars.end(), open.begin(), open.end());
    open = std::move(stillOpen);
  }
  // Bars that reach the last row are still open here.
  bars.insert(bars.end(), open.begin(), open.end());
  std::sort(bars.begin(), bars.end(),
            [](const Box& a, const Box& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
  return bars;
}

// The mean of the channels must lie below 110: 200, 60, 60 adds up to 320 and is dark, 110, 110,
// 110 is not.
bool IsDark(Rgb pixel) { return pixel.r + pixel.g + pixel.b < 3 * 110; }
