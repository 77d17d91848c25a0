// The models of the browse dialogs: the confirmation's summary lines and its "設定" round, the name
// editor's labels and tests, and the first settings dialog's fields and name button.
#include <gtest/gtest.h>

#include "export/CBrowseFileOutKakuninDlgModel.h"
#include "export/CDataByLogType1.h"
#include "export/CToolBrowseOptionDlg2Model.h"
#include "export/CToolBrowseOptionDlgModel.h"
#include "export/CToolEditCarNameForBrawseFolderDlgModel.h"
#include "platform/Seams.h"
#include "support/TestEnv.h"

namespace {

// These three texts are compared whole with what the name editor reports, so line break, spacing
// and character widths all count.
const char kForbidden[] =
    "フォルダ名に使用できない文字が含まれています。\n\\　/　:　,　;　*　?　\"　<　>　|　.　"
    "は使用できません。半角英数字での入力をお願いします。";
const char kZenkaku[] = "全角文字が含まれています。半角英数字での入力をお願いします。";
const char kDefault[] = "ﾃﾞﾌｫﾙﾄの名称のままです。ﾃﾞﾌｫﾙﾄ以外の半角英数字20文字以内に変更してください。";

// Each row gives all three targets the same values. Only 1 counts as on: 0 and 2 both read 出力しない,
// and an order of 2 reads 昇順 just like 0. Levels 0, 1 and 2 have names, while 3 and -1 on either
// side of them read エラー. The PC1 line carries no order.
TEST(BrowseKakuninModelTest, SummaryLinesBySwitchLevelAndOrder) {
  const struct {
    int out, level, koujun;
    const char *pc1, *pc2, *keitai1;
  } cases[] = {
      {1, 0, 1, "PC1 ( XMLメインブラウズ )　：　出力する　　セキュリティレベル　制限なし",
       "PC2 ( HTML )　　　　　：　出力する　　セキュリティレベル　制限なし　（降順）",
       "keitai1 ( HTML　携帯用１ )　：　出力する　　セキュリティレベル　制限なし　（降順）"},
      {0, 1, 0, "PC1 ( XMLメインブラウズ )　：　出力しない　　セキュリティレベル　中",
       "PC2 ( HTML )　　　　　：　出力しない　　セキュリティレベル　中　（昇順）",
       "keitai1 ( HTML　携帯用１ )　：　出力しない　　セキュリティレベル　中　（昇順）"},
      {2, 2, 2, "PC1 ( XMLメインブラウズ )　：　出力しない　　セキュリティレベル　高",
       "PC2 ( HTML )　　　　　：　出力しない　　セキュリティレベル　高　（昇順）",
       "keitai1 ( HTML　携帯用１ )　：　出力しない　　セキュリティレベル　高　（昇順）"},
      {1, 3, 1, "PC1 ( XMLメインブラウズ )　：　出力する　　エラー",
       "PC2 ( HTML )　　　　　：　出力する　　エラー　（降順）",
       "keitai1 ( HTML　携帯用１ )　：　出力する　　エラー　（降順）"},
      {1, -1, 0, "PC1 ( XMLメインブラウズ )　：　出力する　　エラー",
       "PC2 ( HTML )　　　　　：　出力する　　エラー　（昇順）",
       "keitai1 ( HTML　携帯用１ )　：　出力する　　エラー　（昇順）"},
  };
  for (const auto& c : cases) {
    CBrowseFileOutKakuninDlgModel m;
    m.m_bFileOutPc1 = m.m_bFileOutPc2 = m.m_bFileOutKeitai1 = c.out;
    m.m_iSecurityLevelPc1 = m.m_iSecurityLevelPc2 = m.m_iSecurityLevelKeitai1 = c.level;
    m.m_bKoujunPc2 = m.m_bKoujunKeitai1 = c.koujun;
    // Set opposite to the other switches (0 when they are 1, 1 when they are 0), so the fixed web1
    // text is shown not to depend on it.
    m.m_bFileOutWeb1 = 1 - c.out;  // web1 enters no line
    m.m_iSecurityLevelWeb1 = 0;
    m.MakeSummaryText();
    EXPECT_EQ(m.m_strSummaryPc1, c.pc1);
    EXPECT_EQ(m.m_strSummaryPc2, c.pc2);
    EXPECT_EQ(m.m_strSummaryKeitai1, c.keitai1);
    EXPECT_EQ(m.m_strSummaryWeb1, "web1 ( HTML　Ｗｅｂ用１ )　：　現ﾊﾞｰｼﾞｮﾝでは実装されていません");
  }
}

// The previous test cannot tell the targets apart because they share their values. Here PC1 has
// level 1, PC2 level 0 and keitai1 level 2, and the two orders differ, so a line built from
// another target's members would read wrongly.
TEST(BrowseKakuninModelTest, EachTargetsLineTakesItsOwnValues) {
  CBrowseFileOutKakuninDlgModel m;
  m.m_bFileOutPc1 = 0;
  m.m_bFileOutPc2 = 1;
  m.m_bFileOutKeitai1 = 0;
  m.m_iSecurityLevelPc1 = 1;
  m.m_iSecurityLevelPc2 = 0;
  m.m_iSecurityLevelKeitai1 = 2;
  m.m_bKoujunPc2 = 0;
  m.m_bKoujunKeitai1 = 1;
  m.m_bKoujunWeb1 = 1;
  m.MakeSummaryText();
  EXPECT_EQ(m.m_strSummaryPc1, "PC1 ( XMLメインブラウズ )　：　出力しない　　セキュリティレベル　中");
  EXPECT_EQ(m.m_strSummaryPc2,
            "PC2 ( HTML )　　　　　：　出力する　　セキュリティレベル　制限なし　（昇順）");
  EXPECT_EQ(m.m_strSummaryKeitai1,
            "keitai1 ( HTML　携帯用１ )　：　出力しない　　セキュリティレベル　高　（降順）");
}

// Thirteen distinct values, so that a value copied into the wrong field shows.
CDataByLogType1 DistinctSettings() {
  // The tens digit gives the group: 1x for the output switches, 2x for the levels, 3x for the
  // orders and 4x for the open switches. The units digit gives the target, and 31 is left out
  // because PC1 has no order setting.
  CDataByLogType1 s;
  s.m_bFileOutPc1 = 11;
  s.m_bFileOutPc2 = 12;
  s.m_bFileOutKeitai1 = 13;
  s.m_bFileOutWeb1 = 14;
  s.m_iSecurityLevelPc1 = 21;
  s.m_iSecurityLevelPc2 = 22;
  s.m_iSecurityLevelKeitai1 = 23;
  s.m_iSecurityLevelWeb1 = 24;
  s.m_bKoujunPc2 = 32;
  s.m_bKoujunKeitai1 = 33;
  s.m_bKoujunWeb1 = 34;
  s.m_bOpenBrowser = 41;
  s.m_bOpenFolder = 42;
  return s;
}

// The button fills a second dialog's model, passes it to the callback and takes the values back
// only if the callback returns true. The first half cancels and the second accepts, both on the
// same model m.
TEST(BrowseKakuninModelTest, SetteiHandsOverTheElevenValuesAndTakesThemBackOnlyOnOk) {
  CBrowseFileOutKakuninDlgModel m;
  m.FromSettings(DistinctSettings());
  m.MakeSummaryText();
  // Kept to show that a cancelled round leaves the summary text alone as well.
  const std::string before = m.m_strSummaryPc1;
  CToolBrowseOptionDlg2Model seen;
  const bool ok = m.OnButtonSettei([&](CToolBrowseOptionDlg2Model& d) {
    // The copy is taken before the edits below, so it holds exactly what was handed over.
    seen = d;
    // The edits are made although the callback then cancels; if they leaked into the confirmation,
    // the value read back below would be 0 instead of 12.
    d.m_bFileOutPc2 = 0;
    d.m_iSecurityLevelKeitai1 = 1;
    d.m_bKoujunWeb1 = 1;
    return false;
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(seen.m_bFileOutPc1, 11);
  EXPECT_EQ(seen.m_bFileOutPc2, 12);
  EXPECT_EQ(seen.m_bFileOutKeitai1, 13);
  EXPECT_EQ(seen.m_bFileOutWeb1, 14);
  EXPECT_EQ(seen.m_iSecurityLevelPc1, 21);
  EXPECT_EQ(seen.m_iSecurityLevelPc2, 22);
  EXPECT_EQ(seen.m_iSecurityLevelKeitai1, 23);
  EXPECT_EQ(seen.m_iSecurityLevelWeb1, 24);
  EXPECT_EQ(seen.m_bKoujunPc2, 32);
  EXPECT_EQ(seen.m_bKoujunKeitai1, 33);
  EXPECT_EQ(seen.m_bKoujunWeb1, 34);
  CDataByLogType1 after;
  m.ToSettings(after);
  EXPECT_EQ(after.m_bFileOutPc2, 12) << "cancel changes nothing";
  EXPECT_EQ(m.m_strSummaryPc1, before);

  EXPECT_TRUE(m.OnButtonSettei([](CToolBrowseOptionDlg2Model& d) {
    // The values are given by position, so they depend on the order in which the model declares
    // its members. The expectations below list them in that same order: outputs for PC2, keitai1,
    // PC1 and web1, then levels for keitai1, PC1, web1 and PC2, then orders for keitai1, PC2 and
    // web1.
    d = CToolBrowseOptionDlg2Model{1, 0, 0, 1, 1, 0, 2, 1, 1, 0, 0};
    return true;
  }));
  // Set directly on the confirmation, since the second dialog has no such value. It must reach the
  // settings as 0, while the folder switch keeps the 42 it was loaded with.
  m.m_bOpenBrowser = 0;
  m.ToSettings(after);
  EXPECT_EQ(after.m_bFileOutPc2, 1);
  EXPECT_EQ(after.m_bFileOutKeitai1, 0);
  EXPECT_EQ(after.m_bFileOutPc1, 0);
  EXPECT_EQ(after.m_bFileOutWeb1, 1);
  EXPECT_EQ(after.m_iSecurityLevelKeitai1, 1);
  EXPECT_EQ(after.m_iSecurityLevelPc1, 0);
  EXPECT_EQ(after.m_iSecurityLevelWeb1, 2);
  EXPECT_EQ(after.m_iSecurityLevelPc2, 1);
  EXPECT_EQ(after.m_bKoujunKeitai1, 1);
  EXPECT_EQ(after.m_bKoujunPc2, 0);
  EXPECT_EQ(after.m_bKoujunWeb1, 0);
  EXPECT_EQ(after.m_bOpenBrowser, 0);
  EXPECT_EQ(after.m_bOpenFolder, 42) << "the open switches are not the second dialog's";
  // MakeSummaryText is not called again in this test, so the new text shows that the button itself
  // rebuilds the lines after OK.
  EXPECT_EQ(m.m_strSummaryPc1, "PC1 ( XMLメインブラウズ )　：　出力しない　　セキュリティレベル　制限なし");
  EXPECT_EQ(m.m_strSummaryPc2, "PC2 ( HTML )　　　　　：　出力する　　セキュリティレベル　中　（昇順）");
}

// The result goes into a fresh object, so each of the thirteen numbers can only have come through
// the model.
TEST(BrowseKakuninModelTest, SettingsComeAndGoUnchanged) {
  const CDataByLogType1 in = DistinctSettings();
  CBrowseFileOutKakuninDlgModel m;
  m.FromSettings(in);
  CDataByLogType1 out;
  m.ToSettings(out);
  EXPECT_EQ(out.m_bFileOutPc1, 11);
  EXPECT_EQ(out.m_bFileOutPc2, 12);
  EXPECT_EQ(out.m_bFileOutKeitai1, 13);
  EXPECT_EQ(out.m_bFileOutWeb1, 14);
  EXPECT_EQ(out.m_iSecurityLevelPc1, 21);
  EXPECT_EQ(out.m_iSecurityLevelPc2, 22);
  EXPECT_EQ(out.m_iSecurityLevelKeitai1, 23);
  EXPECT_EQ(out.m_iSecurityLevelWeb1, 24);
  EXPECT_EQ(out.m_bKoujunPc2, 32);
  EXPECT_EQ(out.m_bKoujunKeitai1, 33);
  EXPECT_EQ(out.m_bKoujunWeb1, 34);
  EXPECT_EQ(out.m_bOpenBrowser, 41);
  EXPECT_EQ(out.m_bOpenFolder, 42);
  // This member is not among those set by DistinctSettings, so 10 is what a newly constructed
  // object holds and ToSettings must leave it.
  EXPECT_EQ(out.m_iKeitaiMaxLogCountSoukou, 10) << "nothing else is touched";
}

TEST(CarNameEditorModelTest, LabelsByMode) {
  CToolEditCarNameForBrawseFolderDlgModel m;
  // The mode has not been set yet, so this also fixes the default: a new model behaves as the
  // browse folder editor.
  m.OnInitDialog();
  EXPECT_EQ(m.m_strLabel1, "ﾌﾞﾗｳｽﾞﾌｫﾙﾀﾞ用CarName");
  EXPECT_EQ(m.m_strLabel2, "ブラウズデータを出力するフォルダ名の一部に使用される名称です。");
  m.m_iMode = 1;
  // The labels depend on the mode at the time of this call, so the mode has to be set first.
  m.OnInitDialog();
  EXPECT_EQ(m.m_strLabel1, "マイウェブ用CarName");
  EXPECT_EQ(m.m_strLabel2, "マイウェブのHtmlファイル名の一部に使用される名称です。");
}

// OnOK tests for forbidden characters first, then for full-width characters, then for an unchanged
// default name, and reports only the first failure. Mode 0 refuses just the browse default, while
// mode 1 refuses both defaults. An empty name is accepted in mode 0.
TEST(CarNameEditorModelTest, NameTestsInOrderWithTheirMessages) {
  // Some rows guard against byte-wise searching: in Shift_JIS both ソ (0x83 0x5C) and 表 (0x95 0x5C)
  // end in the byte of a backslash, yet they must draw the full-width message and not the
  // forbidden-character one.
  const struct {
    int mode;
    const char* name;
    const char* message;  // null: accepted
  } cases[] = {
      {0, "MyCar", nullptr},
      {0, "", nullptr},
      {0, "my car 2", nullptr},
      {0, "ｶｰﾒｲ", nullptr},  // half-width katakana are single bytes
      {0, "a-b_c(1)", nullptr},
      {0, "a\\b", kForbidden},
      {0, "a/b", kForbidden},
      {0, "a:b", kForbidden},
      {0, "a,b", kForbidden},
      {0, "a;b", kForbidden},
      {0, "a*b", kForbidden},
      {0, "a?b", kForbidden},
      {0, "a\"b", kForbidden},
      {0, "a<b", kForbidden},
      {0, "a>b", kForbidden},
      {0, "a|b", kForbidden},
      {0, "a.b", kForbidden},
      {0, "Ａ", kZenkaku},
      {0, "車", kZenkaku},
      {0, "ソ", kZenkaku},  // its trail byte is a backslash, which is no forbidden character
      {0, "表示", kZenkaku},
      {0, "車.b", kForbidden},  // both tests fail: the first one speaks
      {0, "DefaultCarNameForBrawse", kDefault},
      {0, "DefaultCarNameForMyWeb", nullptr},
      {1, "DefaultCarNameForBrawse", kDefault},
      {1, "DefaultCarNameForMyWeb", kDefault},
      {1, "MyWeb1", nullptr},
  };
  for (const auto& c : cases) {
    // A new recorder for each row keeps the messages of one name from being counted with the next.
    testenv::MessageRecorder messages;
    CToolEditCarNameForBrawseFolderDlgModel m;
    m.m_iMode = c.mode;
    m.m_strCarName = c.name;
    EXPECT_EQ(m.OnOK(), c.message == nullptr) << c.mode << " " << c.name;
    if (c.message) {
      // Comparing the whole list also proves that exactly one message appeared, even for a name
      // that fails two tests.
      EXPECT_EQ(messages.texts, std::vector<std::string>{c.message}) << c.name;
      EXPECT_EQ(messages.icons, std::vector<int>{platform::MB_ICONWARNING}) << c.name;
    } else {
      EXPECT_TRUE(messages.texts.empty()) << c.name;
    }
  }
}

TEST(BrowseOptionModelTest, NumericEditsTakeTheirMembersAndRanges) {
  using M = CToolBrowseOptionDlgModel;
  // Pairs each control with a pointer to the member it edits, so a field bound to the wrong member
  // is caught even where the ranges agree. The three browse limits go up to 1000 and the ten
  // keitai limits to 100.
  const struct {
    const char* control;
    int M::*member;
    int high;
  } expected[] = {
      {"1400", &M::m_iBrowseDefMaxLogCountSoukouGraph, 1000},
      {"1319", &M::m_iBrowseDefMaxLogCountNenpiGraph, 1000},
      {"1401", &M::m_iBrowseDefMaxLogCountTable, 1000},
      {"1410", &M::m_iKeitaiMaxLogCountSoukou, 100},
      {"1085", &M::m_iKeitaiMaxLogCountKyuuyu, 100},
      {"1402", &M::m_iKeitaiMaxLogCountTeikiSensya, 100},
      {"1403", &M::m_iKeitaiMaxLogCountTeikiOil, 100},
      {"1404", &M::m_iKeitaiMaxLogCountTeikiWater, 100},
      {"1405", &M::m_iKeitaiMaxLogCountTeikiAir, 100},
      {"1406", &M::m_iKeitaiMaxLogCountTeikiRubber, 100},
      {"1407", &M::m_iKeitaiMaxLogCountTeikiBulb, 100},
      {"1408", &M::m_iKeitaiMaxLogCountTeikiFilter, 100},
      {"1409", &M::m_iKeitaiMaxLogCountTeikiSolid, 100},
  };
  const auto& fields = M::NumberFields();
  // An ASSERT, because the loop indexes both tables with one counter and would run past the end of
  // the shorter one if the sizes differed.
  ASSERT_EQ(fields.size(), std::size(expected));
  // The comparison is made index by index, so the order of the fields matters as well as their
  // content.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_STREQ(fields[i].control, expected[i].control);
    EXPECT_TRUE(fields[i].member == expected[i].member) << expected[i].control;
    EXPECT_EQ(fields[i].low, 0) << expected[i].control;
    EXPECT_EQ(fields[i].high, expected[i].high) << expected[i].control;
  }
}

TEST(BrowseOptionModelTest, NameButtonRunsTheBrowseModeEditorAndTakesItsNameOnOk) {
  CToolBrowseOptionDlgModel m;
  m.m_strCarNameForBrawse = "old";
  // Starts at a value that is no mode used here, so the 0 expected below can only have been set by
  // the callback.
  int mode = -1;
  std::string given;
  m.OnButtonCarName([&](CToolEditCarNameForBrawseFolderDlgModel& e) {
    mode = e.m_iMode;
    given = e.m_strCarName;
    // Changed before cancelling, to show that the editor's name is dropped unless the callback
    // returns true.
    e.m_strCarName = "cancelled";
    return false;
  });
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(given, "old");
  EXPECT_EQ(m.m_strCarNameForBrawse, "old");
  m.OnButtonCarName([](CToolEditCarNameForBrawseFolderDlgModel& e) {
    e.m_strCarName = "new";
    return true;
  });
  EXPECT_EQ(m.m_strCarNameForBrawse, "new");
}

}  // namespace
