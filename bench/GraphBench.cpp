// One paint of the graph window without a window: every entry's graph data cleared, the entries paged
// and the entries of one page plotted, then the axes, rows and plots drawn into the recording painter;
// and a repaint with the window's kept pagination, which clears and plots only the page's entries.
// Graph type 0 (every entry shown) at vertical scale 20, 84 rows a page, the page in the middle of the
// book; books of 1,000, 10,000 and 20,000 entries show how the cost grows with the book.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "document/CTavimorDoc.h"
#include "document/GraphPageLayout.h"
#include "document/QuietDocHost.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "graph/RecordingPainter.h"
#include "records/CLog.h"
#include "shell/GraphPageTexts.h"
#include "support/GraphPage.h"
#include "support/ProcessMemory.h"
#include "support/RecordBookGenerator.h"

namespace {

// A generated book of n entries laid out at vertical scale 20; returns the page in its middle.
int MiddlePageBook(CTavimorDoc& doc, int nEntries) {
  recordbook::FillRecalculated(doc, nEntries);
  doc.m_pGraphREFCurrent->m_nBairituTate = 20;
  doc.m_pGraph->SetGraph(doc.m_pGraphREFCurrent);
  return nEntries / doc.m_pGraph->m_nLogCountPerPage / 2 + 1;
}

void BM_GraphPaint(benchmark::State& state) {
  QuietDocHost host;
  CTavimorDoc doc(host);
  const int page = MiddlePageBook(doc, static_cast<int>(state.range(0)));
  RecordingPainter dc;
  dc.m_calls.reserve(20000);
  for (auto _ : state) {
    dc.Clear();
    benchmark::DoNotOptimize(graphpage::DrawPage(doc, dc, page));
  }
  state.counters["rows"] = static_cast<double>(doc.m_pGraph->m_nLogCountPerPage);
  state.counters["calls"] = static_cast<double>(dc.m_calls.size());
}

// The graph window's whole paint: clear, layout with its page correction, the graph, the page texts and
// the marker lines, with an entry under the pointer.
void BM_GraphWindowPaint(benchmark::State& state) {
  QuietDocHost host;
  CTavimorDoc doc(host);
  doc.m_nGraphPageCurrent[0] = MiddlePageBook(doc, static_cast<int>(state.range(0)));
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  ref.m_bHyoujiPageNo = ref.m_bHyoujiKyounoHiduke = ref.m_bHyoujiSyamei = ref.m_bHyoujiLogKikan = 1;
  ref.m_bHyoujiHeikinNenpi = ref.m_bHyoujiSoukouHeikin = 1;
  RecordingPainter dc;
  dc.m_calls.reserve(20000);
  GraphHoverState hover;
  const COleDateTime today(2026, 1, 1, 0, 0, 0);
  PaintGraphPage(doc, dc, hover, today);
  for (auto& log : doc.m_LogList)
    if (log->m_nGraphCurrentPageFlg == 1) hover.m_pLogHoverDate = log.get();
  for (auto _ : state) {
    dc.Clear();
    PaintGraphPage(doc, dc, hover, today);
  }
  state.counters["calls"] = static_cast<double>(dc.m_calls.size());
}

// A repaint of the graph window with its kept pagination: only the page's entries cleared and plotted.
void BM_GraphWindowRepaintKept(benchmark::State& state) {
  QuietDocHost host;
  CTavimorDoc doc(host);
  doc.m_nGraphPageCurrent[0] = MiddlePageBook(doc, static_cast<int>(state.range(0)));
  RecordingPainter dc;
  dc.m_calls.reserve(20000);
  GraphHoverState hover;
  GraphPageLayout layout;
  const COleDateTime today(2026, 1, 1, 0, 0, 0);
  PaintGraphPage(doc, dc, hover, today, layout);
  for (auto _ : state) {
    dc.Clear();
    PaintGraphPage(doc, dc, hover, today, layout);
  }
  state.counters["calls"] = static_cast<double>(dc.m_calls.size());
}

// The first paint's layout of the window's kept pagination: every entry of the book cleared and paged,
// the page's entries plotted (what the graph window's first page waits for before it draws).
void BM_GraphFirstLayout(benchmark::State& state) {
  QuietDocHost host;
  CTavimorDoc doc(host);
  doc.m_nGraphPageCurrent[0] = MiddlePageBook(doc, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    GraphPageLayout layout;
    benchmark::DoNotOptimize(layout.Layout(doc));
  }
}

// Memory, not time: the window's paints with its kept pagination at the default scales (35 rows a page)
// from page 1 through 1,000 pages and back, each turn with the pointer's label shown. grown_mb is the
// resident memory after the trip less that after the first page; it must not grow with the pages visited.
void BM_GraphPagingMemory(benchmark::State& state) {
  QuietDocHost host;
  CTavimorDoc doc(host);
  recordbook::FillRecalculated(doc, static_cast<int>(state.range(0)));
  doc.m_pGraph->SetGraph(doc.m_pGraphREFCurrent);
  doc.m_nGraphPageCurrent[0] = 1;
  RecordingPainter dc;
  GraphHoverState hover;
  GraphPageLayout layout;
  const COleDateTime today(2026, 1, 1, 0, 0, 0);
  const auto paint = [&](int page) {
    doc.m_nGraphPageCurrent[0] = page;
    dc.Clear();
    PaintGraphPage(doc, dc, hover, today, layout);
  };
  double first = 0, after = 0;
  for (auto _ : state) {
    paint(1);
    hover.m_pLogHoverProt = doc.m_LogList[layout.Entries().front()].get();
    hover.m_nHoverProtNo = 1;
    paint(1);
    first = support::ResidentMb();
    for (int page = 2; page <= 1001; ++page) paint(page);
    for (int page = 1000; page >= 1; --page) paint(page);
    after = support::ResidentMb();
  }
  state.counters["first_page_mb"] = first;
  state.counters["after_trip_mb"] = after;
  state.counters["grown_mb"] = after - first;
}

}  // namespace

BENCHMARK(BM_GraphPagingMemory)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphFirstLayout)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphWindowPaint)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphWindowRepaintKept)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphPaint)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
