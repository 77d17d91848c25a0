#pragma once
// The figures of one step over its repetitions: how many, the least, the median and the worst.
#include <vector>

struct StepFigures {
  int n = 0;
  double min = 0.0;
  double median = 0.0;
  double max = 0.0;
};

/// The figures of the values given; all zero for none. The median of an even count is the mean of the
/// two middle values.
StepFigures FiguresOf(std::vector<double> values);
