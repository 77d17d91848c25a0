// The home page of generated record books of 1,000 to 50,000 entries (10 groups of 10 pages, a section on
// every fifth entry; and the book's own small site with its few sections as the generator makes it): the
// extraction with its save, then the whole output run (the extracted structure loaded, every page, group
// page, the site map and both style sheets written).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "myweb/CMyWebGroupFile.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "support/RecordBookGenerator.h"

namespace {

QuietDocHost g_myWebHost;

// A generated book of n entries, recalculated, with the larger site when `bLargeSite`, its transfer file
// written under its own title; false when the file was not written.
bool PrepareBook(CTavimorDoc& doc, int nEntries, bool bLargeSite) {
  recordbook::FillRecalculated(doc, nEntries);
  if (bLargeSite) recordbook::AddMyWebSite(doc);
  doc.m_strTitle = (bLargeSite ? "myweb-" : "myweb-own-") + std::to_string(nEntries);
  doc.WriteTitleToProfile();
  return doc.m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc();
}

// Args: entries, whether the larger site.
void BM_MyWebOutput(benchmark::State& state) {
  CTavimorDoc doc(g_myWebHost);
  if (!PrepareBook(doc, static_cast<int>(state.range(0)), state.range(1) != 0)) {
    state.SkipWithError("the transfer file was not written");
    return;
  }
  for (auto _ : state) {
    doc.MakeMyWebData();
    CMyWebBaseListDlgModel model;
    model.LoadExtractedStructure();
    model.m_strProgramFolder = platform::GetProgramFolder();
    model.m_strMyWebDataFolder = doc.m_strTitle + "\\";
    model.m_strCarNameForMyWeb = "Bench";
    if (!model.RunOutput()) {
      state.SkipWithError("the output run stopped");
      break;
    }
  }
}

// The extracted-data list of 20,000 sections (10 groups of 10 pages of 200): which group, page and
// section each row shows, for the all-groups tab and a group tab, and one screenful of cells at level 2.
void BM_MyWebListRows(benchmark::State& state) {
  CMyWebBaseListDlgModel model;
  model.m_pMyWebGroupFile = std::make_unique<CMyWebGroupFile>();
  model.m_tabNames = {"一覧"};
  for (int g = 1; g <= 10; ++g) {
    auto group = std::make_unique<CMyWebGroupData>();
    group->m_strGroupTitle = "グループ" + std::to_string(g);
    group->m_nGroupNo = g;
    model.m_tabNames.push_back(group->m_strGroupTitle);
    for (int p = 1; p <= 10; ++p) {
      auto page = std::make_unique<CMyWebPageData>();
      page->m_strPageTitle = "ページ" + std::to_string(g) + "-" + std::to_string(p);
      for (int n = 0; n < 200; ++n) {
        auto section = std::make_unique<CMyWebPageSectionData>();
        section->m_strSectionTitle = "記録" + std::to_string(n);
        section->m_nGroupNoInPageSection = g;
        section->m_nPageNoInGroupInPageSection = p;
        section->m_nPageNoInPageSection = (g - 1) * 10 + p;
        page->m_MyWebPageSectionDataList.push_back(std::move(section));
      }
      group->m_MyWebPageDataList.push_back(std::move(page));
    }
    model.m_pMyWebGroupFile->m_MyWebGroupDataList.push_back(std::move(group));
  }
  model.GetCountColumnForBaseInDlg(2);
  for (auto _ : state) {
    const auto all = model.GetRows(0);
    const auto tab = model.GetRows(5);
    std::size_t cells = 0;
    for (std::size_t row = 0; row < 30; ++row)
      for (int c = 0; c < model.GetColumnCount(); ++c) cells += model.GetCell(all[row * 600], c, 2).size();
    benchmark::DoNotOptimize(cells + all.size() + tab.size());
  }
  state.counters["rows"] = 20000;
}

BENCHMARK(BM_MyWebListRows)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_MyWebOutput)
    ->ArgsProduct({{1000, 10000, 20000, 50000}, {1}})
    ->ArgsProduct({{10000, 20000, 50000}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
