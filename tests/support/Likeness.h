#pragma once
// How alike two pictures of the same size are, as rows of grey levels: Pearson's correlation, 1 where one
// is the other brightened or darkened, near 0 where they have nothing to do with each other. Softened a
// little first, text smoothed otherwise (as at another desktop scale) keeps it near 1, while the same page
// drawn at another size or place drops it far.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace testsupport {

/// Each grey level the mean of the 3 x 3 around it (those inside the picture), rows of nWidth.
inline std::vector<double> Softened(const std::vector<double>& grey, int nWidth) {
  const int height = nWidth > 0 ? static_cast<int>(grey.size()) / nWidth : 0;
  std::vector<double> out(grey.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < nWidth; ++x) {
      double sum = 0;
      int n = 0;
      for (int v = std::max(0, y - 1); v <= std::min(height - 1, y + 1); ++v)
        for (int u = std::max(0, x - 1); u <= std::min(nWidth - 1, x + 1); ++u, ++n)
          sum += grey[static_cast<std::size_t>(v * nWidth + u)];
      out[static_cast<std::size_t>(y * nWidth + x)] = sum / n;
    }
  return out;
}

inline double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size() || a.empty()) return 0.0;
  const double n = static_cast<double>(a.size());
  double meanA = 0, meanB = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    meanA += a[i] / n;
    meanB += b[i] / n;
  }
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - meanA) * (b[i] - meanB);
    aa += (a[i] - meanA) * (a[i] - meanA);
    bb += (b[i] - meanB) * (b[i] - meanB);
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

}  // namespace testsupport
