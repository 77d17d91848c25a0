// What a user waits for in daily use, each step timed from the key (or command) until the main loop has
// drawn what it changed and the X server has taken the drawing: PageDown, End and Home in the 一覧, 走行
// and 給油 tabs, a sort by a column header, the graph window's first page, a page turn and the graph's tab
// coming back, on generated books of 10,000, 20,000 and 50,000 entries. Each run is one step (min and
// median over the repetitions); run them through bench/window_steps.sh, which gives them a 1280 x 1024
// screen with a window manager. BM_LoopBookMemory reports the process's resident memory around a book's
// open, graph and close; run it alone per size (the other runs keep their books open). After each close it
// also splits the resident memory into anonymous, file-backed and shared (X shared-memory images) parts
// and gives the main heap's bytes in use; TAVIMOR_MEMORY_STATS=1 prints every heap arena to stderr.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// The core's headers come before wx's (GTK defines TRUE and FALSE as macros).
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/listctrl.h>

#include "WindowSteps.h"
#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "gtk/WidgetProbes.h"
#include "records/CLog.h"
#include "shell/CommandIds.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/CTavimorScrollView.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/TavimorDocument.h"
#include "support/RecordBookGenerator.h"
#include "widgets/gui/VirtualListCtrl.h"

namespace {

using benchgui::PressKey;
using benchgui::RowWindow;

using Clock = std::chrono::steady_clock;

// Counts a window's paints while it lives.
class Paints : public wxEvtHandler {
 public:
  explicit Paints(wxWindow* window) : m_window(window) {
    m_window->Bind(wxEVT_PAINT, &Paints::OnPaint, this);
  }
  ~Paints() override { m_window->Unbind(wxEVT_PAINT, &Paints::OnPaint, this); }
  int n = 0;

