// The graph window on books of 1,000, 10,000 and 20,000 entries, in the program's own frames: showing it
// until its first page is drawn, repainting the page, scrolling, paging, zooming and the pointer moving
// between two plot points; and the page drawn by the wx painter into a 1600 x 1000 image. Each paint is
// forced with Update(), so a timed step includes the drawing it causes; "paints" counts them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

// The core's headers come before wx's (GTK defines TRUE and FALSE as macros).
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/scrolwin.h>

#include "WindowSteps.h"
#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "records/CLog.h"
#include "shell/CommandIds.h"
#include "shell/GraphPageTexts.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/CTavimorScrollView.h"
#include "shell/gui/GraphFontsAhead.h"
#include "shell/gui/GraphTextStores.h"
#include "shell/gui/TavimorDocument.h"
#include "shell/gui/WxPainter.h"
#include "support/ProcessMemory.h"
#include "support/RecordBookGenerator.h"
#include "support/TestEnv.h"

namespace {

using benchgui::Pump;

// The program started once; books written once per size into the run's home.
std::string BookOf(int nEntries) {
  static std::map<int, std::string> books;
  static bool started = false;
  if (!started) {
    started = CTavimorApp::Get().StartUp({});
    Pump();
  }
  if (auto it = books.find(nEntries); it != books.end()) return it->second;
  const char* home = std::getenv("XDG_DATA_HOME");
  const std::string path = std::string(home ? home : "/tmp") + "/book" + std::to_string(nEntries) + ".car";
  benchgui::WriteGeneratedBook(nEntries, path);
  return books[nEntries] = path;
}

// One book open in its list window for a benchmark, closed at its end.
class OpenBook {
 public:
  explicit OpenBook(int nEntries) {
    const std::string path = BookOf(nEntries);
    wxDocument* doc = CTavimorApp::Get().DocManager()->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
    m_document = dynamic_cast<TavimorDocument*>(doc);
    Pump();
  }
  ~OpenBook() {
    if (m_document) {
      m_document->Doc().SetModifiedFlag(FALSE);
      m_document->DeleteAllViews();
    }
    Pump();
  }
  TavimorDocument& Document() { return *m_document; }
  CTavimorDoc& Doc() { return m_document->Doc(); }
  /// The graph window, shown and painted once.
  CTavimorScrollView& ShowGraph() {
    m_document->ShowDocumentWindow(1);
    CTavimorScrollView* view = m_document->GraphView();
    view->Canvas()->Update();
    Pump();
    return *view;
  }

 private:
  TavimorDocument* m_document = nullptr;
};

// Counts the canvas's paints while it lives.
struct PaintCounter {
  explicit PaintCounter(wxWindow* canvas) : m_canvas(canvas) {
    m_canvas->Bind(wxEVT_PAINT, &PaintCounter::OnPaint, this);
  }
  ~PaintCounter() { m_canvas->Unbind(wxEVT_PAINT, &PaintCounter::OnPaint, this); }
  void OnPaint(wxPaintEvent& e) {
    ++m_nPaints;
    e.Skip();
  }
  wxWindow* m_canvas;
  long m_nPaints = 0;
};

void Command(CTavimorScrollView& view, int id) {
  wxCommandEvent event(wxEVT_MENU, WxId(id));
  view.ProcessEvent(event);
}

// Each iteration opens the book afresh (not timed): closing and showing the graph window again on one book
// trips a wx menu-bar assertion of the frames.
void BM_GraphWindowShow(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  long paints = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      OpenBook book(entries);
      state.ResumeTiming();
      book.Document().ShowDocumentWindow(1);
      // Until the new window has drawn its page once, as the main loop would have it drawn.
      wxWindow* canvas = book.Document().GraphView()->Canvas();
      PaintCounter first(canvas);
      for (int i = 0; i < 1000 && first.m_nPaints == 0; ++i) {
        canvas->Update();
        if (first.m_nPaints == 0) wxYield();
      }
      state.PauseTiming();
      paints += first.m_nPaints;
    }
    state.ResumeTiming();
  }
  state.counters["paints"] =
      benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
}

