// The steps of the change sequence one by one, on generated books of 1,000, 10,000 and 20,000 entries
// opened once: where the time of a recalculation goes, without the totals files it writes.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "platform/Seams.h"
#include "support/RecordBookGenerator.h"

namespace {

QuietDocHost g_stepsHost;

// One open document per size, kept for the whole run (each step leaves the document as it found it).
CTavimorDoc& Book(int nEntries) {
  static std::map<int, std::unique_ptr<CTavimorDoc>> docs;
  auto& doc = docs[nEntries];
  if (!doc) {
    recordbook::GeneratorOptions options;
    options.nEntries = nEntries;
    doc = std::make_unique<CTavimorDoc>(g_stepsHost);
    recordbook::RecordBookGenerator(options).Fill(*doc);
    doc->RecalculateLogs();
    doc->RecalculateSyuukei();
  }
  return *doc;
}

template <class Step>
void RunStep(benchmark::State& state, Step step) {
  CTavimorDoc& doc = Book(static_cast<int>(state.range(0)));
  for (auto _ : state) step(doc);
}

void BM_StepNumbering(benchmark::State& state) {
  RunStep(state, [](CTavimorDoc& d) {
    d.CheckLogMostNewItem2();
    d.CheckLogMostOldItem2();
  });
}
void BM_StepEventTitles(benchmark::State& state) {
  RunStep(state, [](CTavimorDoc& d) { d.RebuildEventTitleList(); });
}
void BM_StepAlarm(benchmark::State& state) {
  RunStep(state, [](CTavimorDoc& d) { d.CheckAlarm(platform::Now()); });
}
void BM_StepNenpiPass(benchmark::State& state) {
  RunStep(state, [](CTavimorDoc& d) { d.CheckLogNenpi(platform::Now()); });
}
void BM_StepCalcValues(benchmark::State& state) {
  RunStep(state, [](CTavimorDoc& d) { d.SetLogCalcValues(platform::Now()); });
}
void BM_StepNenpiTotals(benchmark::State& state) {
  RunStep(state, [](CTavimorDoc& d) {
    d.ClearNenpiSyuukeiList();
    d.MakeNenpiSyuukeiJoukenList();
    d.CalSyuukeiDataNenpi();
  });
}
void BM_StepMoneyTotals(benchmark::State& state) {
  RunStep(state, [](CTavimorDoc& d) { d.CalMoneySyuukei(); });
}
void BM_StepSoukouTotals(benchmark::State& state) {
  RunStep(state, [](CTavimorDoc& d) { d.CalSoukouSyuukeiByPeriod(); });
}
void BM_StepIndicators(benchmark::State& state) {
  RunStep(state, [](CTavimorDoc& d) { d.SetSyuuukeiDataForIndicators(); });
}
void BM_StepEventFile(benchmark::State& state) {
  RunStep(state, [](CTavimorDoc& d) { d.AddEventTitle(); });
}

// The whole recalculation of a change without the totals files: what the steps above add up to when
// they run in turn, each finding the caches as the one before left them.
void BM_StepsAll(benchmark::State& state) {
  RunStep(state, [](CTavimorDoc& d) {
    const COleDateTime now = platform::Now();
    d.CheckLogMostNewItem2();
    d.CheckLogMostOldItem2();
    d.RebuildEventTitleList();
    d.CheckAlarm(now);
    d.CheckLogNenpi(now);
    d.SetLogCalcValues(now);
    d.ClearNenpiSyuukeiList();
    d.MakeNenpiSyuukeiJoukenList();
    d.CalSyuukeiDataNenpi();
    d.CalMoneySyuukei();
    d.CalSoukouSyuukeiByPeriod();
    d.SetSyuuukeiDataForIndicators();
  });
}

}  // namespace

#define STEP_SIZES Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond)->UseRealTime()
BENCHMARK(BM_StepNumbering)->STEP_SIZES;
BENCHMARK(BM_StepEventTitles)->STEP_SIZES;
BENCHMARK(BM_StepAlarm)->STEP_SIZES;
BENCHMARK(BM_StepNenpiPass)->STEP_SIZES;
BENCHMARK(BM_StepCalcValues)->STEP_SIZES;
BENCHMARK(BM_StepNenpiTotals)->STEP_SIZES;
BENCHMARK(BM_StepMoneyTotals)->STEP_SIZES;
BENCHMARK(BM_StepSoukouTotals)->STEP_SIZES;
BENCHMARK(BM_StepIndicators)->STEP_SIZES;
BENCHMARK(BM_StepEventFile)->STEP_SIZES;
BENCHMARK(BM_StepsAll)->STEP_SIZES;
