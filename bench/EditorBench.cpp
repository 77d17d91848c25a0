// The refuelling and driving editors over generated record books of 1,000 and 10,000 entries: from the
// document's command to a ready model (the "MyEvent.dat" rebuild, the title list, the recent and
// same-date events), and the OK check with its conflict lookup. The document and the XDG home are the
// benchmark program's (DocumentBench.cpp).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "dialogs/CEditKyuuyuDlgModel.h"
#include "dialogs/CEditSoukouDlgModel.h"
#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "records/CLog.h"
#include "support/RecordBookGenerator.h"

namespace {

// Opens each editor's model on the document's values as the dialog does, then cancels.
class EditorHost : public QuietDocHost {
 public:
  bool RunKyuuyuEditor(EditKyuuyuValues& v) override {
    CEditKyuuyuDlgModel model;
    static_cast<EditKyuuyuValues&>(model) = v;
    EditorEvents events;
    model.OnInitDialog(events);
    benchmark::DoNotOptimize(model.m_aEventTitles.data());
    return false;
  }
  bool RunSoukouEditor(EditSoukouValues& v) override {
    CEditSoukouDlgModel model;
    static_cast<EditSoukouValues&>(model) = v;
    EditorEvents events;
    model.OnInitDialog(events);
    benchmark::DoNotOptimize(model.m_aEventTitles.data());
    return false;
  }
};

std::unique_ptr<CTavimorDoc> Book(EditorHost& host, int nEntries) {
  auto doc = std::make_unique<CTavimorDoc>(host);
  recordbook::GeneratorOptions options;
  options.nEntries = nEntries;
  recordbook::RecordBookGenerator(options).Fill(*doc);
  doc->RecalculateLogs();
  return doc;
}

void BM_EditorOpenKyuuyu(benchmark::State& state) {
  EditorHost host;
  auto doc = Book(host, static_cast<int>(state.range(0)));
  for (auto _ : state) doc->OnLogNewKyuuyu();
}

void BM_EditorOpenSoukou(benchmark::State& state) {
  EditorHost host;
  auto doc = Book(host, static_cast<int>(state.range(0)));
  for (auto _ : state) doc->OnLogNewSoukou();
}

void BM_EditorOkKyuuyu(benchmark::State& state) {
  EditorHost host;
  auto doc = Book(host, static_cast<int>(state.range(0)));
  doc->AddEventTitle();
  int nLargest = 0;
  for (const auto& pLog : doc->m_LogList) nLargest = std::max(nLargest, pLog->GetOdometer());
  CEditKyuuyuDlgModel model;
  model.m_timeHiduke = COleDateTime(2030, 1, 1, 0, 0, 0);
  model.m_nOdometer = nLargest + 100;
  model.m_dKyuuyuRyou = 30.0;
  for (auto _ : state) {
    EditorEvents events;
    if (model.OnOK(events).kind != EditorOk::Kind::close) {
      state.SkipWithError("the refuelling was refused");
      break;
    }
  }
}

#define EDITOR_BOOK_SIZES Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_EditorOpenKyuuyu)->EDITOR_BOOK_SIZES;
BENCHMARK(BM_EditorOpenSoukou)->EDITOR_BOOK_SIZES;
BENCHMARK(BM_EditorOkKyuuyu)->EDITOR_BOOK_SIZES;

}  // namespace
