// The sample book through its own dialogs: every text it holds fits the field that shows it, and each
// dialog of the car and of the settings, opened on it and closed with OK and no change, is accepted and
// leaves the saved book as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/CEditKyuuyuDlgModel.h"
#include "dialogs/CEditSeibiPPageModel.h"
#include "dialogs/CEditSoukouDlgModel.h"
#include "dialogs/CEditTeikiOilPPageModel.h"
#include "dialogs/CEditTeikiPPageModel.h"
#include "dialogs/CMoneyEditDlgModel.h"
#include "dialogs/CToolCarData1DlgModel.h"
#include "dialogs/CToolCarData2Model.h"
#include "dialogs/CToolCarData3DlgModel.h"
#include "dialogs/CToolOptionNewDlgModel.h"
#include "dialogs/CToolOptionSyuukeiDlgModel.h"
#include "dialogs/FieldChecks.h"
#include "document/CTavimorDoc.h"
#include "document/DocEditorValues.h"
#include "document/DocTestHost.h"
#include "records/CLog.h"
#include "records/CTeikiOil.h"
#include "records/LogValueTexts.h"
#include "support/TestEnv.h"

namespace {

const std::string kCommitted = std::string(TAVIMOR_SOURCE_DIR) + "/examples/sample.car";

// The tests work on a copy of the committed book in the temporary home, so the saves made here
// never reach the file in the source tree. SetUp opens the document; each test then installs its
// own handlers on the host before it calls a command that opens a dialog.
class SampleDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // copy_file throws if the source is missing or the target already exists, so the copy must
    // come before the document opens path.
    std::filesystem::copy_file(kCommitted, path);
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on a document
    // that did not open.
    ASSERT_TRUE(doc.OnOpenDocument(path));
  }

  // The book as it is saved now.
  std::string Saved() {
    // An ASSERT cannot be used in a function that returns a value, so a failed save is recorded
    // here and the file is still read as it stands.
    EXPECT_TRUE(doc.DoFileSave());
    return testenv::ReadFile(path);
  }

  // Members are built in the order written and destroyed in reverse. The home comes first because
  // path is made from it, and the host comes before the document, which is constructed with it.
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{COleDateTime(2026, 1, 10, 9, 0, 0)};
  doctest_host::RecordingHost host;
  CTavimorDoc doc{host};
  const std::string path = home.Root() + "sample.car";
};

// The fields of a model's table that its dialog would refuse: over the byte limit, or other than digits
// in a digits-only field.
template <class Model, class Fields>
std::vector<std::string> Refused(const Model& model, const Fields& fields) {
  // Collects every refused field instead of stopping at the first, so one failing comparison with
  // an empty list names them all.
  std::vector<std::string> refused;
  for (const auto& f : fields) {
    const std::string& text = model.*f.member;
    bool ok = dialogs::FitsByteLimit(text, f.nLimit);
    // The test is made at compile time: tables whose entries have no bDigits member skip the digit
    // check altogether. Where it applies, an empty text passes, because find_first_not_of finds
    // nothing in it.
    if constexpr (requires { f.bDigits; })
      if (f.bDigits) ok = ok && text.find_first_not_of("0123456789") == std::string::npos;
    // An entry reads as the control number and the quoted text, for instance 1234 "12a" for a
    // digits-only field numbered 1234.
    if (!ok) refused.push_back(std::to_string(f.nControl) + " \"" + text + "\"");
  }
  return refused;
}

using Refusals = std::vector<std::string>;

