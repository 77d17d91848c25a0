// The refuelling dialog's model: the fuel list, the shown groups, the two-decimal checks, the pickers'
// results and the OK sequence with its refusals, their order and the fields it clears.
#include <gtest/gtest.h>

#include "dialogs/CEditKyuuyuDlgModel.h"
#include "settings/CSetteiEventFile.h"
#include "settings/CSetteiShopData.h"
#include "settings/CSetteiTenkazaiData.h"
#include "support/TestEnv.h"

namespace {

// OnOK compares the entry with the events stored in the settings file, so the temporary home
// belongs to these tests: a test that saves no event meets no conflict. Valid gives the common
// starting point, and a test changes just the fields it is about.
class KyuuyuModelTest : public ::testing::Test {
 protected:
  // A refuelling that passes OK: 20 L, no additive, not a full tank.
  CEditKyuuyuDlgModel Valid() {
    CEditKyuuyuDlgModel m;
    m.m_bShinki = 1;
    m.m_strGendoukiSyurui = "ガソリン";
    m.m_timeHiduke = COleDateTime(2005, 3, 1, 0, 0, 0);
    m.m_nOdometer = 1000;
    m.m_dKyuuyuRyou = 20.0;
    return m;
  }
  testenv::TempHome home;
  testenv::MessageRecorder messages;
};

TEST_F(KyuuyuModelTest, FuelListFollowsTheEngineAndPresetsOnlyANewEntry) {
  struct Case {
    const char* engine;
    int haioku;
    int shinki;
    std::vector<std::string> items;
    const char* fuel;
  };
  // A new entry gets a preset in place of the stored 灯油: the premium flag picks ハイオク for a hybrid
  // but has no effect on a diesel, which gets 軽油. The last case is an edit, which keeps 灯油
  // although the petrol list does not offer it.
  const Case cases[] = {
      {"ガソリン", 0, 1, {"レギュラー", "ハイオク", "アルコール系"}, "レギュラー"},
      {"ハイブリッド", 1, 1, {"レギュラー", "ハイオク", "アルコール系"}, "ハイオク"},
      {"ディーゼル", 1, 1, {"軽油", "灯油"}, "軽油"},
      {"電気", 0, 1, {"電気"}, "電気"},
      {"ガソリン", 1, 0, {"レギュラー", "ハイオク", "アルコール系"}, "灯油"},  // an edit shows what is stored
  };
  for (const Case& c : cases) {
    CEditKyuuyuDlgModel m;
    m.m_strGendoukiSyurui = c.engine;
    m.m_nHaiokuSitei = c.haioku;
    m.m_bShinki = c.shinki;
    // Set in each case before opening, so the result shows whether the preset replaced it.
    m.m_strNenryouSyurui = "灯油";
    EditorEvents events;
    m.OnInitDialog(events);
    EXPECT_EQ(m.m_aNenryouItems, c.items) << c.engine;
    EXPECT_EQ(m.m_strNenryouSyurui, c.fuel) << c.engine;
  }
  EXPECT_TRUE(messages.texts.empty());
  CEditKyuuyuDlgModel odd;
  odd.m_strGendoukiSyurui = "蒸気";
  // A unit number that is not known shows "Err" and is reported after the unknown engine. Neither
  // stops the dialog from opening.
  odd.m_KyoriTanni = 2;
  EditorEvents events;
  odd.OnInitDialog(events);
  EXPECT_TRUE(odd.m_aNenryouItems.empty());
  EXPECT_EQ(odd.m_strKyoriTanni, "Err");
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{
                "void CEditKyuuyuDlg::SetDataComboNenryouSyurui(void)\nm_strGendoukiSyurui異常",
                "m_KyoriTanni値異常 CEditKyuuyuDlg::OnInitDialog() "}));
}

