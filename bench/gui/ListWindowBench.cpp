// The list window and the fuel-economy totals list on generated books of 1,000, 10,000 and 20,000
// entries, as a user meets them: ten PageDowns, End and Home in the log list, and a click on a column
// header, each until the list is painted again; the totals list of n rows opened and sorted. The keys go
// to the list's row window as the toolkit would deliver them, and every step ends with a synchronous paint.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "../SpreadNenpiTotals.h"
#include "WindowSteps.h"
#include "document/CTavimorDoc.h"
#include "document/CToolSyuukeiNenpiDlgModel.h"
#include "document/QuietDocHost.h"
#include "document/gui/CToolSyuukeiNenpiDlg.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/TavimorDocument.h"
#include "support/RecordBookGenerator.h"
#include "widgets/gui/VirtualListCtrl.h"

namespace {

using benchgui::PressKey;
using benchgui::Pump;
using benchgui::RowWindow;

// The list window of a generated book of n entries, written and opened the first time it is asked for.
CTavimorView& ListWindow(int nEntries) {
  static std::map<int, CTavimorView*> views;
  if (!CTavimorApp::Get().MainFrame()) CTavimorApp::Get().StartUp({});
  CTavimorView*& view = views[nEntries];
  if (!view) {
    // The run's private data folder (main makes it).
    const std::string folder = std::string(std::getenv("XDG_DATA_HOME")) + "/bench/";
    std::filesystem::create_directories(folder);
    const std::string path = folder + std::to_string(nEntries) + ".car";
    benchgui::WriteGeneratedBook(nEntries, path);
    CTavimorApp::Get().OpenRecordBook(path);
    for (wxDocument* d : CTavimorApp::Get().DocManager()->GetDocumentsVector())
      if (d->GetFilename().utf8_string() == path) view = dynamic_cast<TavimorDocument*>(d)->ListView();
    CTavimorApp::Get().MainFrame()->SetSize(0, 0, 1280, 1000);
    Pump();
  }
  view->GetFrame()->Raise();
  return *view;
}

// Args 0 and 1: the list window of a book of that many entries, refreshed on that tab; its log list.
VirtualListCtrl& LogListOfTab(const benchmark::State& state) {
  CTavimorView& view = ListWindow(static_cast<int>(state.range(0)));
  view.SetTabCurFocus(static_cast<int>(state.range(1)));
  view.OnUpdate(nullptr);
  return *view.LogList();
}

void ClickHeader(wxListCtrl& list, int nColumn) {
  wxListEvent click(wxEVT_LIST_COL_CLICK, list.GetId());
  click.m_col = nColumn;
  click.SetEventObject(&list);
  list.ProcessWindowEvent(click);
}

void PaintNow(wxWindow* window) {
  Pump();
  window->Update();
}

void StartOnRow(VirtualListCtrl& list, long nRow) {
  list.SelectOnly(nRow);
  list.EnsureVisible(nRow);
  PaintNow(&list);
}

// Counts the paints of a window (the rows of a list) while it lives.
class PaintCounter : public wxEvtHandler {
 public:
  explicit PaintCounter(wxWindow* window) : m_window(window) {
    m_window->Bind(wxEVT_PAINT, &PaintCounter::OnPaint, this);
  }
  ~PaintCounter() override { m_window->Unbind(wxEVT_PAINT, &PaintCounter::OnPaint, this); }
  int nPaints = 0;

