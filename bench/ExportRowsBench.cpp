// Every export row operation once on every entry of generated record books of 1,000, 10,000 and 20,000
// entries, recalculated as after opening: the part of a browse export that the entries write themselves.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "records/CLog.h"
#include "support/RecordBookGenerator.h"

namespace {

std::size_t AllRowsOf(CLog& e) {
  return e.GetXmlLogIchiran().size() + e.GetXmlLog().size() + e.GetXmlAlarm().size() +
         e.GetXmlTeikiOil().size() + e.GetHtmlKeitaiNenpi().size() + e.GetHtmlPc2Nenpi().size() +
         e.GetHtmlKeitai().size() + e.GetHtmlKeitaiAlarm().size() + e.GetHtmlPc2TableHeader().size() +
         e.GetHtmlPc2().size() + e.GetHtmlPc2Alarm().size();
}

void BM_ExportRows(benchmark::State& state) {
  QuietDocHost host;
  CTavimorDoc doc(host);
  recordbook::FillRecalculated(doc, static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& pLog : doc.m_LogList) bytes += AllRowsOf(*pLog);
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(BM_ExportRows)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