 private:
  void OnPaint(wxPaintEvent& event) {
    ++n;
    event.Skip();
  }
  wxWindow* m_window;
};

// Runs the main loop until `done` holds and then until it has nothing ready (the paint's own follow-up
// included), then waits for the X server to have done the drawing. False when `done` never came.
// Between checks of `done` the loop waits for at most `nPollMs`.
template <class Done>
bool RunLoopUntil(Done done, int nLimitMs = 5000, int nPollMs = 2) {
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  const auto limit = Clock::now() + std::chrono::milliseconds(nLimitMs);
  while (!done()) {
    if (Clock::now() > limit) return false;
    loop.DispatchTimeout(nPollMs);
  }
  while (loop.Pending()) loop.Dispatch();
  wxTheApp->ProcessPendingEvents();
  gtktest::SyncWithXServer();  // until the X server has done what was sent to it
  return true;
}

// Until the main loop has nothing left for a while: sizes, exposures and late paints of a setup step.
void Settle() {
  const auto end = Clock::now() + std::chrono::milliseconds(150);
  RunLoopUntil([end] { return Clock::now() > end; });
}

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Times one step: from the act until the window has been painted and the loop is idle again. Gives the
// process's CPU time of the step in ms.
template <class Act>
double TimeUntilDrawn(benchmark::State& state, wxWindow* window, Act act) {
  Paints paints(window);
  const double cpu = ProcessCpuSeconds();
  const auto start = Clock::now();
  act();
  if (!RunLoopUntil([&] { return paints.n > 0; })) state.SkipWithError("the window was not painted");
  state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  return (ProcessCpuSeconds() - cpu) * 1000.0;
}

void StartProgram() {
  if (CTavimorApp::Get().MainFrame()) return;
  CTavimorApp::Get().StartUp({});
  CTavimorApp::Get().MainFrame()->SetSize(0, 0, 1280, 1024);
  CTavimorApp::Get().MainFrame()->Maximize();
  Settle();
}

// A generated book of n entries written once as <name>.car under the run's data folder, or under
// TAVIMOR_LOOP_BOOKS when set: two builds compared then open the same books.
std::string WrittenBook(int nEntries, const std::string& name) {
  const char* kept = std::getenv("TAVIMOR_LOOP_BOOKS");
  const std::string folder =
      kept ? std::string(kept) + "/" : std::string(std::getenv("XDG_DATA_HOME")) + "/loop/";
  std::filesystem::create_directories(folder);
  const std::string path = folder + name + ".car";
  if (std::filesystem::exists(path)) return path;
  benchgui::WriteGeneratedBook(nEntries, path);
  return path;
}

TavimorDocument* Open(const std::string& path) {
  wxDocument* doc = CTavimorApp::Get().DocManager()->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
  Settle();
  return dynamic_cast<TavimorDocument*>(doc);
}

void Close(TavimorDocument* document) {
  document->Doc().SetModifiedFlag(FALSE);
  document->DeleteAllViews();
  Settle();
}

// The book of n entries open for the steps of every benchmark, its list window shown; opened once.
TavimorDocument& SharedBook(int nEntries) {
  static std::map<int, TavimorDocument*> books;
  StartProgram();
  TavimorDocument*& book = books[nEntries];
  if (!book) book = Open(WrittenBook(nEntries, std::to_string(nEntries)));
  return *book;
}

CTavimorView& ListOnTab(benchmark::State& state) {
  TavimorDocument& book = SharedBook(static_cast<int>(state.range(0)));
  book.ShowDocumentWindow(0);
  CTavimorView& view = *book.ListView();
  if (view.SelectedTab() != state.range(1)) {
    view.SetTabCurFocus(static_cast<int>(state.range(1)));
    view.OnUpdate(nullptr);
  }
  Settle();
  return view;
}

constexpr int kKeys[] = {WXK_PAGEDOWN, WXK_END, WXK_HOME};

// Args: entries, tab, key (0 PageDown from row 300 at the foot of the page, so the rows scroll by a page
// as they do while the key is held; 1 End from the top; 2 Home from the bottom).
void BM_LoopListKey(benchmark::State& state) {
  CTavimorView& view = ListOnTab(state);
  VirtualListCtrl& list = *view.LogList();
  wxWindow* rows = RowWindow(list);
  const int key = kKeys[state.range(2)];
  for (auto _ : state) {
    state.PauseTiming();
    const long start = key == WXK_HOME ? list.GetItemCount() - 1 : key == WXK_PAGEDOWN ? 300 : 0;
    list.SelectOnly(start);
    list.EnsureVisible(0);  // from above: the start row comes to the foot of the page
    list.EnsureVisible(start);
    rows->SetFocus();
    Settle();
    state.ResumeTiming();
    TimeUntilDrawn(state, rows, [&] { PressKey(rows, key); });
  }
  state.counters["rows"] = list.GetItemCount();
  view.Document()->Doc().SetModifiedFlag(FALSE);  // nothing to ask about when the program ends
}

// Args: entries, tab, column. A click on the column's header (the order flips each run).
void BM_LoopListSort(benchmark::State& state) {
  CTavimorView& view = ListOnTab(state);
  VirtualListCtrl& list = *view.LogList();
  for (auto _ : state) {
    TimeUntilDrawn(state, RowWindow(list), [&] {
      wxListEvent click(wxEVT_LIST_COL_CLICK, list.GetId());
      click.m_col = static_cast<int>(state.range(2));
      click.SetEventObject(&list);
      list.ProcessWindowEvent(click);
    });
  }
  view.Document()->Doc().SetModifiedFlag(FALSE);
}

// Args: entries. The graph window of a freshly opened book, until its first page is drawn.
void BM_LoopGraphFirstPage(benchmark::State& state) {
  StartProgram();
  const int nEntries = static_cast<int>(state.range(0));
  const std::string path = WrittenBook(nEntries, std::to_string(nEntries) + "-graph");
  for (auto _ : state) {
    state.PauseTiming();
    TavimorDocument* book = Open(path);
    state.ResumeTiming();
    {
      const auto start = Clock::now();
      book->ShowDocumentWindow(1);
      const Paints paints(book->GraphView()->Canvas());  // gone before its window
      if (!RunLoopUntil([&] { return paints.n > 0; })) state.SkipWithError("the graph was not painted");
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.PauseTiming();
    Close(book);
    state.ResumeTiming();
  }
}

CTavimorScrollView& SharedGraph(int nEntries) {
  TavimorDocument& book = SharedBook(nEntries);
  if (!book.GraphView()) book.Doc().m_nGraphPageCurrent[0] = 2;  // both page turns have a page to go to
  book.ShowDocumentWindow(1);
  Settle();
  return *book.GraphView();
}

void SendGraphCommand(CTavimorScrollView& view, int nCommand) {
  wxCommandEvent event(wxEVT_MENU, WxId(nCommand));
  view.ProcessEvent(event);
}

// A user reading the page shown: the loop runs, the pointer resting, for longer than the program waits
// before it draws the pages next to it.
// The loop waits without polling, so that the CPU time of the look is the program's own.
void LookAtPage() {
  const auto end = Clock::now() + std::chrono::milliseconds(700);
  RunLoopUntil([end] { return Clock::now() > end; }, 5000, 50);
}

// Args: entries, 0 or 1. With 0, the next page after the user has looked at the page shown (the loop
// running for a while first); with 1, the next page straight after another turn's paint, before the program
// had any idle time. Each run starts from a page with two more after it. Counters: "turn_cpu_ms", the
// process's CPU time of the timed turn; "rest_cpu_ms", that of the look at the page before it (with 0: what
// drawing ahead costs); their sum is what a page paged through at a reader's pace costs.
void BM_LoopGraphPageTurn(benchmark::State& state) {
  CTavimorScrollView& view = SharedGraph(static_cast<int>(state.range(0)));
  const bool bAtOnce = state.range(1) == 1;
  CTavimorDoc& doc = view.Document()->Doc();
  double turnCpu = 0;
  double restCpu = 0;
  for (auto _ : state) {
    if (doc.m_nGraphPageCurrent[0] + 2 > doc.m_nGraphPageCount[0]) {
      SendGraphCommand(view, ID_GRAPH_PAGE_FIRST);
      Settle();
    }
    if (bAtOnce) {
      const Paints paints(view.Canvas());
      SendGraphCommand(view, ID_GRAPH_PAGE_NEXT);
      if (!RunLoopUntil([&] { return paints.n > 0; })) state.SkipWithError("the graph was not painted");
    } else {
      const double cpu = ProcessCpuSeconds();
      LookAtPage();
      restCpu = (ProcessCpuSeconds() - cpu) * 1000.0;
    }
    turnCpu = TimeUntilDrawn(state, view.Canvas(), [&] { SendGraphCommand(view, ID_GRAPH_PAGE_NEXT); });
  }
  state.counters["turn_cpu_ms"] = turnCpu;
  state.counters["rest_cpu_ms"] = restCpu;
  SharedBook(static_cast<int>(state.range(0))).Doc().SetModifiedFlag(FALSE);
}

// Args: entries. The book's list window brought forward (not timed), then its graph window's tab again.
void BM_LoopGraphTabBack(benchmark::State& state) {
  TavimorDocument& book = SharedBook(static_cast<int>(state.range(0)));
  CTavimorScrollView& view = SharedGraph(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    book.ShowDocumentWindow(0);
    Settle();
    state.ResumeTiming();
    TimeUntilDrawn(state, view.Canvas(), [&] { book.ShowDocumentWindow(1); });
  }
  book.Doc().SetModifiedFlag(FALSE);
}

// Args: entries, moves per row. The pointer crossing the date labels of the page shown, one row after
// another, as the X server moves it: the process's CPU time per row crossed (the step's time); "wall_ms"
// gives the wall time per row. With 1 move a row, until each row's highlight is on the screen; with 11, a
// glide as a mouse sends it (a move every 8 ms, most of them within a row: what a move that changes
// nothing costs). The page and its neighbours are drawn first.
void BM_LoopGraphHoverRows(benchmark::State& state) {
  CTavimorScrollView& view = SharedGraph(static_cast<int>(state.range(0)));
  CTavimorDoc& doc = view.Document()->Doc();
  wxWindow* canvas = view.Canvas();
  std::vector<wxPoint> rows;
  const wxRect client(canvas->GetClientSize());
  for (const auto& log : doc.m_LogList) {
    if (log->m_nGraphCurrentPageFlg != 1) continue;
    const CRect r = log->GetRectGraphLogDate();
    const wxPoint centre = view.ToClient({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    if (r.Width() != 0 && client.Contains(centre)) rows.push_back(centre);
  }
  if (rows.size() < 4) {
    state.SkipWithError("fewer than four date labels on the screen");
    return;
  }
  double wall = 0;
  for (auto _ : state) {
    canvas->WarpPointer(client.GetRight() - 2, client.GetBottom() - 2);
    Settle();
    const double cpu = ProcessCpuSeconds();
    const auto start = Clock::now();
    const int nMoves = static_cast<int>(state.range(1));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (nMoves == 1) {
        const Paints paints(canvas);
        canvas->WarpPointer(rows[i].x, rows[i].y);
        if (!RunLoopUntil([&] { return paints.n > 0; }))
          state.SkipWithError("a row's highlight was not painted");
        continue;
      }
      const wxPoint from = i > 0 ? rows[i - 1] : wxPoint(rows[i].x, rows[i].y - (rows[1].y - rows[0].y));
      for (int k = 1; k <= nMoves; ++k) {
        canvas->WarpPointer(rows[i].x, from.y + (rows[i].y - from.y) * k / nMoves);
        const auto next = Clock::now() + std::chrono::milliseconds(8);
        RunLoopUntil([next] { return Clock::now() > next; }, 5000, 8);
      }
    }
    const double n = static_cast<double>(rows.size());
    state.SetIterationTime((ProcessCpuSeconds() - cpu) / n);
    wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / n;
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["wall_ms"] = wall;
}

double StatusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::strtod(line.c_str() + field.size(), nullptr) / 1024.0;
  return 0.0;
}

double ResidentMiB() { return StatusMiB("VmRSS:"); }

// What the main heap has handed out and not taken back (small blocks and mapped ones): a growth of it per
// cycle is a leak, a growth of the resident memory alone is the heap's free space or a library's.
double HeapInUseMiB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The book of a memory benchmark, written by another process, with the program started; null, the run
// failed, when there is none.
const char* MemoryBook(benchmark::State& state) {
  const char* path = std::getenv("TAVIMOR_MEMORY_BOOK");
  if (!path) {
    state.SkipWithError("no book: run it through bench/window_steps.sh");
    return nullptr;
  }
  StartProgram();
  return path;
}

// Args: entries. The process's resident memory with the program started and no book, after the book's
// open (its list drawn), after its graph window drew and after the book closed. Alone in its process, on
// a book written by another (TAVIMOR_MEMORY_BOOK): writing it here would leave the writer's memory.
void BM_LoopBookMemory(benchmark::State& state) {
  const char* path = MemoryBook(state);
  if (!path) return;
  for (auto _ : state) {
    Settle();
    state.counters["rss_empty_MiB"] = ResidentMiB();
    TavimorDocument* book = Open(path);
    state.counters["rss_open_MiB"] = ResidentMiB();
    book->ShowDocumentWindow(1);
    Settle();
    state.counters["rss_graph_MiB"] = ResidentMiB();
    Close(book);
    state.counters["rss_closed_MiB"] = ResidentMiB();
    state.counters["heap_closed_MiB"] = HeapInUseMiB();
    state.counters["anon_closed_MiB"] = StatusMiB("RssAnon:");
    state.counters["file_closed_MiB"] = StatusMiB("RssFile:");
    state.counters["shmem_closed_MiB"] = StatusMiB("RssShmem:");
    if (std::getenv("TAVIMOR_MEMORY_STATS")) malloc_stats();
  }
  state.counters["entries"] = static_cast<double>(state.range(0));
}

// Args: entries. A reader paging through a book's graph: 1,000 pages forward and back again, a turn as
// soon as the last one is drawn. The process's resident memory and the heap in use on the first page and
// after the walk (back on that page); what the walk adds should be gone or small (a plateau of kept texts
// or pixels would show here). On a book written by another (TAVIMOR_MEMORY_BOOK), alone in its process.
void BM_LoopGraphPagesMemory(benchmark::State& state) {
  const char* path = MemoryBook(state);
  if (!path) return;
  for (auto _ : state) {
    TavimorDocument* book = Open(path);
    book->ShowDocumentWindow(1);
    Settle();
    CTavimorScrollView& view = *book->GraphView();
    CTavimorDoc& doc = book->Doc();
    SendGraphCommand(view, ID_GRAPH_PAGE_FIRST);
    LookAtPage();
    state.counters["rss_first_MiB"] = ResidentMiB();
    state.counters["heap_first_MiB"] = HeapInUseMiB();
    const int nWalk = std::min(1000, doc.m_nGraphPageCount[0] - 1);
    for (const int nCommand : {ID_GRAPH_PAGE_NEXT, ID_GRAPH_PAGE_PREV})
      for (int i = 0; i < nWalk; ++i) {
        const Paints paints(view.Canvas());
        SendGraphCommand(view, nCommand);
        if (!RunLoopUntil([&] { return paints.n > 0; })) state.SkipWithError("the graph was not painted");
      }
    LookAtPage();
    state.counters["pages_walked"] = nWalk;
    state.counters["rss_back_MiB"] = ResidentMiB();
    state.counters["heap_back_MiB"] = HeapInUseMiB();
    Close(book);
  }
  state.counters["entries"] = static_cast<double>(state.range(0));
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void Sizes(benchmark::internal::Benchmark* b, std::initializer_list<std::int64_t> rest) {
  for (std::int64_t n : {10000, 20000, 50000}) {
    std::vector<std::int64_t> args{n};
    args.insert(args.end(), rest);
    b->Args(args);
  }
}

void Steps(benchmark::internal::Benchmark* b) {
  b->Iterations(1)->Repetitions(7)->UseManualTime()->Unit(benchmark::kMillisecond);
  b->ComputeStatistics("min", Min)->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(BM_LoopListKey)
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (std::int64_t tab : {0, 1, 2})
        for (std::int64_t key : {0, 1, 2}) Sizes(b, {tab, key});
    })
    ->Apply(Steps);
BENCHMARK(BM_LoopListSort)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, {0, 2}); })->Apply(Steps);
BENCHMARK(BM_LoopGraphFirstPage)
    ->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, {}); })
    ->Apply(Steps);
BENCHMARK(BM_LoopGraphPageTurn)
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (std::int64_t bAtOnce : {0, 1}) Sizes(b, {bAtOnce});
    })
    ->Apply(Steps);
BENCHMARK(BM_LoopGraphTabBack)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, {}); })->Apply(Steps);
BENCHMARK(BM_LoopGraphHoverRows)
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (std::int64_t nMoves : {1, 11}) Sizes(b, {nMoves});
    })
    ->Apply(Steps);
BENCHMARK(BM_LoopBookMemory)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(50000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopGraphPagesMemory)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(50000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
