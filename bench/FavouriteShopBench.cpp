// The favourite shop list over 2,000 shops: a category change (filter and rows) followed by a sort by a
// text column and by a number column, and the opening that loads the store. Runs in the private XDG
// home that DocumentBench's main sets up.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "dialogs/COkiniiriShopDlgModel.h"
#include "settings/CSetteiShopFile.h"
#include "tables/ConstStrings.h"

namespace {

constexpr int kShops = 2000;

// The store of 2,000 shops over every category, written once.
void WriteShops() {
  static const bool written = [] {
    CSetteiShopFile file;
    file.m_SetteiShopDataList.clear();
    for (int i = 0; i < kShops; ++i) {
      auto shop = std::make_unique<CSetteiShopData>();
      shop->m_strShopSyubetu =
          g_strShopSyubetuName[static_cast<std::size_t>(i) % g_strShopSyubetuName.size()];
      shop->m_strShopName = "店" + std::to_string((i * 7919) % kShops) + "ｽﾀﾝﾄﾞ";
      shop->m_strYuubin = std::to_string(1000000 + (i * 104729) % 8999999);
      shop->m_strTel = i % 3 ? "03-" + std::to_string(i) : std::string();
      shop->m_nShopNo = i + 1;
      file.m_SetteiShopDataList.push_back(std::move(shop));
    }
    return file.SaveSetteiFile();
  }();
  (void)written;
}

// state.range(0): the column sorted (1 the name, a text; 7 the postal code, a number).
void BM_ShopListFilterRowsSort(benchmark::State& state) {
  WriteShops();
  COkiniiriShopDlgModel model;
  model.m_strShopSyubetu = COkiniiriShopDlgModel::kAll;
  model.OnInitDialog();
  const int column = static_cast<int>(state.range(0));
  for (auto _ : state) {
    model.OnCbnSelchangeComboSyubetu(0);
    model.OnLvnColumnclickList(column);
    benchmark::DoNotOptimize(model.CellText(0, column));
  }
  state.counters["rows"] = static_cast<double>(model.RowCount());
}
BENCHMARK(BM_ShopListFilterRowsSort)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

void BM_ShopListOpen(benchmark::State& state) {
  WriteShops();
  for (auto _ : state) {
    COkiniiriShopDlgModel model;
    model.m_strShopSyubetu = COkiniiriShopDlgModel::kAll;
    model.OnInitDialog();
    benchmark::DoNotOptimize(model.RowCount());
  }
}
BENCHMARK(BM_ShopListOpen)->Unit(benchmark::kMillisecond);

}  // namespace