TEST_F(KyuuyuModelTest, GroupsFollowFullTankMeterAndAdditive) {
  CEditKyuuyuDlgModel m;
  EXPECT_FALSE(m.IsMantanGroupShown());
  EXPECT_FALSE(m.IsTenkazaiGroupShown());
  // The meter and its entry flag are both set first, so the full tank alone decides the next two
  // results.
  m.m_bNenpikeiAri = 1;
  m.m_bNenpikeiNyuuryoku = 1;
  EXPECT_FALSE(m.IsNenpikeiEditShown()) << "not without a full tank";
  m.m_bMantan = 1;
  EXPECT_TRUE(m.IsNenpikeiCheckShown());
  EXPECT_TRUE(m.IsNenpikeiEditShown());
  m.m_bNenpikeiAri = 0;
  EXPECT_FALSE(m.IsNenpikeiCheckShown()) << "a car without a meter never shows it";
  EXPECT_FALSE(m.IsNenpikeiEditShown());
  m.m_bTenkazaiUmu = 1;
  EXPECT_TRUE(m.IsTenkazaiGroupShown());
  m.m_nZeiModeNenryou = 1;
  EXPECT_TRUE(m.NenryouInput().totalEditable);
  m.m_nZeiModeNenryou = 2;
  EXPECT_FALSE(m.NenryouInput().totalEditable) << "mode 2 makes the total read-only again";
  EXPECT_FALSE(m.NenryouInput().taxShown);

  // Excluding the entry from the consumption figure ticks the statistics exclusion too and locks
  // it. Taking the tick away unlocks the second box but does not restore its earlier value.
  m.m_bNenpiSansyutuJogai = 1;
  m.OnNenpiSansyutuJogai();
  EXPECT_EQ(m.m_bNenpiToukeiSansyutuJogai, 1);
  EXPECT_FALSE(m.IsToukeiJogaiEnabled());
  m.m_bNenpiSansyutuJogai = 0;
  m.OnNenpiSansyutuJogai();
  EXPECT_EQ(m.m_bNenpiToukeiSansyutuJogai, 1) << "unticking keeps the value";
  EXPECT_TRUE(m.IsToukeiJogaiEnabled());
}

TEST_F(KyuuyuModelTest, QuantityAndBottlesTakeTwoDecimals) {
  CEditKyuuyuDlgModel m;
  // In this mode the total follows from price and quantity: 100 × 0.05 = 5.
  m.m_nZeiModeNenryou = 2;
  m.m_nNenryouTanka = 100;
  m.m_dKyuuyuRyou = 0.05;
  EXPECT_TRUE(m.OnKillfocusKyuuyuRyou());
  EXPECT_EQ(m.m_nSyoukei, 5);
  // A third decimal is refused before anything is calculated, so the total stays 5.
  m.m_dKyuuyuRyou = 0.055;
  EXPECT_FALSE(m.OnKillfocusKyuuyuRyou());
  EXPECT_EQ(m.m_nSyoukei, 5);
  m.m_dTenkazaiHonsuu = 12.345;
  EXPECT_FALSE(m.OnKillfocusTenkazaiHonsuu());
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"給油量は小数点以下第２位まで ", "本数量は小数点以下第２位まで "}));
}

