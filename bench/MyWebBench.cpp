// The home page of generated record books of 1,000, 10,000 and 20,000 entries (10 groups of 10 pages, a
// section on every fifth entry): the extraction with its save, then the whole output run (the extracted
// structure loaded, every page, group page, the site map and both style sheets written).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "document/CTavimorDoc.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "myweb/CMyWebGroupFile.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "document/QuietDocHost.h"
#include "support/RecordBookGenerator.h"

namespace {

QuietDocHost g_myWebHost;

void BM_MyWebOutput(benchmark::State& state) {
  const int nEntries = static_cast<int>(state.range(0));
  recordbook::GeneratorOptions options;
  options.nEntries = nEntries;
  CTavimorDoc doc(g_myWebHost);
  recordbook::RecordBookGenerator(options).Fill(doc);
  doc.RecalculateLogs();
  recordbook::AddMyWebSite(doc);
  doc.m_strTitle = "myweb-" + std::to_string(nEntries);
  doc.WriteTitleToProfile();
  if (!doc.m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc()) {
    state.SkipWithError("the transfer file was not written");
    return;
  }
  for (auto _ : state) {
    doc.MakeMyWebData();
    CMyWebBaseListDlgModel model;
    model.LoadExtractedStructure();
    model.m_strProgramFolder = platform::GetProgramFolder();
    model.m_strMyWebDataFolder = "myweb-" + std::to_string(nEntries) + "\\";
    model.m_strCarNameForMyWeb = "Bench";
    if (!model.RunOutput()) {
      state.SkipWithError("the output run stopped");
      break;
    }
  }
}

BENCHMARK(BM_MyWebOutput)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
