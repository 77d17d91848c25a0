#include "graph/DoubleToStr2.h"

#include <cmath>

#include "platform/StringHelpers.h"

std::string DoubleToStr2(double value) {
  const std::string digits = FormatDouble2Zero(std::fabs(value));
  // The two-decimal digits carry no sign of their own; an axis below zero must still read as such.
  return value < 0.0 && digits != "****" ? "-" + digits : digits;
}