TEST_F(SampleDialogsTest, CarAndSettingsDialogsTakeTheSampleUnchanged) {
  // Opening a car dialog records the book's own path in its car record (the sample was made under a
  // bare name); apart from that nothing may change.
  doc.m_pSetteiCarData->m_strCarFileName = doc.GetPathName();
  // Taken after the path has been assigned, so that this one expected difference is already in the
  // bytes compared at the end.
  const std::string before = Saved();
  // Each handler stands in for a dialog: it loads a model from the values, checks the fields,
  // writes the model back and returns true for OK. A value lost or altered on the way through the
  // model therefore shows up in the saved book.
  host.carDataDialog = [](CarData1DialogValues& values) {
    CToolCarData1DlgModel model;
    model.m_bShinki = values.m_bShinki;
    model.FromCarData(values.m_aCarData);
    EXPECT_EQ(Refused(model, CToolCarData1DlgModel::kTextFields), Refusals{});
    EXPECT_EQ(model.OnOK(), CToolCarData1DlgModel::OkResult::close);
    model.ToCarData(values.m_aCarData);
    return true;
  };
  host.carData2Dialog = [](CarData2DialogValues& values) {
    CToolCarData2Model model;
    model.FromCarData(values.m_aCarData);
    EXPECT_EQ(Refused(model, CToolCarData2Model::kTextFields), Refusals{});
    model.ToCarData(values.m_aCarData);
    return true;
  };
  host.carData3Dialog = [](CarData3DialogValues& values) {
    CToolCarData3DlgModel model;
    model.FromCarData(values.m_aCarData);
    EXPECT_EQ(Refused(model, CToolCarData3DlgModel::kTextFields), Refusals{});
    // Besides the common limit check, this model's own test runs on each field, and a failure
    // prints the control number.
    for (const CToolCarData3DlgModel::TextField& f : CToolCarData3DlgModel::kTextFields)
      EXPECT_TRUE(model.TestField(f)) << f.nControl;
    model.ToCarData(values.m_aCarData);
    return true;
  };
  host.optionDialog = [](ToolOptionValues& values) {
    using M = CToolOptionNewDlgModel;
    M model;
    model.FromValues(values);
    // The bounds are checked after the dialog's initialisation, so they hold for the values the
    // dialog would show. Both ends of each range are allowed.
    model.OnInitDialog();
    EXPECT_GE(model.m_nSoukouKyoriDefault, M::kSoukouKyoriMin);
    EXPECT_LE(model.m_nSoukouKyoriDefault, M::kSoukouKyoriMax);
    EXPECT_GE(model.m_nAlarmListMaxRow, M::kAlarmRowMin);
    EXPECT_LE(model.m_nAlarmListMaxRow, M::kAlarmRowMax);
    model.ToValues(values);
    return true;
  };
  host.optionSyuukeiDialog = [](ToolOptionSyuukeiValues& values) {
    using M = CToolOptionSyuukeiDlgModel;
    M model;
    model.FromValues(values);
    model.OnInitDialog();
    // The period names are held as a table of tabs, so the byte limit is applied to every name on
    // every tab.
    for (const auto& tab : model.m_strKikanNameTab)
      for (const std::string& name : tab) EXPECT_TRUE(dialogs::FitsByteLimit(name, M::kKikanNameMaxBytes));
    model.OnOK(0);
    model.ToValues(values);
    return true;
  };
  // The commands run only now, when all five handlers are in place. They work on the same document
  // one after another, and the comparison below covers their joint effect.
  doc.OnToolCarData1();
  doc.OnToolCarData2();
  doc.OnToolCarData3();
  doc.OnToolOption();
  doc.OnToolOptionSyuukei();
  // Without this check a command that never opened its dialog would pass, since the book would be
  // unchanged and none of the handler's expectations would have run.
  for (const char* dialog : {"cardata1", "cardata2", "cardata3", "option", "option-syuukei"})
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), dialog), host.calls.end()) << dialog;
  EXPECT_TRUE(messages.texts.empty());
  const std::string after = Saved();
  EXPECT_TRUE(after == before) << "OK without a change changed the book";
}

