// The frame benchmark from outside: drives the real program, a process of its own on the X server of
// DISPLAY, through XTEST, and reads back the parts of the screen the X server reports drawn (DAMAGE, then
// MIT-SHM) until the last pixel an input changed.
// Run it through bench/outside_steps.sh, which starts the X server and window manager and writes the books.
// Usage: tavimor_outside_bench --program [LABEL=]PATH [--program LABEL=PATH ...] --book FILE.car
//        --folder DIR [--label NAME] [--entries N] [--scale S] [--launches N] [--repetitions N] [--walk
//        PAGES]
// Each program given is one build; the builds take turns launch by launch, so that a change of the
// machine's load falls on all of them. Each launch opens the graph window (first_page), turns its first
// page after a second's look (first_turn), then takes its share of the repeated steps (repetitions over
// launches, at least one of each).
// Prints one line per build and step: how many reads, min, median and worst frame (input to last changed
// pixel, ms), the median CPU time of the program's threads from the input until the screen was still (ms),
// and in how many reads the screen showed a large pure-black area (a window shown before it was drawn);
// such a step is named on a FAILED line, and the exit status is 3.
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
#include "OutsideSteps.h"
#include "ProgramRun.h"
#include "ScreenGrab.h"
#include "StepFigures.h"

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
    else
      return false;
  }
  for (Build& build : options.builds)
    if (build.label.empty()) build.label = options.label;
  return argc % 2 == 1 && !options.builds.empty() && !options.book.empty() && !options.folder.empty() &&
         options.scale >= 1 && options.launches >= 1;
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five;
  in >> one >> five;
  return one + " " + five;
}

void Merge(std::map<std::string, std::vector<double>>& into,
           const std::map<std::string, std::vector<double>>& from) {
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
        "       [--label NAME] [--entries N] [--scale S] [--launches N] [--repetitions N] [--walk PAGES]\n",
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
  std::map<std::string, std::vector<double>> frames;
  std::map<std::string, std::vector<double>> cpu;
  std::map<std::string, std::vector<double>> black;
  std::map<std::string, double> figures;
};

// A pure-black area at least this large (window pixels) in a read fails the step.
constexpr long kLargeBlackArea = 100 * 100;

// One launch of a build: the first page, the first turn and, unless it is the walk's launch, the share of
// the repeated steps; false when the program's window did not show.
bool Launch(const Options& options, const Build& build, ScreenGrab& grab, FakeInput& input, bool bWalk,
            int repetitions, BuildFigures& into) {
  ProgramRun run(build.program, options.book, options.folder);
  OutsideSteps steps(grab, input, run.Pid(), options.scale);
  if (!steps.WaitReady(180000.0)) {
    std::fprintf(stderr, "the window of %s did not show\n", build.program.c_str());
    return false;
  }
  const StepSample first = steps.FirstPage();
  if (bWalk) {
    steps.PageWalk(options.walk);
  } else {
    if (first.ok) {
      into.frames["first_page"].push_back(first.frameMs);
      into.cpu["first_page"].push_back(first.cpuMs);
      into.black["first_page"].push_back(static_cast<double>(first.blackPixels));
    }
    steps.FirstTurn();
    steps.RepeatedSteps(repetitions);
  }
  Merge(into.frames, steps.Frames());
  Merge(into.cpu, steps.Cpu());
  Merge(into.black, steps.Black());
  for (const auto& [name, value] : steps.Figures()) into.figures[name] = value;
  return true;
}

int Run(const Options& options, Display* display) {
  ScreenGrab grab(display);
  FakeInput input(display);
  std::vector<BuildFigures> results(options.builds.size());
  const std::string loadBefore = LoadAverage();
  const int perLaunch = std::max(1, (options.repetitions + options.launches - 1) / options.launches);
  for (int launch = 1; launch <= options.launches + (options.walk > 0 ? 1 : 0); ++launch)
    for (std::size_t b = 0; b < options.builds.size(); ++b)
      if (!Launch(options, options.builds[b], grab, input, launch > options.launches, perLaunch, results[b]))
        return 1;
  const long largeBlack = kLargeBlackArea * options.scale * options.scale;
  std::printf("# entries=%d scale=%d launches=%d load(1,5 min)=%s -> %s\n", options.entries, options.scale,
              options.launches, loadBefore.c_str(), LoadAverage().c_str());
  std::printf("%-10s %7s %5s %-22s %3s %9s %9s %9s %11s %5s\n", "build", "entries", "scale", "step", "n",
              "min_ms", "median_ms", "worst_ms", "cpu_med_ms", "black");
  std::vector<std::string> failed;
  for (std::size_t b = 0; b < options.builds.size(); ++b) {
    const std::string& label = options.builds[b].label;
    BuildFigures& result = results[b];
    for (const auto& [step, values] : result.frames) {
      const StepFigures f = FiguresOf(values);
      const StepFigures c = FiguresOf(result.cpu[step]);
      const std::vector<double>& black = result.black[step];
      const long nBlack =
          std::count_if(black.begin(), black.end(), [&](double v) { return v >= largeBlack; });
      std::printf("%-10s %7d %5d %-22s %3d %9.1f %9.1f %9.1f %11.1f %5ld\n", label.c_str(), options.entries,
                  options.scale, step.c_str(), f.n, f.min, f.median, f.max, c.median, nBlack);
      if (nBlack > 0) {
        const double most = *std::max_element(black.begin(), black.end());
        char line[200];
        std::snprintf(line, sizeof line,
                      "FAILED %s %d %s: a pure-black area in %ld of %zu reads (up to %.0f px)", label.c_str(),
                      options.entries, step.c_str(), nBlack, black.size(), most);
        failed.push_back(line);
      }
    }
    for (const auto& [name, value] : result.figures)
      std::printf("%-10s %7d %5d %-22s %.1f\n", label.c_str(), options.entries, options.scale, name.c_str(),
                  value);
  }
  for (const std::string& line : failed) std::printf("%s\n", line.c_str());
  return failed.empty() ? 0 : 3;
}

}  // namespace
