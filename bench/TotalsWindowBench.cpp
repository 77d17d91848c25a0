// The fuel-economy totals window on 10,000 rows (the detailed totals of a long record book): sorting the
// rows of a tab by a column (numbers, decimals, texts), each cell text made once per sort.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "SpreadNenpiTotals.h"
#include "document/CToolSyuukeiNenpiDlgModel.h"

namespace {

const char kTitle[] = "totals-bench";

// A window over a totals file of n rows with spread figures, written the first time it is asked for.
CToolSyuukeiNenpiDlgModel& Window(int nRows) {
  static std::unique_ptr<CToolSyuukeiNenpiDlgModel> model;
  static int nMade = 0;
  if (!model || nMade != nRows) {
    WriteSpreadNenpiTotals(kTitle, nRows);
    model = std::make_unique<CToolSyuukeiNenpiDlgModel>();
    model->m_bNenpiSyuukeiSyousai = 1;
    model->OnInitDialog(kTitle);
    nMade = nRows;
  }
  return *model;
}

// Args: rows, column (3 decimals, 8 texts, 38 whole numbers).
void BM_NenpiTotalsSort(benchmark::State& state) {
  CToolSyuukeiNenpiDlgModel& model = Window(static_cast<int>(state.range(0)));
  for (auto _ : state) model.OnLvnColumnclickList(static_cast<int>(state.range(1)));
  state.counters["rows"] = static_cast<double>(model.RowCount());
}

}  // namespace

BENCHMARK(BM_NenpiTotalsSort)
    ->Args({10000, 3})
    ->Args({10000, 8})
    ->Args({10000, 38})
    ->Unit(benchmark::kMillisecond);
