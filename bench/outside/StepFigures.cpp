/*
 * Sorts its own copy of the values and reads the figures off their places.
 */
#include "StepFigures.h"

#include <algorithm>

StepFigures FiguresOf(std::vector<double> values) {
  StepFigures figures;
  if (values.empty()) return figures;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  figures.n = static_cast<int>(n);
  figures.min = values.front();
  figures.max = values.back();
  // Of 1, 2, 4, 9 the median is (2 + 4) / 2 = 3; of three values it is values[1].
  figures.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
  return figures;
}
