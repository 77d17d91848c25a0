#pragma once
#include <string>

/// A tick label with two decimals and nothing before the point below 1: 20 -> "20.00", 0.5 -> ".50",
/// 0 -> ".00", a non-zero value that rounds to 0.00 -> "****"; a negative value has a leading "-".
std::string DoubleToStr2(double value);
