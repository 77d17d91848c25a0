// The document's editing paths with the dialog models standing in for the dialogs: the recording
// host's editor runs the model over the document's values as a user would, and the entry ends in the
// record book as typed.
#include <gtest/gtest.h>

#include <memory>

#include "dialogs/CEditKyuuyuDlgModel.h"
#include "dialogs/CEditSoukouDlgModel.h"
#include "document/CTavimorDoc.h"
#include "document/DocTestHost.h"
#include "records/CKyuuyu.h"
#include "records/CLogData.h"
#include "records/CSoukou.h"
#include "settings/CSetteiCarData.h"
#include "support/TestEnv.h"

namespace {

// Each test installs a lambda as the host's editor, calls a command on the document, and reads the
// last list entry back as a CLogData. The lambda passes the document's values to RunModel, which
// opens a dialog model on them, types, and presses OK. SetUp leaves one driving entry in the list,
// so a new entry makes it two. The second half of each test edits the entry the first half added,
// so the two halves cannot change places.
class EditorDocPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = std::make_unique<CTavimorDoc>(host);
    doc->m_pSetteiCarData->m_strGendoukiSyurui = "ガソリン";
    // This entry is the recent event for both tests: its reading of 11900 is what the new-entry
    // editors are expected to open with.
    auto drive = std::make_unique<CSoukou>();
    drive->m_strEventTitle = "通勤";
    drive->m_dtEventDate = COleDateTime(2005, 3, 1, 0, 0, 0);
    drive->m_nOdometer = 11900;
    doc->m_LogList.push_back(std::move(drive));
  }

  // Runs the refuelling model as the dialog does: opening, typing, leaving fields, OK.
  template <class Model, class Values, class Typing>
  static bool RunModel(Values& values, Typing typing) {
    // Model must derive from Values: only that base part is copied in and out, and the rest of the
    // model is set up by its own constructor and OnInitDialog.
    Model m;
    static_cast<Values&>(m) = values;
    EditorEvents opening;
    m.OnInitDialog(opening);
    typing(m);
    EditorEvents atOk;
    // If OK does not close the dialog, values is left as it came in and false goes back to the
    // document.
    if (m.OnOK(atOk).kind != EditorOk::Kind::close) return false;
    values = static_cast<const Values&>(m);
    return true;
  }

  testenv::TempHome home;
  testenv::MessageRecorder messages;
  // The minutes matter: the driving test types only the hour 19, and the 45 of the expected
  // 19:45:00 comes from this clock.
  testenv::FixedClock clock{COleDateTime(2005, 3, 4, 17, 45, 12)};
  doctest_host::RecordingHost host;
  // Declared last, so it is destroyed first, while the host it was built on and the temporary home
  // still exist.
  std::unique_ptr<CTavimorDoc> doc;
};

TEST_F(EditorDocPathTest, NewAndChangedRefuellingEndInTheBookAsTyped) {
  host.kyuuyuEditor = [](EditKyuuyuValues& v) {
    return RunModel<CEditKyuuyuDlgModel>(v, [](CEditKyuuyuDlgModel& m) {
      EXPECT_EQ(m.m_nOdometer, 11900) << "the recent event presets the reading";
      m.m_nOdometer = 12000;
      // 105 x 2.3 is 241.5, which rounds up to 242. Mode 2 adds no tax, so the subtotal, the fuel
      // total and the grand total all end at 242.
      m.m_nNenryouTanka = 105;
      m.m_dKyuuyuRyou = 2.3;
      m.m_nZeiModeNenryou = 2;
      // ASSERT_TRUE needs a function returning void. On failure it leaves only this lambda, and
      // RunModel still goes on to OK.
      ASSERT_TRUE(m.OnKillfocusKyuuyuRyou());
    });
  };
  doc->OnLogNewKyuuyu();
  ASSERT_EQ(doc->m_LogList.size(), 2u);
  // A cast to a reference throws std::bad_cast if the new entry is not a refuelling, so the test
  // cannot go on with the wrong type.
  auto& fuel = dynamic_cast<CKyuuyu&>(*doc->m_LogList.back());
  std::unique_ptr<CLogData> rec(fuel.CreateLogData());
  EXPECT_EQ(rec->m_nOdometer, 12000);
  EXPECT_EQ(rec->m_strNenryouSyurui, "レギュラー");
  EXPECT_EQ(rec->m_nNenryouSyoukei, 242);
  EXPECT_EQ(rec->m_nNenryouAndTenkazaiKingaku, 242);
  EXPECT_EQ(rec->m_aMoneyLineData[0].m_nGoukeiKingaku, 242);
  EXPECT_TRUE(doc->IsModified());

  host.kyuuyuEditor = [](EditKyuuyuValues& v) {
    return RunModel<CEditKyuuyuDlgModel>(v, [](CEditKyuuyuDlgModel& m) {
      EXPECT_EQ(m.m_nOdometer, 12000);
      m.m_strBikou = "変更";
      m.m_nOdometer = 12010;
    });
  };
  doc->EditKyuuyu(FALSE, doc->m_LogList.size() - 1);
  std::unique_ptr<CLogData> changed = doc->m_LogList.back()->CreateLogData();
  EXPECT_EQ(changed->m_strBikouKyuuyu, "変更");
  EXPECT_EQ(changed->m_nOdometer, 12010);
  // The edit typed neither price nor quantity, so the amount has to survive the trip through the
  // values unchanged.
  EXPECT_EQ(changed->m_nNenryouSyoukei, 242);
  EXPECT_EQ(doc->m_LogList.size(), 2u);
}

