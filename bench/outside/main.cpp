// The frame benchmark from outside: drives the real program, a process of its own on the X server of
// DISPLAY, through XTEST, and reads back the parts of the screen the X server reports drawn (DAMAGE, then
// MIT-SHM) until the last pixel an input changed.
// Run it through bench/outside_steps.sh, which starts the X server and window manager and writes the books.
// Usage: tavimor_outside_bench --program [LABEL=]PATH [--program LABEL=PATH ...] --book FILE.car
//        --folder DIR [--label NAME] [--entries N] [--scale S] [--launches N] [--repetitions N] [--walk
//        PAGES] [--floor PATH] [--floor-page WxH]
// Each program given is one build; the builds take turns launch by launch, so that a change of the
// machine's load falls on all of them. Each launch opens the graph window (first_page), turns its first
// page after a second's look (first_turn), then takes its share of the repeated steps (repetitions over
// launches, at least one of each). The walk's launch (--walk) comes first, on an X server that no launch
// of this run has used yet. --floor names the floor (bench/floor/, tavimor_floor), launched after the
// builds in each round and driven through the same steps where it has them: a turn is Space on a bitmap
// of --floor-page window pixels (the graph page's size; 1064x617, or 1064x629 at a scale of 2, by default).
// Prints one line per build and step: how many reads, min, median and worst frame (input to last changed
// pixel, ms), the median CPU time of the program's threads from the input until the screen was still and
// to the last changed pixel, the X server's to the last changed pixel, the time to that pixel neither
// spent on a CPU (idle), in how many reads the screen showed a large pure-black area (a window shown
// before it was drawn; such a step is named on a FAILED line, and the exit status is 3), and the floor's
// median of the step with the step's median over it (ratio). Then the walk's memory figures
// (MemoryGrowths.h).
// TAVIMOR_OUTSIDE_TIMELINE=1 prints, for each step's first run, every change seen: when (ms after the
// input) and where (the box of changed pixels), to tell what the last pixel was. TAVIMOR_OUTSIDE_SHOTS=DIR
// keeps the screen after each step's first run as DIR/<step>.ppm.
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FakeInput.h"
#include "FloorSteps.h"
#include "OutsideSteps.h"
#include "ProgramRun.h"
#include "ScreenGrab.h"
#include "StepRow.h"
#include "XServer.h"

namespace {

struct Build {
  std::string label;
  std::string program;
};

struct Options {
  std::vector<Build> builds;
  std::string book;
  std::string folder;
  std::string label = "build";
  int entries = 0;
  int scale = 1;
  int launches = 5;
  int repetitions = 7;
  int walk = 0;
  std::string floor;
  int floorPageWidth = 0;
  int floorPageHeight = 0;
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--program") {
      const auto equals = value.find('=');
      if (equals == std::string::npos)
        options.builds.push_back({"", value});
      else
        options.builds.push_back({value.substr(0, equals), value.substr(equals + 1)});
    } else if (name == "--book")
      options.book = value;
    else if (name == "--folder")
      options.folder = value;
    else if (name == "--label")
      options.label = value;
    else if (name == "--entries")
      options.entries = std::atoi(value.c_str());
    else if (name == "--scale")
      options.scale = std::atoi(value.c_str());
    else if (name == "--launches")
      options.launches = std::atoi(value.c_str());
    else if (name == "--repetitions")
      options.repetitions = std::atoi(value.c_str());
    else if (name == "--walk")
      options.walk = std::atoi(value.c_str());
    else if (name == "--floor")
      options.floor = value;
    else if (name == "--floor-page") {
      if (std::sscanf(value.c_str(), "%dx%d", &options.floorPageWidth, &options.floorPageHeight) != 2)
        return false;
    } else
      return false;
  }
  for (Build& build : options.builds)
    if (build.label.empty()) build.label = options.label;
  if (options.floorPageWidth <= 0 || options.floorPageHeight <= 0) {
    options.floorPageWidth = 1064;
    options.floorPageHeight = options.scale > 1 ? 629 : 617;
  }
  return argc % 2 == 1 && !options.builds.empty() && !options.book.empty() && !options.folder.empty() &&
         options.scale >= 1 && options.launches >= 1;
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five;
  in >> one >> five;
  return one + " " + five;
}