// Every entry opened in its editor shows texts its fields keep; the editor is cancelled.
TEST_F(SampleDialogsTest, EveryEntryFitsTheFieldsOfItsEditor) {
  Refusals refused;
  // Takes a label for the field as well as its text, because the entries share one list and a
  // refusal must tell which field it came from.
  auto fits = [&refused](const std::string& what, const std::string& text, int limit) {
    if (!dialogs::FitsByteLimit(text, limit)) refused.push_back(what + " \"" + text + "\"");
  };
  auto lines = [&fits](const auto& values) {
    // Only the first m_nMoneyLineCount elements of the array are looked at; an entry with a count
    // of 0 adds no checks.
    for (int k = 0; k < values.m_nMoneyLineCount; ++k) {
      CMoneyEditDlgModel line;
      line.FromLine(values.m_aMoneyLineData[static_cast<std::size_t>(k)]);
      fits("money hinban", line.m_strHinban, CMoneyEditDlgModel::kHinbanLimit);
      fits("money bikou", line.m_strBikou, CMoneyEditDlgModel::kBikouLimit);
    }
  };
  int opened = 0;
  // The handlers capture the test's locals by reference, so they may run only while this test body
  // is active. Returning false cancels the editor.
  host.kyuuyuEditor = [&](EditKyuuyuValues& v) {
    using M = CEditKyuuyuDlgModel;
    ++opened;
    fits("kyuuyu title", v.m_strEventTitle, M::kEventTitleLimit);
    fits("kyuuyu section", v.m_strMantanKukanSoukouJoukyou, M::kMantanKukanLimit);
    fits("kyuuyu bikou", v.m_strBikou, M::kBikouLimit);
    return false;
  };
  host.soukouEditor = [&](EditSoukouValues& v) {
    using M = CEditSoukouDlgModel;
    ++opened;
    fits("soukou title", v.m_strEventTitle, M::kEventTitleLimit);
    fits("soukou destination", v.m_strMokutekiti, M::kMokutekitiLimit);
    fits("soukou route", v.m_strKeiro, M::kKeiroLimit);
    lines(v);
    return false;
  };
  // One wizard serves the maintenance entries, and the texts of its event, oil and seibi pages are
  // checked at each opening, whatever the entry's own type.
  host.teikiWizard = [&](EditTeikiPages& p) {
    ++opened;
    fits("teiki title", p.m_aEventPage.m_strEventTitle, CEditTeikiPPageModel::kEventTitleLimit);
    fits("oil text", p.m_aOilPage.m_strShiyouOil, CEditTeikiOilPPageModel::kShiyouOilLimit);
    fits("oil shop", p.m_aOilPage.m_strShopName, CEditTeikiOilPPageModel::kShopNameLimit);
    fits("seibi brand", p.m_aSeibiPage.m_strBrand, CEditSeibiPPageModel::kBrandLimit);
    fits("seibi hinmei", p.m_aSeibiPage.m_strHinmei, CEditSeibiPPageModel::kHinmeiLimit);
    fits("seibi bikou", p.m_aSeibiPage.m_strBikou, CEditSeibiPPageModel::kBikouLimit);
    lines(p.m_aMoneyPage);
    return false;
  };
  // A position is an index into the list, running from 0 to size - 1.
  for (CTavimorDoc::LogPos pos = 0; pos < doc.m_LogList.size(); ++pos) doc.EditLog2(FALSE, pos);
  // Ties the number of editors opened to the number of entries, so an entry that opens no editor
  // cannot slip through unchecked.
  EXPECT_EQ(opened, static_cast<int>(doc.m_LogList.size()));
  EXPECT_EQ(refused, Refusals{});
  EXPECT_TRUE(messages.texts.empty());
}

// The oil entries' viscosity reads as their money line names the oil.
TEST_F(SampleDialogsTest, OilViscosityReadsAsItsMoneyLine) {
  int oils = 0;
  for (const auto& p : doc.m_LogList) {
    // Type 2 marks the oil entries. The filter must come before the cast below, which throws
    // std::bad_cast if the entry is not a CTeikiOil.
    if (p->GetLogElementType() != 2) continue;
    ++oils;
    // The viscosity text is in full-width characters, while the money line writes the same grade
    // in half-width ones, so the two are compared with separate literals.
    EXPECT_EQ(logtexts::OilNendoText(dynamic_cast<const CTeikiOil&>(*p)), "０Ｗ－２０");
    EXPECT_EQ(std::string(p->GetMoneyLine(0).m_strHinmei), "エンジンオイル 0W-20");
  }
  // A book with no oil entry would leave the loop without a single comparison, so at least one is
  // required.
  EXPECT_GT(oils, 0);
}

}  // namespace
