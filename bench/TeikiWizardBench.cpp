// The maintenance wizard on generated books of 1,000 and 10,000 entries: opening it for a new entry
// (the event file rebuilt, page 1 initialised, the alarm page's newest reading and spot defaults) and
// page 1's Next with its conflict lookup. The wizard is left with Cancel, so the book stays as it is.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "dialogs/CEditTeikiPSheetModel.h"
#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "platform/Profile.h"
#include "support/RecordBookGenerator.h"

namespace {

using Page = CEditTeikiPSheetModel::Page;

// Stands in for the wizard window: the pages a new oil entry shows up to the alarm page, then page 1's
// Next; `next` says whether that Next is part of the timed work.
class WizardHost : public QuietDocHost {
 public:
  bool RunTeikiWizard(EditTeikiPages& pages) override {
    CEditTeikiPSheetModel sheet;
    sheet.FromPages(pages);
    sheet.Activate(Page::event);
    sheet.m_pageAlarm.m_strSeibiKasyo = "エンジンオイル";
    sheet.Activate(Page::alarm);
    if (next) ok = sheet.OnWizardNext(Page::event);
    return false;
  }
  bool next = false;
  bool ok = true;
};

WizardHost g_wizardHost;

std::unique_ptr<CTavimorDoc> OpenBook(int nEntries) {
  static std::map<int, std::string> paths;
  auto it = paths.find(nEntries);
  if (it == paths.end()) {
    const std::string path =
        platform::Profile::Get().GetDataFolder() + "teiki-book-" + std::to_string(nEntries) + ".car";
    recordbook::GeneratorOptions options;
    options.nEntries = nEntries;
    CTavimorDoc doc(g_wizardHost);
    if (!recordbook::RecordBookGenerator(options).WriteCarFile(doc, path)) throw std::runtime_error(path);
    it = paths.emplace(nEntries, path).first;
  }
  auto doc = std::make_unique<CTavimorDoc>(g_wizardHost);
  if (!doc->OnOpenDocument(it->second)) return nullptr;
  return doc;
}

// Arg: entries; range(1): 1 with page 1's Next.
void BM_TeikiWizardNewEntry(benchmark::State& state) {
  auto doc = OpenBook(static_cast<int>(state.range(0)));
  if (!doc) {
    state.SkipWithError("the book did not open");
    return;
  }
  g_wizardHost.next = state.range(1) == 1;
  for (auto _ : state) doc->OnLogNewTeiki();
  if (!g_wizardHost.ok) state.SkipWithError("page 1's Next was refused");
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_TeikiWizardNewEntry)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);
