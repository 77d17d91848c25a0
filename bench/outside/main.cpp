// The frame benchmark from outside: drives the real program, a process of its own on the X server of
// DISPLAY, through XTEST, and reads back the parts of the screen the X server reports drawn (DAMAGE, then
// MIT-SHM) until the last pixel an input changed.
// Run it through bench/outside_steps.sh, which starts the X server and window manager and writes the books.
// Usage: tavimor_outside_bench --program PATH --book FILE.car --folder DIR [--label NAME] [--entries N]
//        [--scale S] [--launches N] [--repetitions N] [--walk PAGES]
// Prints one line per step: min and median of the frame (input to last changed pixel, ms) and the median
// CPU time of the program's threads from the input until the screen was still (ms).
// TAVIMOR_OUTSIDE_TIMELINE=1 prints, for each step's first run, every change seen: when (ms after the
// input) and where (the box of changed pixels), to tell what the last pixel was. TAVIMOR_OUTSIDE_SHOTS=DIR
// keeps the screen after each step's first run as DIR/<step>.ppm.
#include <X11/Xlib.h>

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

struct Options {
  std::string program;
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
    if (name == "--program")
      options.program = value;
    else if (name == "--book")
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
  return argc % 2 == 1 && !options.program.empty() && !options.book.empty() && !options.folder.empty() &&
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
        "usage: %s --program PATH --book FILE.car --folder DIR [--label NAME] [--entries N] [--scale S]\n"
        "       [--launches N] [--repetitions N] [--walk PAGES]\n",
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

int Run(const Options& options, Display* display) {
  ScreenGrab grab(display);
  FakeInput input(display);
  std::map<std::string, std::vector<double>> frames;
  std::map<std::string, std::vector<double>> cpu;
  std::map<std::string, double> figures;
  const std::string loadBefore = LoadAverage();
  for (int launch = 1; launch <= options.launches + (options.walk > 0 ? 1 : 0); ++launch) {
    ProgramRun run(options.program, options.book, options.folder);
    OutsideSteps steps(grab, input, run.Pid(), options.scale);
    if (!steps.WaitReady(180000.0)) {
      std::fprintf(stderr, "the program's window did not show\n");
      return 1;
    }
    const StepSample first = steps.FirstPage();
    if (launch > options.launches) {
      steps.PageWalk(options.walk);
    } else {
      if (first.ok) {
        frames["first_page"].push_back(first.frameMs);
        cpu["first_page"].push_back(first.cpuMs);
      }
      if (launch == options.launches) steps.RepeatedSteps(options.repetitions);
    }
    Merge(frames, steps.Frames());
    Merge(cpu, steps.Cpu());
    for (const auto& [name, value] : steps.Figures()) figures[name] = value;
  }
  std::printf("# %s entries=%d scale=%d load(1,5 min)=%s -> %s\n", options.label.c_str(), options.entries,
              options.scale, loadBefore.c_str(), LoadAverage().c_str());
  std::printf("%-10s %7s %5s %-22s %3s %9s %9s %11s\n", "build", "entries", "scale", "step", "n", "min_ms",
              "median_ms", "cpu_med_ms");
  for (const auto& [step, values] : frames) {
    const StepFigures f = FiguresOf(values);
    const StepFigures c = FiguresOf(cpu[step]);
    std::printf("%-10s %7d %5d %-22s %3d %9.1f %9.1f %11.1f\n", options.label.c_str(), options.entries,
                options.scale, step.c_str(), f.n, f.min, f.median, c.median);
  }
  for (const auto& [name, value] : figures)
    std::printf("%-10s %7d %5d %-22s %.1f\n", options.label.c_str(), options.entries, options.scale,
                name.c_str(), value);
  return 0;
}

}  // namespace
