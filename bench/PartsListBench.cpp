// The parts list over 10,000 parts (7,000 used, the rest spread over the other three states): a tab
// change (the filter over the store and the tab's rows) and a sort of the used tab by a number column
// (unit price) and by a text column (part name).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "dialogs/CToolPartsListMainDlgModel.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiPartsData.h"
#include "settings/CSetteiPartsFile.h"

namespace {

constexpr int kParts = 10000;

// Written to the run's data folder and opened the first time it is asked for.
CToolPartsListMainDlgModel& PartsList() {
  static std::unique_ptr<CToolPartsListMainDlgModel> model;
  if (model) return *model;
  {
    CSetteiPartsFile file;
    file.m_SetteiPartsDataList.clear();
    for (int i = 0; i < kParts; ++i) {
      auto part = std::make_unique<CSetteiPartsData>();
      part->m_iPartsJoutai = i % 10 < 7 ? 3 : i % 3;
      part->m_nPartsNo = i + 1;
      part->m_strHinmei = "部品" + std::to_string(i * 7919 % kParts);
      part->m_strHinban = "P-" + std::to_string(i);
      part->m_dSuuryou = 1.0 + (i % 400) / 100.0;
      part->m_dSyouhizeiritu = 8.0;
      part->m_iTanka = i * 37 % 5000;
      part->m_pSetteiCarData->m_strSyameiAisyou = "車" + std::to_string(i % 5);
      part->CalcPrice();
      file.m_SetteiPartsDataList.push_back(std::move(part));
    }
    file.SaveSetteiFile();
  }
  model = std::make_unique<CToolPartsListMainDlgModel>();
  model->OnInitDialog();
  return *model;
}

void BM_PartsTabChange(benchmark::State& state) {
  CToolPartsListMainDlgModel& model = PartsList();
  int tab = 0;
  for (auto _ : state) {
    tab = (tab + 1) % 4;
    model.OnTcnSelchangeTab(tab);
    benchmark::DoNotOptimize(model.RowCount());
  }
}

// Arg: the column of the used tab (4 unit price, 1 part name).
void BM_PartsSort(benchmark::State& state) {
  CToolPartsListMainDlgModel& model = PartsList();
  model.OnTcnSelchangeTab(3);
  for (auto _ : state) model.OnLvnColumnclickList(static_cast<int>(state.range(0)));
  state.counters["rows"] = static_cast<double>(model.RowCount());
}

}  // namespace

BENCHMARK(BM_PartsTabChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartsSort)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);