// Args: entries, fonts made ahead (1) or not (0). The graph window's first page on a screen whose fonts
// the program has not found yet (the stores follow another screen first), as at the first graph window
// of a run: with the fonts made ahead while the book was read (not timed), or found by the page itself.
void BM_GraphWindowFirstPageFonts(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      OpenBook book(entries);
      GraphTextStores::Get().Follow({0.5, 1.0, "another screen"});
      if (state.range(1) == 1) MakeGraphFontsAhead(*CTavimorApp::Get().MainFrame());
      state.ResumeTiming();
      book.Document().ShowDocumentWindow(1);
      wxWindow* canvas = book.Document().GraphView()->Canvas();
      PaintCounter first(canvas);
      for (int i = 0; i < 1000 && first.m_nPaints == 0; ++i) {
        canvas->Update();
        if (first.m_nPaints == 0) wxYield();
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

// The fonts made ahead, on a screen whose fonts the program has not found yet: how long the main window
// holds the main loop for them.
void BM_GraphFontsAhead(benchmark::State& state) {
  BookOf(1000);
  for (auto _ : state) {
    state.PauseTiming();
    GraphTextStores::Get().Follow({0.5, 1.0, "another screen"});
    state.ResumeTiming();
    MakeGraphFontsAhead(*CTavimorApp::Get().MainFrame());
  }
}

// One step of the shown window per iteration, each followed by the paint it causes (step gets the count).
template <class Step>
void TimeSteps(benchmark::State& state, OpenBook& book, Step step) {
  CTavimorScrollView& view = book.ShowGraph();
  PaintCounter paints(view.Canvas());
  int n = 0;
  for (auto _ : state) {
    step(view, ++n);
    view.Canvas()->Update();
  }
  state.counters["paints"] =
      benchmark::Counter(static_cast<double>(paints.m_nPaints), benchmark::Counter::kAvgIterations);
}

void BM_GraphWindowRepaint(benchmark::State& state) {
  OpenBook book(static_cast<int>(state.range(0)));
  TimeSteps(state, book, [](CTavimorScrollView& view, int) { view.Canvas()->Refresh(); });
}

void BM_GraphWindowScroll(benchmark::State& state) {
  OpenBook book(static_cast<int>(state.range(0)));
  // Down a screenful and back.
  TimeSteps(state, book, [](CTavimorScrollView& view, int n) { view.Canvas()->Scroll(0, (n % 2) * 20); });
}

void BM_GraphWindowPage(benchmark::State& state) {
  OpenBook book(static_cast<int>(state.range(0)));
  book.Doc().m_nGraphPageCurrent[0] = 2;
  TimeSteps(state, book, [](CTavimorScrollView& view, int n) {
    Command(view, n % 2 ? ID_GRAPH_PAGE_NEXT : ID_GRAPH_PAGE_PREV);
  });
}

// Memory, not time: the window turned from page 1 through 1,000 pages and back, each turn painted and
// followed by the idle work (the pages drawn ahead). grown_mb: resident memory after the trip less that
// after the first page; it must not grow with the pages visited.
void BM_GraphWindowPagingMemory(benchmark::State& state) {
  OpenBook book(static_cast<int>(state.range(0)));
  book.Doc().m_nGraphPageCurrent[0] = 1;
  CTavimorScrollView& view = book.ShowGraph();
  double first = 0, after = 0;
  for (auto _ : state) {
    Command(view, ID_GRAPH_PAGE_FIRST);
    view.Canvas()->Update();
    Pump();
    first = support::ResidentMb();
    for (int n = 0; n < 2000; ++n) {
      Command(view, n < 1000 ? ID_GRAPH_PAGE_NEXT : ID_GRAPH_PAGE_PREV);
      view.Canvas()->Update();
      Pump();
    }
    after = support::ResidentMb();
  }
  state.counters["first_page_mb"] = first;
  state.counters["after_trip_mb"] = after;
  state.counters["grown_mb"] = after - first;
}

void BM_GraphWindowZoom(benchmark::State& state) {
  OpenBook book(static_cast<int>(state.range(0)));
  TimeSteps(state, book, [](CTavimorScrollView& view, int n) {
    Command(view, n % 2 ? ID_GRAPH_ZOOM_IN : ID_GRAPH_ZOOM_OUT);
  });
}

void BM_GraphWindowHover(benchmark::State& state) {
  OpenBook book(static_cast<int>(state.range(0)));
  CTavimorScrollView& shown = book.ShowGraph();
  // Two plot points of the first rows: the pointer goes from one to the other.
  std::vector<wxPoint> points;
  for (auto& log : book.Doc().m_LogList) {
    if (log->m_nGraphCurrentPageFlg != 1 || points.size() == 2) continue;
    for (int k = 1; k <= CLog::kGraphProtCount; ++k) {
      const CRect r = log->GetRectGraphProt(k);
      if (r.Width() == 0) continue;
      points.push_back(shown.ToClient({(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
      break;
    }
  }
  if (points.size() < 2) {
    state.SkipWithError("no two plot points on the page");
    return;
  }
  TimeSteps(state, book, [&](CTavimorScrollView& view, int n) {
    view.MouseMove(points[static_cast<std::size_t>(n % 2)]);
  });
}

// The program's painter drawing the whole window paint of a middle page into a 1600 x 1000 image at the
// screen's scale.
void BM_WxPainterPage(benchmark::State& state) {
  testenv::FixedClock clock{COleDateTime(2027, 6, 1, 9, 0, 0)};
  QuietDocHost host;
  CTavimorDoc doc(host);
  const int nEntries = static_cast<int>(state.range(0));
  recordbook::FillRecalculated(doc, nEntries);
  doc.m_pGraph->SetGraph(doc.m_pGraphREFCurrent);
  doc.m_nGraphPageCurrent[0] = nEntries / doc.m_pGraph->m_nLogCountPerPage / 2 + 1;
  wxBitmap bitmap(1600, 1000, 24);
  wxMemoryDC dc(bitmap);
  GraphHoverState hover;
  const COleDateTime today(2027, 6, 1, 0, 0, 0);
  for (auto _ : state) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    WxPainter painter(dc, 96.0 / 254.0);
    PaintGraphPage(doc, painter, hover, today);
  }
}

}  // namespace

BENCHMARK(BM_GraphWindowShow)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_GraphWindowFirstPageFonts)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);
BENCHMARK(BM_GraphFontsAhead)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_GraphWindowRepaint)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphWindowScroll)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphWindowPage)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphWindowPagingMemory)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphWindowZoom)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphWindowHover)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WxPainterPage)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