TEST_F(EditorDocPathTest, NewAndChangedDrivingEndInTheBookAsTyped) {
  host.soukouEditor = [](EditSoukouValues& v) {
    return RunModel<CEditSoukouDlgModel>(v, [](CEditSoukouDlgModel& m) {
      EXPECT_EQ(m.m_nOdometerSyukko, 11900);
      // 11945 - 11900 gives the 45 of distance; over the 1 h 30 min typed below, that is the
      // expected average speed of 30.0.
      m.m_nOdometerNyuuko = 11945;
      m.OnKillfocusOdometerNyuuko();
      m.m_strNyuukoJi = "19";
      ASSERT_TRUE(m.OnKillfocusJikan(CEditSoukouDlgModel::kIdNyuukoJi));
      m.m_bJissoukouJikan = 1;
      m.m_strJissoukouJi = "1";
      ASSERT_TRUE(m.OnKillfocusJikan(CEditSoukouDlgModel::kIdJissoukouJi));
      m.m_strJissoukouFun = "30";
      ASSERT_TRUE(m.OnKillfocusJikan(CEditSoukouDlgModel::kIdJissoukouFun));
      CMoneyLineData line = m.NewMoneyLine();
      line.m_strHinmei = "駐車";
      line.m_nTanka = 300;
      // The line goes straight into the list without the money dialog, so its subtotal and totals
      // are filled in by hand.
      line.m_nSyoukei = line.m_nGoukeiKingaku = line.m_nGoukeiKingakuKeihiKomi = 300;
      m.Expenses().Add(line);
    });
  };
  doc->OnLogNewSoukou();
  ASSERT_EQ(doc->m_LogList.size(), 2u);
  std::unique_ptr<CLogData> rec = doc->m_LogList.back()->CreateLogData();
  EXPECT_EQ(rec->m_nSyukkoOdmeter, 11900);
  EXPECT_EQ(rec->m_nOdometer, 11945);
  EXPECT_EQ(rec->m_nSoukouHeikinKyori, 45);
  EXPECT_EQ(rec->m_dtNyuukoNichiji, COleDateTime(2005, 3, 4, 19, 45, 0));
  EXPECT_EQ(rec->m_tsJitsuSoukouJikan.GetTotalMinutes(), 90);
  EXPECT_EQ(rec->m_dSoukouHeikinSokudo, 30.0);
  EXPECT_EQ(rec->m_nMoneyLineCount, 1);
  EXPECT_EQ(rec->m_aMoneyLineData[0].m_strHinmei, "駐車");
  EXPECT_EQ(rec->m_nGoukeiKingaku, 300);

  host.soukouEditor = [](EditSoukouValues& v) {
    return RunModel<CEditSoukouDlgModel>(v, [](CEditSoukouDlgModel& m) {
      EXPECT_EQ(m.m_nOdometerNyuuko, 11945) << "an edit keeps its readings";
      m.m_strMokutekiti = "海";
      // Clearing the flag has to drop the 90 minutes stored before. With no driving time the speed
      // is expected as 0.0, while the expense line stays.
      m.m_bJissoukouJikan = 0;
    });
  };
  doc->EditSoukou(FALSE, doc->m_LogList.size() - 1);
  std::unique_ptr<CLogData> changed = doc->m_LogList.back()->CreateLogData();
  EXPECT_EQ(changed->m_strMokutekichi, "海");
  EXPECT_EQ(changed->m_tsJitsuSoukouJikan.GetTotalSeconds(), 0);
  EXPECT_EQ(changed->m_dSoukouHeikinSokudo, 0.0);
  EXPECT_EQ(changed->m_nMoneyLineCount, 1);
}

}  // namespace