 private:
  void OnPaint(wxPaintEvent& event) {
    ++nPaints;
    event.Skip();
  }
  wxWindow* m_window;
};

// Runs the main loop's work for a while as a user's session would: animations and late exposures.
void Settle(int nMilliseconds) {
  const wxLongLong end = wxGetLocalTimeMillis() + nMilliseconds;
  while (wxGetLocalTimeMillis() < end) {
    Pump();
    wxMilliSleep(2);
  }
}

// Args: entries, tab. Ten PageDowns from the top, then painted.
void BM_ListPageDownTen(benchmark::State& state) {
  VirtualListCtrl& list = LogListOfTab(state);
  wxWindow* rows = RowWindow(list);
  for (auto _ : state) {
    state.PauseTiming();
    StartOnRow(list, 0);
    state.ResumeTiming();
    for (int i = 0; i < 10; ++i) PressKey(rows, WXK_PAGEDOWN);
    PaintNow(&list);
  }
  state.counters["rows"] = list.GetItemCount();
}

// Args: entries, tab. End from the top, Home from the bottom, each painted.
void BM_ListEndHome(benchmark::State& state) {
  VirtualListCtrl& list = LogListOfTab(state);
  wxWindow* rows = RowWindow(list);
  StartOnRow(list, 0);
  PaintCounter paints(rows);
  for (auto _ : state) {
    PressKey(rows, WXK_END);
    PaintNow(&list);
    PressKey(rows, WXK_HOME);
    PaintNow(&list);
  }
  state.SetItemsProcessed(2 * state.iterations());  // per key: the time divided by items
  state.counters["rows"] = list.GetItemCount();
  state.counters["paints"] = benchmark::Counter(paints.nPaints, benchmark::Counter::kAvgIterations);
}

// Args: entries, tab, column. A header click, then the main loop's work for 400 ms: the CPU time is the
// click's whole cost, the paints how often the rows were painted for it.
void BM_ListHeaderClickSettled(benchmark::State& state) {
  VirtualListCtrl& list = LogListOfTab(state);
  StartOnRow(list, list.GetItemCount() / 2);
  Settle(400);
  PaintCounter paints(RowWindow(list));
  for (auto _ : state) {
    ClickHeader(list, static_cast<int>(state.range(2)));
    Settle(400);
  }
  state.counters["paints"] = benchmark::Counter(paints.nPaints, benchmark::Counter::kAvgIterations);
}

// Args: entries, tab, column. A header click (the order flips each time), painted.
void BM_ListHeaderClick(benchmark::State& state) {
  VirtualListCtrl& list = LogListOfTab(state);
  StartOnRow(list, list.GetItemCount() / 2);
  for (auto _ : state) {
    ClickHeader(list, static_cast<int>(state.range(2)));
    PaintNow(&list);
  }
  state.counters["rows"] = list.GetItemCount();
}

// A totals file of n rows with spread figures, written once per size.
std::string TotalsTitle(int nRows) {
  static std::map<int, std::string> titles;
  std::string& title = titles[nRows];
  if (title.empty()) {
    title = "totals-gui-bench" + std::to_string(nRows);
    WriteSpreadNenpiTotals(title, nRows);
  }
  return title;
}

// Args: rows. The fuel-economy totals list opened (its file read) and painted.
void BM_TotalsListOpen(benchmark::State& state) {
  if (!CTavimorApp::Get().MainFrame()) CTavimorApp::Get().StartUp({});
  const std::string title = TotalsTitle(static_cast<int>(state.range(0)));
  CToolSyuukeiNenpiDlgModel model;
  model.m_bNenpiSyuukeiSyousai = 1;
  for (auto _ : state) {
    auto* dlg = new CToolSyuukeiNenpiDlg(CTavimorApp::Get().MainFrame(), nullptr, model, title);
    dlg->Show();
    PaintNow(dlg);
    state.PauseTiming();
    dlg->Destroy();
    Pump();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(model.RowCount());
}

// Args: rows, column. A header click on the open totals list, painted.
void BM_TotalsListSort(benchmark::State& state) {
  if (!CTavimorApp::Get().MainFrame()) CTavimorApp::Get().StartUp({});
  const std::string title = TotalsTitle(static_cast<int>(state.range(0)));
  CToolSyuukeiNenpiDlgModel model;
  model.m_bNenpiSyuukeiSyousai = 1;
  auto* dlg = new CToolSyuukeiNenpiDlg(CTavimorApp::Get().MainFrame(), nullptr, model, title);
  dlg->Show();
  PaintNow(dlg);
  wxListCtrl* list = dlg->List();
  for (auto _ : state) {
    ClickHeader(*list, static_cast<int>(state.range(1)));
    PaintNow(list);
  }
  state.counters["rows"] = static_cast<double>(model.RowCount());
  dlg->Destroy();
  Pump();
}

void Books(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 10000, 20000}) b->Args({n, 0});
}

void BooksAndColumns(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 10000, 20000})
    for (int col : {0, 2, 5}) b->Args({n, 0, col});
}

}  // namespace

BENCHMARK(BM_ListPageDownTen)->Apply(Books)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListEndHome)->Apply(Books)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListHeaderClick)->Apply(BooksAndColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListHeaderClickSettled)->Args({10000, 0, 2})->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalsListOpen)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalsListSort)
    ->Args({10000, 3})
    ->Args({10000, 8})
    ->Args({10000, 38})
    ->Args({20000, 3})
    ->Unit(benchmark::kMillisecond);
