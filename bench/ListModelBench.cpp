// The list window's rows on generated books of 1,000, 10,000 and 20,000 entries: building one tab's rows
// with its header, sorting a tab by a column (each cell text made once), and the texts of one screen of
// rows, which is all a virtual list asks for.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "shell/LogListModel.h"
#include "support/RecordBookGenerator.h"

namespace {

QuietDocHost g_listHost;

// One recalculated book per size, made the first time it is asked for.
CTavimorDoc& Book(int nEntries) {
  static std::map<int, std::unique_ptr<CTavimorDoc>> books;
  auto& doc = books[nEntries];
  if (!doc) {
    doc = std::make_unique<CTavimorDoc>(g_listHost);
    recordbook::GeneratorOptions options;
    options.nEntries = nEntries;
    recordbook::RecordBookGenerator(options).Fill(*doc);
    doc->RecalculateLogs();
  }
  return *doc;
}

void BM_ListTabRows(benchmark::State& state) {
  CTavimorDoc& doc = Book(static_cast<int>(state.range(0)));
  LogListModel model;
  for (auto _ : state) {
    model.Build(doc, static_cast<int>(state.range(1)));
    benchmark::DoNotOptimize(model.RowCount());
  }
  state.counters["rows"] = model.RowCount();
}

// Args: entries, tab, column. Columns: dates, whole numbers, texts; decimals and brands on the refuelling
// tab.
void BM_ListSort(benchmark::State& state) {
  CTavimorDoc& doc = Book(static_cast<int>(state.range(0)));
  LogListModel model;
  model.Build(doc, static_cast<int>(state.range(1)));
  for (auto _ : state) model.ClickColumn(static_cast<int>(state.range(2)));
  state.counters["rows"] = model.RowCount();
}

void BM_ListScreenCells(benchmark::State& state) {
  CTavimorDoc& doc = Book(static_cast<int>(state.range(0)));
  LogListModel model;
  model.Build(doc, static_cast<int>(state.range(1)));
  const int nColumns = static_cast<int>(model.Header().size());
  const int nFirst = model.RowCount() / 2;
  for (auto _ : state)
    for (int r = nFirst; r < nFirst + 40 && r < model.RowCount(); ++r)
      for (int c = 0; c < nColumns; ++c) benchmark::DoNotOptimize(model.CellText(r, c));
}

void BookSizesAndTabs(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 10000, 20000})
    for (int tab : {0, 2, 6}) b->Args({n, tab});
}

void SortCases(benchmark::internal::Benchmark* b) {
  for (int n : {1000, 10000, 20000}) {
    for (int col : {0, 1, 2, 3, 5}) b->Args({n, 0, col});
    for (int col : {0, 3, 11, 17, 28, 35}) b->Args({n, 2, col});
  }
}

}  // namespace

BENCHMARK(BM_ListTabRows)->Apply(BookSizesAndTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSort)->Apply(SortCases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListScreenCells)->Args({20000, 0})->Args({20000, 2})->Unit(benchmark::kMillisecond);
