#pragma once
// The steps a user takes in the running program, each sent through XTEST and timed to the last pixel it
// changed, with the CPU time the program's threads spent to that pixel and until the screen was still,
// and the X server's to that pixel.
#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BlackBlocks.h"
#include "FakeInput.h"
#include "ScreenGrab.h"
#include "StepSample.h"
#include "XServer.h"

class OutsideSteps {
 public:
  OutsideSteps(ScreenGrab& grab, FakeInput& input, const XServer& server, pid_t pid, int scale);
  virtual ~OutsideSteps() = default;

  /// Waits for the program's window, drawn and still; false after timeoutMs.
  virtual bool WaitReady(double timeoutMs);
  /// The graph window's first page: a click on the toolbar's graph button in the list window of the book
  /// the program opened at its start, until the graph's last pixel.
  StepSample FirstPage();
  /// The first page turn after the first page, after a second's look: 次頁, as turn_after_rest, but the
  /// first the window takes. Its sample goes to Samples().
  void FirstTurn();
  /// The repeated steps on the graph window the first page opened: page turns, the list window's tab and
  /// the graph window's tab back, PageDown in every list tab, the pointer over the date labels. Their
  /// samples go to Samples().
  void RepeatedSteps(int repetitions);
  /// The resident memory of the program and of the X server now, and the program's pixmaps on the server,
  /// as Figures() named <name>_MiB, x_<name>_MiB and x_pixmaps_<name>_MiB.
  void NoteMemory(const std::string& name);
  /// pages page turns in a row, as fast as they show, then back to the first page: the memory before and
  /// after goes to Figures() (NoteMemory's "first_page" and "walked_back", and the growths between).
  void PageWalk(int pages);

  /// Per step, each run's sample (those that saw no change included, with ok false).
  const std::map<std::string, std::vector<StepSample>>& Samples() const { return m_samples; }
  const std::map<std::string, double>& Figures() const { return m_figures; }

 protected:
  StepSample Watch(const std::function<void()>& input, double stillMs, double giveUpMs);
  void Settle(double stillMs = 300.0, double timeoutMs = 20000.0);
  void Record(const std::string& step, const StepSample& sample);
  void Rest();
  bool FindDocumentTabs();
  bool FindPageButtons();
  /// Ready for a turn: the page buttons found (false when not), the pointer on 次頁.
  virtual bool FindTurn();
  bool FindTabsAndTurn();
  virtual void PointAtTurn();
  /// The input of a page turn.
  virtual void Turn();
  void TurnSteps(int repetitions);
  void TabBack(int repetitions);
  virtual void ListKeys(int repetitions);
  virtual void HoverRows(int repetitions);
  /// The pointer down from (x, from) to (x, to), a move every 2 window pixels, as a mouse glides: the
  /// program's and the server's CPU per row of rows goes to hover_cpu_per_row.
  void Glide(int x, int from, int to, int rows);
  /// PageDown repetitions times in the list with the focus, from the foot of its first page, as
  /// pagedown_<name>.
  void PageDowns(const std::string& name, int repetitions);
  int S(int logical) const { return logical * m_scale; }

  ScreenGrab& m_grab;
  FakeInput& m_input;
  const XServer& m_server;
  pid_t m_pid;
  int m_scale;
  int m_toolbarBottom = 0;  // the first document tab's underline: toolbars above, the windows below
  int m_graphButtonX = 0, m_graphButtonY = 0;
  int m_tabY = 0, m_listTabX = 0, m_graphTabX = 0;
  int m_tabsBottom = 0;
  int m_nextX = 0, m_firstX = 0, m_pageY = 0;
  bool m_bFirstPageButtons = false;  ///< 1頁 and 前頁 were found, not greyed
  std::map<std::string, std::vector<StepSample>> m_samples;
  std::map<std::string, double> m_figures;
  BlackBlocks m_blackBlocks;
  int m_reads = 0;
  double m_readMs = 0.0;
  std::string m_timeline;  // the latest step's changes, when TAVIMOR_OUTSIDE_TIMELINE is set
};
