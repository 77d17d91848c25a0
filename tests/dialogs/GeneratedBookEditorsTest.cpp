// Generated record books read as a user's book: every entry opened in its editor (the refuelling and
// driving editors, the maintenance wizard page by page) passes the checks of OK unchanged, in a small, a
// crowded and a very large book, and the car's model year is what a user types.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/CEditKyuuyuDlgModel.h"
#include "dialogs/CEditSoukouDlgModel.h"
#include "dialogs/CEditTeikiPSheetModel.h"
#include "dialogs/CToolCarData1DlgModel.h"
#include "document/CTavimorDoc.h"
#include "document/DocTestHost.h"
#include "records/CLog.h"
#include "settings/CSetteiCarData.h"
#include "support/RecordBookGenerator.h"
#include "support/TestEnv.h"

namespace {

struct Size {
  int nEntries;
  int nYears;
  int nChecked;  ///< the newest entries opened (all of them for a small book)
};

class GeneratedBookEditorsTest : public ::testing::TestWithParam<Size> {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{COleDateTime(2030, 1, 1, 9, 0, 0)};
  doctest_host::RecordingHost host;
};

// The editor's model over the document's values as the dialog runs it, closed with OK untouched.
template <class Model, class Values>
EditorOk RunUnchanged(Values& values) {
  Model m;
  static_cast<Values&>(m) = values;
  EditorEvents opening;
  m.OnInitDialog(opening);
  EditorEvents atOk;
  return m.OnOK(atOk);
}

// The wizard walked from its first page to its last with Next; the page that refuses, or none.
std::string WalkWizard(const EditTeikiPages& pages) {
  using Page = CEditTeikiPSheetModel::Page;
  CEditTeikiPSheetModel model;
  model.FromPages(pages);
  for (Page page = Page::event;;) {
    model.Activate(page);
    if (!model.OnWizardNext(page)) return "page " + std::to_string(static_cast<int>(page));
    const Page next = model.NextOf(page);
    if (next == page) return {};
    page = next;
  }
}

std::string Describe(CLog& log) {
  return log.m_dtEventDate.Format("%Y/%m/%d %H:%M") + " type " + std::to_string(log.GetLogElementType()) +
         " at " + std::to_string(log.GetOdometer());
}

TEST_P(GeneratedBookEditorsTest, EveryEntryPassesItsEditorUnchanged) {
  const Size size = GetParam();
  recordbook::GeneratorOptions options;
  options.nEntries = size.nEntries;
  options.nYears = size.nYears;
  CTavimorDoc doc(host);
  recordbook::RecordBookGenerator(options).Fill(doc);
  doc.RecalculateLogs();

  std::vector<std::string> refused;
  std::string current;
  auto note = [&](const EditorOk& ok) {
    if (ok.kind == EditorOk::Kind::close) return;
    refused.push_back(current +
                      (ok.kind == EditorOk::Kind::conflict
                           ? " against " + ok.conflict->m_strHiduke + " " + ok.conflict->m_strEventTitle
                           : " refused " + std::to_string(ok.focusId)));
  };
  host.kyuuyuEditor = [&](EditKyuuyuValues& v) {
    note(RunUnchanged<CEditKyuuyuDlgModel>(v));
    return false;
  };
  host.soukouEditor = [&](EditSoukouValues& v) {
    note(RunUnchanged<CEditSoukouDlgModel>(v));
    return false;
  };
  host.teikiWizard = [&](EditTeikiPages& p) {
    if (const std::string page = WalkWizard(p); !page.empty()) refused.push_back(current + " " + page);
    return false;
  };
  const std::size_t n = doc.m_LogList.size();
  const std::size_t first = n - std::min<std::size_t>(n, static_cast<std::size_t>(size.nChecked));
  for (std::size_t pos = first; pos < n && refused.size() < 5; ++pos) {
    current = Describe(*doc.m_LogList[pos]);
    doc.EditLog2(FALSE, pos);
  }
  EXPECT_EQ(refused, std::vector<std::string>{});
  // An old entry's alarm distance the car has since passed is told, not refused, as in any user's book.
  std::erase_if(messages.texts, [](const std::string& text) {
    return text == "警報設定距離が過去の距離になっています。" ||
           text == "注意報設定距離が過去の距離になっています。";
  });
  EXPECT_EQ(messages.texts, std::vector<std::string>{});

  // The model year as the basic-data dialog takes it: digits alone.
  CToolCarData1DlgModel car;
  car.FromCarData(*doc.m_pSetteiCarData);
  EXPECT_EQ(car.m_strNenshiki.find_first_not_of("0123456789"), std::string::npos) << car.m_strNenshiki;
  EXPECT_EQ(doc.m_strCarDescription.find("年年"), std::string::npos) << doc.m_strCarDescription;
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedBookEditorsTest,
                         ::testing::Values(Size{300, 20, 300}, Size{3000, 2, 1500}, Size{50000, 20, 40}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.nEntries) + "_entries";
                         });

}  // namespace