TEST_F(KyuuyuModelTest, PickedStationAndAdditiveFillTheirBlocks) {
  CSetteiShopData shop;
  shop.m_strShopName = "駅前SS";
  shop.m_strShopBrand = "エネオス";
  shop.m_strJuusyo = "東京都";
  shop.m_strTel = "03";
  shop.m_strShopSyubetu = "ガソリンスタンド";
  shop.m_bShopSelf = 1;
  shop.m_nShopNo = 17;
  shop.m_dtTourokuNichiji = COleDateTime(2004, 1, 2, 3, 4, 5);
  CSetteiTenkazaiData additive;
  additive.m_strTenkazaiName = "クリーナー";
  additive.m_strBrand = "ワコーズ";
  additive.m_strURL = "http://x";
  additive.m_nTenkazaiNo = 4;
  CEditKyuuyuDlgModel m;
  m.SelectShop(shop);
  m.SelectTenkazai(additive);
  EXPECT_EQ(m.m_strShopName, "駅前SS");
  // The shop's brand becomes the station's chain here, and the remaining station data goes into
  // the nested m_aShop block.
  EXPECT_EQ(m.m_strShopKeiretu, "エネオス");
  EXPECT_EQ(m.m_aShop.m_strShopJyuusyo, "東京都");
  EXPECT_EQ(m.m_aShop.m_strShopSyubetu, "ガソリンスタンド");
  EXPECT_EQ(m.m_aShop.m_nShopNo, 17);
  EXPECT_EQ(m.m_aShop.m_timeShop, shop.m_dtTourokuNichiji);
  EXPECT_EQ(m.m_bSelf, 1) << "the station's self-service flag";
  // The shown name joins brand and product with a full-width space, while m_strTenkazaiHinmei
  // keeps the product name alone.
  EXPECT_EQ(m.m_strTenkazaiName, "ワコーズ　クリーナー");
  EXPECT_EQ(m.m_strTenkazaiHinmei, "クリーナー");
  EXPECT_EQ(m.m_strTenkazaiURL, "http://x");
  EXPECT_EQ(m.m_nTenkazaiNo, 4);
}

TEST_F(KyuuyuModelTest, OkRefusesInOrderAndNamesTheField) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(CEditKyuuyuDlgModel&);
    const char* message;
    int focus;
  };
  // The checks run in this order, and each additive case fills what the check before it wants: an
  // amount of 0.2 gets past the second check, one bottle past the third, and then the missing name
  // is found.
  const Case cases[] = {
      {"no quantity", [](CEditKyuuyuDlgModel& m) { m.m_dKyuuyuRyou = 0; },
       "給油量が　'　0　'　です。値を入力してください。 ", CEditKyuuyuDlgModel::kIdKyuuyuRyou},
      {"no amount", [](CEditKyuuyuDlgModel& m) { m.m_bTenkazaiUmu = 1; },
       "添加量（添加剤）が'０'です。値を入力してください。 ", CEditKyuuyuDlgModel::kIdTenkazaiRyou},
      {"no bottles",
       [](CEditKyuuyuDlgModel& m) {
         m.m_bTenkazaiUmu = 1;
         m.m_dTenkazaiRyou = 0.2;
       },
       "本数（添加剤添加量）が'０'です。値を入力してください。 ", CEditKyuuyuDlgModel::kIdTenkazaiHonsuu},
      {"no name",
       [](CEditKyuuyuDlgModel& m) {
         m.m_bTenkazaiUmu = 1;
         m.m_dTenkazaiRyou = 0.2;
         m.m_dTenkazaiHonsuu = 1;
       },
       "添加剤名称が未入力です。名称を入力してください。 ", CEditKyuuyuDlgModel::kIdTenkazaiName},
  };
  for (const Case& c : cases) {
    messages.texts.clear();
    // A fresh valid entry per case, so one case's change cannot cause another's refusal.
    CEditKyuuyuDlgModel m = Valid();
    c.change(m);
    EditorEvents events;
    const EditorOk ok = m.OnOK(events);
    EXPECT_EQ(ok.kind, EditorOk::Kind::refused) << c.what;
    EXPECT_EQ(ok.focusId, c.focus) << c.what;
    EXPECT_EQ(messages.texts, std::vector<std::string>{c.message}) << c.what;
  }
}

