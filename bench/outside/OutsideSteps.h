#pragma once
// The steps a user takes in the running program, each sent through XTEST and timed to the last pixel it
// changed, with the CPU time the program's threads spent from the input until the screen was still.
#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BlackBlocks.h"
#include "FakeInput.h"
#include "ScreenGrab.h"

struct StepSample {
  bool ok = false;
  double frameMs = 0.0;
  double cpuMs = 0.0;
  /// The most pure black the step's reads showed beyond what the screen held before the input, in
  /// pixels of wholly black blocks: a window shown before it was drawn.
  long blackPixels = 0;
};

class OutsideSteps {
 public:
  OutsideSteps(ScreenGrab& grab, FakeInput& input, pid_t pid, int scale);

  /// Waits for the program's window, drawn and still; false after timeoutMs.
  bool WaitReady(double timeoutMs);
  /// The graph window's first page: a click on the toolbar's graph button in the list window of the book
  /// the program opened at its start, until the graph's last pixel.
  StepSample FirstPage();
  /// The first page turn after the first page, after a second's look: 次頁, as turn_after_rest, but the
  /// first the window takes. Its sample goes to Frames() and Cpu().
  void FirstTurn();
  /// The repeated steps on the graph window the first page opened: page turns, the list window's tab and
  /// the graph window's tab back, PageDown in every list tab, the pointer over the date labels. Their
  /// samples go to Frames() and Cpu().
  void RepeatedSteps(int repetitions);
  /// pages page turns in a row, as fast as they show, then back to the first page: the resident memory
  /// before and after goes to Figures().
  void PageWalk(int pages);

  const std::map<std::string, std::vector<double>>& Frames() const { return m_frames; }
  const std::map<std::string, std::vector<double>>& Cpu() const { return m_cpu; }
  const std::map<std::string, double>& Figures() const { return m_figures; }
  /// Per step, the black pixels of each sample (StepSample::blackPixels), in the order of Frames().
  const std::map<std::string, std::vector<double>>& Black() const { return m_black; }

 private:
  StepSample Watch(const std::function<void()>& input, double stillMs, double giveUpMs);
  void Settle(double stillMs = 300.0, double timeoutMs = 20000.0);
  void Record(const std::string& step, const StepSample& sample);
  void Rest();
  bool FindDocumentTabs();
  bool FindPageButtons();
  void TurnSteps(int repetitions);
  void TabBack(int repetitions);
  void ListKeys(int repetitions);
  void HoverRows(int repetitions);
  int S(int logical) const { return logical * m_scale; }

  ScreenGrab& m_grab;
  FakeInput& m_input;
  pid_t m_pid;
  int m_scale;
  int m_toolbarBottom = 0;  // the first document tab's underline: toolbars above, the windows below
  int m_graphButtonX = 0, m_graphButtonY = 0;
  int m_tabY = 0, m_listTabX = 0, m_graphTabX = 0;
  int m_tabsBottom = 0;
  int m_nextX = 0, m_firstX = 0, m_pageY = 0;
  bool m_bFirstPageButtons = false;  ///< 1頁 and 前頁 were found, not greyed
  std::map<std::string, std::vector<double>> m_frames;
  std::map<std::string, std::vector<double>> m_cpu;
  std::map<std::string, double> m_figures;
  std::map<std::string, std::vector<double>> m_black;
  BlackBlocks m_blackBlocks;
  int m_reads = 0;
  double m_readMs = 0.0;
  std::string m_timeline;  // the latest step's changes, when TAVIMOR_OUTSIDE_TIMELINE is set
};