void Merge(std::map<std::string, std::vector<StepSample>>& into,
           const std::map<std::string, std::vector<StepSample>>& from) {
  for (const auto& [step, values] : from) into[step].insert(into[step].end(), values.begin(), values.end());
}

int Run(const Options& options, Display* display);

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(
        stderr,
        "usage: %s --program [LABEL=]PATH [--program LABEL=PATH ...] --book FILE.car --folder DIR\n"
        "       [--label NAME] [--entries N] [--scale S] [--launches N] [--repetitions N] [--walk PAGES]\n"
        "       [--floor PATH] [--floor-page WxH]\n",
        argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  const int status = Run(options, display);
  XCloseDisplay(display);
  return status;
}

namespace {

// What one build's launches gave.
struct BuildFigures {
  std::map<std::string, std::vector<StepSample>> samples;
  std::map<std::string, double> figures;
};

// A pure-black area at least this large (window pixels) in a read fails the step.
constexpr long kLargeBlackArea = 100 * 100;

// One launch of a build: the first page, the first turn and, unless it is the walk's launch, the share of
// the repeated steps; false when the program's window did not show.
bool Launch(const Options& options, const Build& build, ScreenGrab& grab, FakeInput& input,
            const XServer& server, bool bWalk, int repetitions, BuildFigures& into) {
  ProgramRun run(build.program, {options.book}, options.folder);
  OutsideSteps steps(grab, input, server, run.Pid(), options.scale);
  if (!steps.WaitReady(180000.0)) {
    std::fprintf(stderr, "the window of %s did not show\n", build.program.c_str());
    return false;
  }
  if (bWalk) steps.NoteMemory("list");
  const StepSample first = steps.FirstPage();
  if (bWalk) {
    steps.PageWalk(options.walk);
  } else {
    if (first.ok) into.samples["first_page"].push_back(first);
    steps.FirstTurn();
    steps.RepeatedSteps(repetitions);
  }
  Merge(into.samples, steps.Samples());
  for (const auto& [name, value] : steps.Figures()) into.figures[name] = value;
  return true;
}

// One launch of the floor: its first turn and its share of the repeated steps.
bool FloorLaunch(const Options& options, ScreenGrab& grab, FakeInput& input, const XServer& server,
                 int repetitions, BuildFigures& into) {
  const std::string page =
      std::to_string(options.floorPageWidth) + "x" + std::to_string(options.floorPageHeight);
  ProgramRun run(options.floor, {"--page", page, "--rows", std::to_string(options.entries)}, options.folder);
  FloorSteps steps(grab, input, server, run.Pid(), options.scale);
  if (!steps.WaitReady(60000.0)) {
    std::fprintf(stderr, "the window of %s did not show\n", options.floor.c_str());
    return false;
  }
  steps.FirstTurn();
  steps.RepeatedSteps(repetitions);
  Merge(into.samples, steps.Samples());
  return true;
}

void PrintRow(const std::string& label, const Options& options, const std::string& step, const StepRow& row,
              long nBlack) {
  char server[16] = "-", idle[16] = "-", floor[16] = "-", ratio[16] = "-";
  if (row.serverCpuLastMedianMs) std::snprintf(server, sizeof server, "%.1f", *row.serverCpuLastMedianMs);
  if (row.idleMedianMs) std::snprintf(idle, sizeof idle, "%.1f", *row.idleMedianMs);
  if (row.floorMedianMs) std::snprintf(floor, sizeof floor, "%.1f", *row.floorMedianMs);
  if (row.floorRatio) std::snprintf(ratio, sizeof ratio, "%.2f", *row.floorRatio);
  std::printf("%-10s %7d %5d %-22s %3d %8.1f %9.1f %8.1f %7.1f %8.1f %8s %7s %5ld %8s %6s\n", label.c_str(),
              options.entries, options.scale, step.c_str(), row.frame.n, row.frame.min, row.frame.median,
              row.frame.max, row.cpuMedianMs, row.cpuLastMedianMs, server, idle, nBlack, floor, ratio);
}

int Run(const Options& options, Display* display) {
  ScreenGrab grab(display);
  FakeInput input(display);
  const XServer server(display);
  if (server.Pid() <= 0) std::fprintf(stderr, "the X server's process is not known: no server figures\n");
  std::vector<BuildFigures> results(options.builds.size());
  BuildFigures floor;
  const std::string loadBefore = LoadAverage();
  const int perLaunch = std::max(1, (options.repetitions + options.launches - 1) / options.launches);
  // The walk's launches first: the server's memory grows least where launches before freed their
  // pixmaps, whose room it keeps.
  if (options.walk > 0)
    for (std::size_t b = 0; b < options.builds.size(); ++b)
      if (!Launch(options, options.builds[b], grab, input, server, true, perLaunch, results[b])) return 1;
  for (int launch = 1; launch <= options.launches; ++launch) {
    for (std::size_t b = 0; b < options.builds.size(); ++b)
      if (!Launch(options, options.builds[b], grab, input, server, false, perLaunch, results[b])) return 1;
    if (!options.floor.empty() && !FloorLaunch(options, grab, input, server, perLaunch, floor)) return 1;
  }
  const long largeBlack = kLargeBlackArea * options.scale * options.scale;
  std::printf("# entries=%d scale=%d launches=%d load(1,5 min)=%s -> %s\n", options.entries, options.scale,
              options.launches, loadBefore.c_str(), LoadAverage().c_str());
  std::printf("%-10s %7s %5s %-22s %3s %8s %9s %8s %7s %8s %8s %7s %5s %8s %6s\n", "build", "entries",
              "scale", "step", "n", "min_ms", "median_ms", "worst_ms", "cpu_ms", "cpu_last", "x_cpu_last",
              "idle_ms", "black", "floor_ms", "ratio");
  std::vector<std::string> failed;
  for (std::size_t b = 0; b < options.builds.size(); ++b) {
    const std::string& label = options.builds[b].label;
    BuildFigures& result = results[b];
    for (const auto& [step, samples] : result.samples) {
      const std::string floorStep = FloorStepOf(step);
      const auto floorSamples = floorStep.empty() ? floor.samples.end() : floor.samples.find(floorStep);
      const StepRow row =
          RowOf(samples, floorSamples == floor.samples.end() ? nullptr : &floorSamples->second);
      long nBlack = 0;
      long most = 0;
      for (const StepSample& sample : samples) {
        nBlack += sample.ok && sample.blackPixels >= largeBlack ? 1 : 0;
        most = std::max(most, sample.blackPixels);
      }
      PrintRow(label, options, step, row, nBlack);
      if (nBlack > 0) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "FAILED %s %d %s: a pure-black area in %ld of %zu reads (up to %ld px)", label.c_str(),
                      options.entries, step.c_str(), nBlack, samples.size(), most);
        failed.push_back(line);
      }
    }
    for (const auto& [name, value] : result.figures)
      std::printf("%-10s %7d %5d %-22s %.1f\n", label.c_str(), options.entries, options.scale, name.c_str(),
                  value);
  }
  for (const auto& [step, samples] : floor.samples)
    PrintRow("floor", options, step, RowOf(samples, nullptr), 0);
  for (const std::string& line : failed) std::printf("%s\n", line.c_str());
  return failed.empty() ? 0 : 3;
}

}  // namespace
