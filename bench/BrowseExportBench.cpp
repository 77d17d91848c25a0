// The whole browse-data run (all four targets on, table and graph limits 1000, every mobile limit 100)
// of generated record books of 1,000, 10,000 and 20,000 entries.
#include <benchmark/benchmark.h>

#include <string>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "export/CDataByLogType1.h"
#include "platform/Files.h"
#include "support/RecordBookGenerator.h"

namespace {

/// Answers the confirmation with "出力" and opens nothing.
class BrowseBenchHost : public QuietDocHost {
 public:
  bool RunBrowseConfirmDialog(CDataByLogType1& settings) override {
    settings.m_bOpenBrowser = 0;
    settings.m_bOpenFolder = 0;
    return true;
  }
};

// At namespace scope it outlives every document built on it, and the three book sizes share it; it
// holds no state of its own between runs.
BrowseBenchHost g_browseHost;

void BM_BrowseExport(benchmark::State& state) {
  const int nEntries = static_cast<int>(state.range(0));
  recordbook::GeneratorOptions options;
  options.nEntries = nEntries;
  // Filling and recalculating stand before the loop, so the timings cover the export without the
  // making of the book.
  CTavimorDoc doc(g_browseHost);
  recordbook::RecordBookGenerator(options).Fill(doc);
  doc.RecalculateLogs();
  // Differs by size, "bench1000" for the smallest book, and is set before the root folder is asked
  // for below.
  doc.m_strCarNameForBrawse = "bench" + std::to_string(nEntries);
  doc.m_iBrowseDefMaxLogCountTable = 1000;
  doc.m_iBrowseDefMaxLogCountSoukouGraph = 1000;
  doc.m_iBrowseDefMaxLogCountNenpiGraph = 1000;
  // A reference to the document's own settings, so the limits and targets set through it are in
  // place when OnToolBrowse runs on that document.
  CDataByLogType1& s = *doc.m_pDataByLogType1;
  for (int* limit : {&s.m_iKeitaiMaxLogCountSoukou, &s.m_iKeitaiMaxLogCountKyuuyu,
                     &s.m_iKeitaiMaxLogCountTeikiOil, &s.m_iKeitaiMaxLogCountTeikiAir,
                     &s.m_iKeitaiMaxLogCountTeikiWater, &s.m_iKeitaiMaxLogCountTeikiRubber,
                     &s.m_iKeitaiMaxLogCountTeikiBulb, &s.m_iKeitaiMaxLogCountTeikiFilter,
                     &s.m_iKeitaiMaxLogCountTeikiSolid, &s.m_iKeitaiMaxLogCountTeikiSensya})
    *limit = 100;
  s.m_bFileOutPc1 = s.m_bFileOutPc2 = s.m_bFileOutKeitai1 = s.m_bFileOutWeb1 = 1;
  const std::string index = doc.GetBrowseRootFolder() + "TavimorLogIndexAll.html";
  for (auto _ : state) {
    doc.OnToolBrowse();
    // The loop takes no result from OnToolBrowse, so the index file on disk stands as the sign
    // that the run got that far.
    if (!platform::FileExists(index)) {
      state.SkipWithError("the run stopped before the index");
      // SkipWithError only marks the benchmark as failed; leaving the loop is up to the caller.
      break;
    }
  }
}

// Wall-clock time also counts waiting for the disk, which processor time would leave out.
BENCHMARK(BM_BrowseExport)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
