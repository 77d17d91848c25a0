// An entry editor's OK with nothing changed, over the sample book with the dialog models standing in for
// the dialogs: the book stays as it was, to the byte; an OK with a change re-inserts the entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/CEditKyuuyuDlgModel.h"
#include "dialogs/CEditSoukouDlgModel.h"
#include "dialogs/CEditTeikiPSheetModel.h"
#include "document/CTavimorDoc.h"
#include "document/DocTestHost.h"
#include "records/CLog.h"
#include "support/TestEnv.h"

namespace {

// The dialog's model over the values: opening, then OK; typing is what the user changes meanwhile.
template <class Model, class Values>
bool RunEditor(Values& values, const std::function<void(Model&)>& typing) {
  Model m;
  static_cast<Values&>(m) = values;
  EditorEvents opening;
  m.OnInitDialog(opening);
  if (typing) typing(m);
  EditorEvents atOk;
  if (m.OnOK(atOk).kind != EditorOk::Kind::close) return false;
  values = static_cast<const Values&>(m);
  return true;
}

// The wizard's model over the pages: every page shown in turn and left with Next, the last with Finish.
bool RunWizard(EditTeikiPages& pages) {
  using Page = CEditTeikiPSheetModel::Page;
  CEditTeikiPSheetModel sheet;
  sheet.FromPages(pages);
  for (Page page = Page::event;;) {
    sheet.Activate(page);
    if (!sheet.OnWizardNext(page)) return false;
    const Page next = sheet.NextOf(page);
    if (next == page) break;
    page = next;
  }
  sheet.ToPages(pages);
  return true;
}

class UnchangedEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car", Path("sample.car"));
    doc = std::make_unique<CTavimorDoc>(host);
    ASSERT_TRUE(doc->OnOpenDocument(Path("sample.car")));
    host.kyuuyuEditor = [this](EditKyuuyuValues& v) {
      return RunEditor<CEditKyuuyuDlgModel>(v, kyuuyuTyping);
    };
    host.soukouEditor = [](EditSoukouValues& v) { return RunEditor<CEditSoukouDlgModel>(v, {}); };
    host.teikiWizard = [](EditTeikiPages& pages) { return RunWizard(pages); };
  }

  // A time of day, as entries of the Windows program may have, on its payments of that day too; the time.
  static COleDateTime GiveTimeOfDay(CLog& entry) {
    const COleDateTime day = CTavimorDoc::GetDateOnly(entry.m_dtEventDate);
    const COleDateTime timed(day.GetYear(), day.GetMonth(), day.GetDay(), 7, 41, 5);
    entry.m_dtEventDate = timed;
    for (int i = 0; i < entry.m_nMoneyLineCount; ++i)
      if (entry.m_aMoneyLineData[i].m_dtShiharaibi == day) entry.m_aMoneyLineData[i].m_dtShiharaibi = timed;
    return timed;
  }

  std::string Path(const std::string& name) const { return home.Root() + name; }

  // The first entry of the kind (element types low..high), or npos.
  std::size_t FirstOf(int low, int high) const {
    for (std::size_t i = 0; i < doc->m_LogList.size(); ++i) {
      const int type = doc->m_LogList[i]->m_wLogElementType;
      if (type >= low && type <= high) return i;
    }
    return CTavimorDoc::npos;
  }

  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{COleDateTime(2026, 12, 14, 10, 0, 0)};
  doctest_host::RecordingHost host;
  std::unique_ptr<CTavimorDoc> doc;
  std::function<void(CEditKyuuyuDlgModel&)> kyuuyuTyping;
};

TEST_F(UnchangedEditTest, OkWithNothingChangedLeavesTheBookByteForByte) {
  struct Kind {
    const char* name;
    int low, high;
    void (CTavimorDoc::*edit)(BOOL, CTavimorDoc::LogPos);
    const char* editor;
  };
  for (const Kind& kind : {Kind{"driving", 0, 0, &CTavimorDoc::EditSoukou, "soukou-editor"},
                           Kind{"refuelling", 1, 1, &CTavimorDoc::EditKyuuyu, "kyuuyu-editor"},
                           Kind{"maintenance", 2, 50, &CTavimorDoc::EditTeiki, "teiki-wizard"}}) {
    SCOPED_TRACE(kind.name);
    const std::size_t pos = FirstOf(kind.low, kind.high);
    ASSERT_NE(pos, CTavimorDoc::npos) << "the sample has no such entry";
    CLog& entry = *doc->m_LogList[pos];
    const COleDateTime timed = GiveTimeOfDay(entry);
    ASSERT_TRUE(doc->OnSaveDocument(Path("before.car")));
    ASSERT_FALSE(doc->IsModified());
    const std::size_t calls = host.calls.size();

    (doc.get()->*kind.edit)(FALSE, pos);

    ASSERT_GT(host.calls.size(), calls);
    EXPECT_EQ(host.calls[calls], kind.editor) << "the editor did not run";
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->m_LogList[pos].get(), &entry) << "the entry stays where it was";
    EXPECT_EQ(entry.m_dtEventDate, timed);
    ASSERT_TRUE(doc->OnSaveDocument(Path("after.car")));
    EXPECT_TRUE(testenv::ReadFile(Path("after.car")) == testenv::ReadFile(Path("before.car")))
        << "the saved book differs";
  }
}

TEST_F(UnchangedEditTest, OkWithAChangeMovesTheEntryAfterTheOthersOfItsDay) {
  const std::size_t pos = FirstOf(1, 1);
  ASSERT_NE(pos, CTavimorDoc::npos);
  ASSERT_LT(pos + 1, doc->m_LogList.size());
  CLog& entry = *doc->m_LogList[pos];
  CLog& next = *doc->m_LogList[pos + 1];
  const COleDateTime day = CTavimorDoc::GetDateOnly(entry.m_dtEventDate);
  GiveTimeOfDay(entry);
  next.m_dtEventDate = day;  // another entry of the same day
  doc->SetModifiedFlag(FALSE);

  doc->EditKyuuyu(FALSE, pos);  // nothing changed: the entry stays first of its day
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->m_LogList[pos].get(), &entry);

  kyuuyuTyping = [](CEditKyuuyuDlgModel& m) { m.m_strBikou = "変更"; };
  doc->EditKyuuyu(FALSE, pos);

  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->m_LogList[pos].get(), &next);
  EXPECT_EQ(doc->m_LogList[pos + 1].get(), &entry);
  EXPECT_EQ(entry.m_dtEventDate, day) << "the changed entry comes back without its time of day";
}

}  // namespace
