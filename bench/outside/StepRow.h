#pragma once
// A step's line of the report: its runs summed up, and beside them the floor's runs of the same step, the
// least a plain window does for it on the same screen.
#include <optional>
#include <string>
#include <vector>

#include "StepFigures.h"
#include "StepSample.h"

struct StepRow {
  StepFigures frame;
  double cpuMedianMs = 0.0;
  double cpuLastMedianMs = 0.0;
  /// Median of the server's CPU to the last pixel; empty when no run knew the server.
  std::optional<double> serverCpuLastMedianMs;
  /// Median over the runs of the time to the last pixel that neither the program's threads nor the X
  /// server spent on a CPU (at least that much: the two may have run at once); empty without the server.
  std::optional<double> idleMedianMs;
  /// The floor's median frame and this step's median over it; empty when the step has no floor or the
  /// floor never ran.
  std::optional<double> floorMedianMs;
  std::optional<double> floorRatio;
};

/// The floor's step that stands for a step of the program: the same name where the floor does what the
/// step asks of a window (a turn, a tab, PageDown in the list of the same columns, a hover); empty for
/// the steps it has none for (the first page; PageDown in a tab of other columns).
std::string FloorStepOf(const std::string& step);

/// The row of a step's samples (those that saw no change left out), with the floor's samples of its floor
/// step (nullptr or none: no floor).
StepRow RowOf(const std::vector<StepSample>& samples, const std::vector<StepSample>* floor);