TEST_F(KyuuyuModelTest, ConflictComesFirstAndKeepsTheInput) {
  CSetteiEventFile file;
  // The stored event is a month later than the entry but at 900, below the entry's 1000. The
  // odometer would run backwards between the two, and that is the conflict.
  file.AddIfMissing("後の給油", COleDateTime(2005, 4, 1, 0, 0, 0), 900);
  // OnOK reads the event from disk, so without a successful save there would be no conflict to
  // test.
  ASSERT_TRUE(file.SaveSetteiFile());
  CEditKyuuyuDlgModel m = Valid();
  m.m_dKyuuyuRyou = 0;  // would be refused too, but the conflict is told first
  m.m_strKyoriTanni = "Km";
  EditorEvents events;
  const EditorOk ok = m.OnOK(events);
  // Asserted, not just expected, because the next lines dereference the conflict.
  ASSERT_EQ(ok.kind, EditorOk::Kind::conflict);
  EXPECT_EQ(ok.conflict->m_strEventTitle, "後の給油");
  EXPECT_EQ(ok.conflict->m_strHiduke, "2005/04/01");
  // The unit label is taken over from the editor, not from the stored event.
  EXPECT_EQ(ok.conflict->m_strKyoriTanni, "Km");
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(m.m_nOdometer, 1000);
}

TEST_F(KyuuyuModelTest, OkClearsTheSectionWithoutFullTankAndTheAdditiveWhenUnticked) {
  // Neither the full tank nor the additive box is ticked, so everything set below belongs to
  // hidden sections. OK must empty these fields without a message, otherwise values the user
  // cannot see would reach the record.
  CEditKyuuyuDlgModel m = Valid();
  m.m_bNenpiSansyutuJogai = 1;
  m.m_nSoukouPattern = 2;
  m.m_bNenpiToukeiSansyutuJogai = 1;
  m.m_bAirconOff = 1;
  m.m_strMantanKukanSoukouJoukyou = "渋滞";
  m.m_bNenpikeiAri = 1;
  m.m_bNenpikeiNyuuryoku = 1;
  m.m_dNenpikei = 12.5;
  m.m_strTenkazaiName = "隠れた名前";
  m.m_dTenkazaiRyou = 0.3;
  m.m_nTenkazaiTanka = 500;
  m.m_dTenkazaiHonsuu = 1;
  m.m_nTenkazaiSyouhizei = 25;
  m.m_nTenkazaiKingaku = 525;
  m.m_nTenkazaiSyoukei = 500;
  EditorEvents events;
  EXPECT_EQ(m.OnOK(events).kind, EditorOk::Kind::close);
  // One sum checks four fields at once. That works because the values set above are all positive
  // and cannot cancel each other out.
  EXPECT_EQ(m.m_bNenpiSansyutuJogai + m.m_nSoukouPattern + m.m_bNenpiToukeiSansyutuJogai + m.m_bAirconOff, 0);
  EXPECT_EQ(m.m_strMantanKukanSoukouJoukyou, "");
  EXPECT_EQ(m.m_dNenpikei, 0.0);
  EXPECT_EQ(m.m_bNenpikeiNyuuryoku, 0);
  EXPECT_EQ(m.m_strTenkazaiName, "");
  EXPECT_EQ(m.m_dTenkazaiRyou + m.m_dTenkazaiHonsuu, 0.0);
  EXPECT_EQ(m.m_nTenkazaiTanka + m.m_nTenkazaiSyouhizei + m.m_nTenkazaiKingaku + m.m_nTenkazaiSyoukei, 0);

  // A full tank keeps its section but drops a meter reading that was not entered.
  CEditKyuuyuDlgModel full = Valid();
  // The entry flag of the meter stays unset, so OK drops the reading of 12.5 while the driving
  // pattern, which belongs to the full tank, remains 2.
  full.m_bMantan = 1;
  full.m_nSoukouPattern = 2;
  full.m_bNenpikeiAri = 1;
  full.m_dNenpikei = 12.5;
  EXPECT_EQ(full.OnOK(events).kind, EditorOk::Kind::close);
  EXPECT_EQ(full.m_nSoukouPattern, 2);
  EXPECT_EQ(full.m_dNenpikei, 0.0);
}

}  // namespace
