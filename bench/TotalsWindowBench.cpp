// The fuel-economy totals window on 10,000 rows (the detailed totals of a long record book): sorting the
// rows of a tab by a column (numbers, decimals, texts), each cell text made once per sort.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "document/CNenpiSyuukeiData.h"
#include "document/CSyuukeiData1.h"
#include "document/CToolSyuukeiNenpiDlgModel.h"

namespace {

const char kTitle[] = "totals-bench";

// A window over a totals file of n rows with spread figures, written the first time it is asked for.
CToolSyuukeiNenpiDlgModel& Window(int nRows) {
  static std::unique_ptr<CToolSyuukeiNenpiDlgModel> model;
  static int nMade = 0;
  if (!model || nMade != nRows) {
    CSyuukeiData1 totals(1);
    for (int i = 0; i < nRows; ++i) {
      auto row = std::make_unique<CNenpiSyuukeiData>();
      row->m_aJouken.m_nSyuukeiKind = 1 + i % 5;
      row->m_aJouken.m_strSyuukeiKikanName = "月別集計　" + std::to_string(i % 12 + 1) + "月";
      row->m_aJouken.m_strEventTitleJouken = "イベント" + std::to_string((i * 7919) % 97);
      row->m_aJouken.m_nSoukouPaternGenteiSyuukei = i % 5;
      row->m_aJouken.m_nSoukouPaternAcOffGenteiSyuukei = i % 3;
      row->m_nSyuukeiLogCount = (i * 31) % 200;
      row->m_nSoukouKyoriGoukei = (i * 7477) % 50000;
      for (std::size_t p = 0; p < 8; ++p) row->m_dNenpiHeikin[p] = ((i * 13 + static_cast<int>(p)) % 2000) / 100.0;
      totals.m_NenpiSyuukeiDataList.push_back(std::move(row));
    }
    totals.SaveSyuukeiData1File(kTitle);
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

BENCHMARK(BM_NenpiTotalsSort)->Args({10000, 3})->Args({10000, 8})->Args({10000, 38})->Unit(benchmark::kMillisecond);
