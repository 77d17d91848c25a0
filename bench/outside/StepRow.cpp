/*
 * Sums up a step's samples into one row through FiguresOf and decides which steps have a floor to
 * stand beside. Figures that need the server or the floor stay empty without it, so that an
 * unknown is not read as 0.
 */
#include "StepRow.h"

#include <algorithm>
#include <array>

std::string FloorStepOf(const std::string& step) {
  static const std::array<const char*, 7> kFloored = {
      "first_turn", "turn_after_rest",  "turn_after_turn",  "graph_to_list_tab",
      "tab_back",   "pagedown_ichiran", "hover_cpu_per_row"};
  return std::find(kFloored.begin(), kFloored.end(), step) != kFloored.end() ? step : std::string();
}

StepRow RowOf(const std::vector<StepSample>& samples, const std::vector<StepSample>* floor) {
  std::vector<double> frames, cpu, cpuLast, serverLast, idle;
  for (const StepSample& s : samples) {
    if (!s.ok) continue;
    frames.push_back(s.frameMs);
    cpu.push_back(s.cpuMs);
    cpuLast.push_back(s.cpuLastMs);
    // A run without the server's time still counts for the frame and the program's CPU, so these
    // medians may rest on fewer runs.
    if (s.serverCpuLastMs >= 0.0) {
      serverLast.push_back(s.serverCpuLastMs);
      // 40 ms with 25 of the program and 10 of the server leaves 5. Threads running at once can
      // add up to more than the frame, hence the floor of 0.
      idle.push_back(std::max(0.0, s.frameMs - s.cpuLastMs - s.serverCpuLastMs));
    }
  }
  StepRow row;
  row.frame = FiguresOf(frames);
  row.cpuMedianMs = FiguresOf(cpu).median;
  row.cpuLastMedianMs = FiguresOf(cpuLast).median;
  if (!serverLast.empty()) {
    row.serverCpuLastMedianMs = FiguresOf(serverLast).median;
    row.idleMedianMs = FiguresOf(idle).median;
  }
  if (floor) {
    std::vector<double> floorFrames;
    for (const StepSample& s : *floor)
      if (s.ok) floorFrames.push_back(s.frameMs);
    if (!floorFrames.empty()) {
      row.floorMedianMs = FiguresOf(floorFrames).median;
      // A step of 30 ms over a floor of 20 gives 1.5; without a good run of the step there is no
      // ratio.
      if (*row.floorMedianMs > 0.0 && row.frame.n > 0) row.floorRatio = row.frame.median / *row.floorMedianMs;
    }
  }
  return row;
}
