// The driving and refuelling tabs of the list window: every column of a filled entry, the variants
// that depend on flags, and the internal error of a column outside the tab.
#include <gtest/gtest.h>

#include "ListCellsSupport.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"

namespace {

// Fills a driving entry so that the cells of both tabs can be told apart and each number format
// shows up. Zeros, a value below one and a negative amount are there on purpose, because they
// print differently from ordinary numbers.
void FillDrive(CSoukou& e) {
  e.m_dtEventDate = COleDateTime(2024, 3, 5, 8, 5, 0);
  e.m_dtSyukkoNichiji = COleDateTime(2024, 3, 4, 21, 30, 0);
  e.m_nSyukkoOdmeter = 12000;
  e.m_dtNyuukoNichiji = COleDateTime(2024, 3, 5, 8, 5, 0);
  // The text form uses full-width digits and the number below it plain ones, so a cell shows which
  // member it came from: column 3 of the driving tab gives １２３４５, column 1 of the all-entries tab
  // gives 12345.
  e.m_strOdometer = "１２３４５";
  e.m_nOdometer = 12345;
  e.m_iTenkou = 2;
  e.m_strEventTitle = "ドライブ";
  e.m_strMokutekichi = "箱根";
  e.m_strKeiro = "東名経由";
  e.m_nSoukouSpan = 345;
  // This flag decides whether column 9 shows the average speed; with 0 the cell is a dash even
  // though 42.5 stays stored.
  e.m_bJitsuSoukouJikan = 1;
  e.m_dSoukouHeikinSokudo = 42.5;
  e.m_strSoukouJoukyouMemo = "渋滞";
  e.m_strSoukouMemo = "雨天";
  e.m_nSoukouHeikinKyori = 100;
  e.m_nSoukouKounenpiKyori = 200;
  e.m_nSoukouTeinenpiKyori = 45;
  e.m_dNenpiHeikin = 12.3;
  e.m_dNenpiHeikinTougai = 0.0;
  e.m_dNenpiSaikou = 15.0;
  e.m_dNenpiSaiaku = 0.75;
  e.m_dNenpiKasou = 11.111;
  // Of the ratio columns, 20 prints a zero as --.-- while 21 prints it as .00, so the two zeros
  // here must both stay zero to pin that difference.
  e.m_dNenpiKasouRituHeikinnenpi = 0.0;
  e.m_dNenpiKasouRituKounenpi = 0.0;
  e.m_dNenpiKasouRituTeinenpi = 57.97;
  e.m_nNenryouhiKintou = 1234;
  e.m_nNenryouhiKasou = -5;
  e.m_nNenryouTanka = 168;
  e.m_dNenryouTankaKonkaiHeikinSoukou = 165.5;
  e.m_strShopName = "自宅";
  e.m_nGoukeiKingaku = 2500;
  e.m_nCount = 0;
  e.m_nCountALL = 7;
}

TEST(DrivingTab, EveryColumn) {
  CSoukou e;
  FillDrive(e);
  // The number of rows sets the checked range: 30 rows demand columns 0 to 29 once each. A new
  // column needs a row here and a new upper bound in the outside-the-tab test below.
  ExpectCells([&](int c) { return e.GetListData(c); },
              {{0, "2024 年 03月 04日(Mon) 21時30分"},
               {1, "12000"},
               {2, "2024 年 03月 05日(Tue) 08時05分"},
               {3, "１２３４５"},
               {4, "晴れ:曇り"},
               {5, "ドライブ"},
               {6, "箱根"},
               {7, "東名経由"},
               {8, "345"},
               {9, "42.50"},
               {10, "渋滞"},
               {11, "雨天"},
               {12, "100"},
               {13, "200"},
               {14, "45"},
               {15, "12.30"},
               {16, ".00"},
               {17, "15.00"},
               {18, ".75"},
               {19, "11.11"},
               {20, "--.--"},
               {21, ".00"},
               {22, "57.97"},
               {23, "1234"},
               {24, "-5"},
               {25, "168"},
               {26, "165.50"},
               {27, "2500"},
               {28, "0"},
               {29, "7"}},
              "driving");
}

TEST(DrivingTab, SpeedWithoutAnEnteredDrivingTimeIsADash) {
  CSoukou e;
  FillDrive(e);
  e.m_bJitsuSoukouJikan = 0;
  EXPECT_EQ(e.GetListData(9), "－");
}

TEST(DrivingTab, AllEntriesTab) {
  CSoukou e;
  FillDrive(e);
  // Column 3 is a fixed prefix followed by m_strMokutekichi and m_strKeiro with nothing between
  // them, so 箱根 and 東名経由 run together.
  ExpectCells([&](int c) { return e.GetListDataKirokuboIchiran2(c); },
              {{0, "2024 年 03月 05日(Tue)"},
               {1, "12345"},
               {2, "ドライブ"},
               {3, "走行　：箱根東名経由"},
               {4, "自宅"},
               {5, "2500"},
               {6, "0"},
               {7, "7"}},
              "driving, all entries");
}

// Fills a refuelling entry but leaves some members unset, so that their placeholders are tested
// too. With m_strNenryouTenkazaiNameZenkaiMantan empty, column 8 ends in [ ―― ], and with
// m_dNenpi3 at zero column 19 ends in [ --.-- ].
void FillRefuelling(CKyuuyu& e) {
  e.m_dtEventDate = COleDateTime(2024, 3, 5, 9, 7, 0);
  e.m_strEventTitle = "給油";
  e.m_nOdometer = 23456;
  e.m_strOdometer = "２３４５６";
  e.m_dKyuuyuRyou = 35.2;
  e.m_nNenryouTankaKonkai = 170;
  // The amounts agree with each other: 35.2 times 170 is 5984, adding 100 gives 6084, and 5984
  // plus the additive's 980 gives the 6964 below, which leaves the 100 out.
  e.m_nNenryouGoukeiKingakuKonkai = 5984;
  e.m_nNenryouKeihiKonkai = 100;
  e.m_nNenryouGoukeiKingakuKeihiKomiKonkai = 6084;
  e.m_nNenryouTenkazaiUmu = 1;
  e.m_strNenryouTenkazaiName = "ＰＥＡ";
  e.m_nNenryouTenkazaiKingaku = 980;
  e.m_nNenryouAndTenkazaiKingaku = 6964;
  e.m_strNenryouSyurui = "レギュラー";
  e.m_strNenryouSyuruiZenkaiMantan = "ハイオク";
  e.m_nMantan = 1;
  // Only the statistics flag is set; m_nNenpiSansyutuJogai keeps its zero. Column 13 therefore
  // reads as included while column 14 reads as excluded, which shows that the two flags are
  // separate.
  e.m_nNenpiToukeiSansyutuJogai = 1;
  e.m_dNenpikeiNenpi = 14.5;
  e.m_strNenpikeiTanni = "Km/L";
  e.m_dNenpi1 = 12.34;
  e.m_dNenpi2 = 8.1;
  e.m_dNenpi3Zenkai = 7.25;
  e.m_dNenpi7Zenkai = 13.8;
  e.m_dNenpi7 = 14.0;
  e.m_dNenpi4 = 7.67;
  e.m_dNenpi6Zenkai = 4.5;
  e.m_dNenpi6 = 4.75;
  e.m_dNenpi8Zenkai = 22.2;
  // A value below one loses its leading zero inside the brackets as well: 0.5 appears as .50 in
  // column 24.
  e.m_dNenpi8 = 0.5;
  e.m_nSoukouKyoriMantanKyuuyuKukan = 434;
  e.m_dKyuuyuRyouMantanKyuuyuKukan = 35.2;
  e.m_dNenryouTankaHeikinKonkaiKukan = 171.25;
  e.m_dNenryouTankaHeikinZenkaiKukan = 168.0;
  e.m_strNenryouBrand = "ＥＮＥＯＳ";
  e.m_strShopName = "駅前ＳＳ";
  e.m_strShopBrand = "ＥＮＥＯＳ";
  e.m_nShopSelf = 1;
  e.m_strMantanKyuuyuKukanSoukouJoukyou = "通勤";
  e.m_nMantanKyuuyuKukanSoukouPattern = 2;
  e.m_nMantanKyuuyuKukanSoukouAcOffGentei = 1;
  e.m_strBikouKyuuyu = "窓拭き";
  e.m_nGoukeiKingaku = 6964;
  e.m_nCount = 2;
  e.m_nCountALL = 9;
}

TEST(RefuellingTab, EveryColumn) {
  CKyuuyu e;
  FillRefuelling(e);
  // The comparison is exact, so spaces count. Most bracketed cells end with a space after the
  // bracket, but columns 11 and 28 do not, and column 28 leaves its brackets empty where others
  // put a placeholder.
  ExpectCells([&](int c) { return e.GetListData(c); },
              {{0, "2024 年 03月 05日(Tue)"},
               {1, "給油"},
               {2, "23456"},
               {3, "35.20"},
               {4, "170"},
               {5, "5984"},
               {6, "100"},
               {7, "6084"},
               {8, "ＰＥＡ [ ―― ] "},
               {9, "980"},
               {10, "6964"},
               {11, "レギュラー [ ハイオク ]"},
               {12, "満タン給油"},
               {13, "算出対象"},
               {14, "統計算出除外"},
               {15, "2024 年 03月 05日(Tue)"},
               {16, "14.50 Km/L"},
               {17, "12.34"},
               {18, "8.10"},
               {19, "7.25 [ --.-- ] "},
               {20, "13.80 [ 14.00 ] "},
               {21, "7.67"},
               {22, "--.--"},
               {23, "4.50 [ 4.75 ] "},
               {24, "22.20 [ .50 ] "},
               {25, "434"},
               {26, "35.20"},
               {27, "171.25 [ 168.00 ] "},
               {28, "ＥＮＥＯＳ [  ]"},
               {29, "駅前ＳＳ"},
               {30, "ＥＮＥＯＳ"},
               {31, "セルフ"},
               {32, "通勤"},
               {33, "高燃費走行パターン"},
               {34, "エアコンオフ"},
               {35, "窓拭き"},
               {36, "2"},
               {37, "9"}},
              "refuelling");
}

TEST(RefuellingTab, WithoutAdditiveOrMeterReading) {
  CKyuuyu e;
  FillRefuelling(e);
  e.m_nNenryouTenkazaiUmu = 0;  // the name stays set but is not shown
  // A zero reading replaces the whole cell, unit included, with a dash instead of printing .00
  // Km/L.
  e.m_dNenpikeiNenpi = 0.0;
  EXPECT_EQ(e.GetListData(8), "―― [ ―― ] ");
  EXPECT_EQ(e.GetListData(9), "――");
  EXPECT_EQ(e.GetListData(16), "――");
  // The bracketed half follows its own text and not the flag: with the flag still 0, the first
  // half stays a dash while this name appears.
  e.m_strNenryouTenkazaiNameZenkaiMantan = "ＰＥＡ";
  EXPECT_EQ(e.GetListData(8), "―― [ ＰＥＡ ] ");
}

TEST(RefuellingTab, FullTankFlagsAndPattern) {
  struct Case {
    int mantan, jogai, toukeiJogai, pattern, acOff;
    const char *c12, *c13, *c14, *c33, *c34;
  };
  // Exclusion wins over a tank that is not full: flags 0 and 0 give 算出不可, but 0 and 1 give 算出除外.
  // On a full tank, patterns 4 and -1 have no text and give an empty cell. For the air conditioner
  // 1 means off, and 2 reads the same as 0.
  const Case cases[] = {
      {1, 0, 0, 0, 0, "満タン給油", "算出対象", "統計算出対象", "複数走行パターン",
       "エアコンオンもしくはオフ"},
      {1, 1, 0, 3, 1, "満タン給油", "算出除外", "統計算出対象", "低燃費走行パターン", "エアコンオフ"},
      {0, 0, 0, 1, 1, "非満タン給油", "算出不可", "統計算出不可", "－", "エアコンオフ"},
      {0, 1, 1, 1, 0, "非満タン給油", "算出除外", "統計算出除外", "－", "エアコンオンもしくはオフ"},
      {1, 0, 0, 4, 0, "満タン給油", "算出対象", "統計算出対象", "", "エアコンオンもしくはオフ"},
      {1, 0, 0, -1, 2, "満タン給油", "算出対象", "統計算出対象", "", "エアコンオンもしくはオフ"},
  };
  for (const Case& c : cases) {
    // A new entry for each row keeps flags of the previous row from carrying over.
    CKyuuyu e;
    FillRefuelling(e);
    e.m_nMantan = c.mantan;
    e.m_nNenpiSansyutuJogai = c.jogai;
    e.m_nNenpiToukeiSansyutuJogai = c.toukeiJogai;
    e.m_nMantanKyuuyuKukanSoukouPattern = c.pattern;
    e.m_nMantanKyuuyuKukanSoukouAcOffGentei = c.acOff;
    SCOPED_TRACE(testing::Message() << "full " << c.mantan << " pattern " << c.pattern);
    EXPECT_EQ(e.GetListData(12), c.c12);
    EXPECT_EQ(e.GetListData(13), c.c13);
    EXPECT_EQ(e.GetListData(14), c.c14);
    EXPECT_EQ(e.GetListData(33), c.c33);
    EXPECT_EQ(e.GetListData(34), c.c34);
  }
}

TEST(RefuellingTab, SelfServiceNeedsAShop) {
  struct Case {
    const char *name, *brand;
    int self;
    const char* text;
  };
  // Either a name or a brand is enough for the cell to have text; with both empty it stays empty
  // whatever the flag says. A flag of 2 reads as full service, just like 0.
  const Case cases[] = {
      {"", "", 1, ""},
      {"", "", 0, ""},
      {"駅前ＳＳ", "", 0, "フルサービス"},
      {"", "ＥＮＥＯＳ", 1, "セルフ"},
      {"駅前ＳＳ", "ＥＮＥＯＳ", 2, "フルサービス"},
  };
  for (const Case& c : cases) {
    CKyuuyu e;
    FillRefuelling(e);
    e.m_strShopName = c.name;
    e.m_strShopBrand = c.brand;
    e.m_nShopSelf = c.self;
    EXPECT_EQ(e.GetListData(31), c.text) << c.name << "/" << c.brand << "/" << c.self;
  }
}

TEST(RefuellingTab, AllEntriesTab) {
  CKyuuyu e;
  FillRefuelling(e);
  // Column 3 packs several members into one text: the full-tank mark, the amount with two
  // decimals, the unit word and the brand, without spaces.
  ExpectCells([&](int c) { return e.GetListDataKirokuboIchiran2(c); },
              {{0, "2024 年 03月 05日(Tue)"},
               {1, "23456"},
               {2, "給油"},
               {3, "給油　：（満タン）35.20リッターＥＮＥＯＳ"},
               {4, "駅前ＳＳ"},
               {5, "6964"},
               {6, "2"},
               {7, "9"}},
              "refuelling, all entries");
}

TEST(DrivingAndRefuellingTabs, ColumnOutsideTheTabIsAnInternalError) {
  CSoukou drive;
  FillDrive(drive);
  CKyuuyu fuel;
  FillRefuelling(fuel);
  // Both edges are tried: -1 lies just below the first column and 30 is the first number past the
  // last one, 29. The loops below do the same with 38 and 8.
  for (int c : {-1, 30}) {
    EXPECT_EQ(FatalText([&] { drive.GetListData(c); }),
              "Bad nSubItem code:CSoukou::GetListData(int nSubItem)");
  }
  for (int c : {-1, 38}) {
    EXPECT_EQ(FatalText([&] { fuel.GetListData(c); }),
              "Bad nSubItem code:CKyuuyu::GetListData(int nSubItem)");
  }
  // The messages of this method end with three spaces, unlike those of GetListData, and the exact
  // comparison needs them.
  for (int c : {-1, 8}) {
    EXPECT_EQ(FatalText([&] { drive.GetListDataKirokuboIchiran2(c); }),
              "Bad nSubItem code:CSoukou::GetListDataKirokuboIchiran2(int nSubItem)   ");
    EXPECT_EQ(FatalText([&] { fuel.GetListDataKirokuboIchiran2(c); }),
              "Bad nSubItem code:CKyuuyu::GetListDataKirokuboIchiran2(int nSubItem)   ");
  }
}

}  // namespace
