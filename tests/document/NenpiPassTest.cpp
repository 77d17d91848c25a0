// The fuel-economy pass over a record book: the running sums of the refuellings, the values of each
// full-tank section, the first full tank, the document's sums, best and worst, the prices handed to the
// drives, the engine-oil snapshots and the two refusals of an odometer that does not advance.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "DocFixture.h"
#include "NenpiBook.h"
#include "settings/CSetteiCarData.h"

using namespace nenpibook;

namespace {

constexpr double kTol = 1e-9;

// Callers depend on the order: the expected arrays are compared by position, and the zero-cost
// test takes index 4 onward as the eight figures that depend on money.
std::array<double, 12> Figures(const CKyuuyu& k) {
  // In the stored order: Km/L, L/100Km, L/100Mile, Mile/L, the four at the section's own cost, the four
  // at the previous price.
  return {k.m_dNenpi1,       k.m_dNenpi2,       k.m_dNenpi5,       k.m_dNenpi4,
          k.m_dNenpi3Zenkai, k.m_dNenpi6Zenkai, k.m_dNenpi7Zenkai, k.m_dNenpi8Zenkai,
          k.m_dNenpi3,       k.m_dNenpi6,       k.m_dNenpi7,       k.m_dNenpi8};
}

class NenpiPassTest : public DocTest {
 protected:
  // Distance unit 0 is a kilometre car. A test that replaces doc loses this setting and sets the
  // unit again where its figures depend on it.
  NenpiPassTest() : doc(NewDoc()) { doc->m_pSetteiCarData->m_wKyoriTanni = 0; }

  void Run() { doc->CheckLogNenpi(COleDateTime(2005, 3, 4, 0, 0, 0)); }

  std::unique_ptr<CTavimorDoc> doc;
};

}  // namespace

// The first full tank only marks where measuring starts: it has no earlier full tank to compare
// with, so the pass flags it out of both figures and statistics. Partial fills after it add to the
// running sums until the next full tank closes the section.
TEST_F(NenpiPassTest, FirstFullTankStartsTheFirstSectionAndLaterPartialFillsCount) {
  // These references stay valid while more entries are appended, because the list owns its
  // elements through smart pointers and growing it moves only those.
  CKyuuyu& p0 = AddKyuuyu(*doc, 800, 12.0, 1500, false);
  CKyuuyu& f1 = AddKyuuyu(*doc, 1000, 30.0, 3600, true);
  CKyuuyu& p1 = AddKyuuyu(*doc, 1200, 10.0, 1300, false, 0.5);
  CKyuuyu& f2 = AddKyuuyu(*doc, 1500, 25.0, 3200, true, 0.25);
  p0.m_nSoukouKyoriRuikei = 33;  // a partial fill before the first full tank is not touched
  Run();

  EXPECT_EQ(p0.m_nSoukouKyoriRuikei, 33);
  EXPECT_EQ(p0.m_nNenpiSansyutuJogai, 0);
  EXPECT_EQ(f1.m_nNenpiSansyutuJogai, 1);
  EXPECT_EQ(f1.m_nNenpiToukeiSansyutuJogai, 1);

  // P1 accumulates from F1: 200 km, 10 + 0.5 litres, 1300 yen.
  EXPECT_EQ(p1.m_nSoukouKyoriZenkaiKyuuyu, 200);
  EXPECT_EQ(p1.m_nSoukouKyoriRuikei, 200);
  EXPECT_DOUBLE_EQ(p1.m_dKyuuyuRyouRuikei, 10.5);
  EXPECT_EQ(p1.m_nNenryouhiRuikei, 1300);

  // F2's section is the whole way from F1: 1500 - 1000 km, 10.5 + 25.25 litres, 1300 + 3200 yen.
  EXPECT_EQ(f2.m_nSoukouKyoriZenkaiKyuuyu, 300);
  // The field checked just before is the distance since the last refuelling of either kind, 1500 -
  // 1200 = 300; this one spans the whole section, 200 + 300 = 500.
  EXPECT_EQ(f2.m_nSoukouKyoriMantanKyuuyuKukan, 500);
  EXPECT_DOUBLE_EQ(f2.m_dKyuuyuRyouMantanKyuuyuKukan, 35.75);
  EXPECT_EQ(f2.m_nNenryouhiMantanKyuuyuKukan, 4500);
  EXPECT_NEAR(f2.m_dNenpi1, 500.0 / 35.75, kTol);
  EXPECT_NEAR(f2.m_dNenryouTankaHeikinKonkaiKukan, 4500.0 / 35.75, kTol);
  EXPECT_EQ(f2.m_nSoukouKyoriRuikei, 0);
  EXPECT_EQ(f2.m_dKyuuyuRyouRuikei, 0.0);
  EXPECT_EQ(f2.m_nNenryouhiRuikei, 0);
  EXPECT_EQ(doc->m_nNenpiTotalSoukouKyori, 500);
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalKyuuyuRyou, 35.75);
  EXPECT_EQ(doc->m_nNenpiTotalNenryouhi, 4500);
}

// Running sums and section values are separate sets of fields. A partial fill has the first set,
// as a link in the chain to F3, while the second is emptied because only a full tank closes a
// section.
TEST_F(NenpiPassTest, PartialFillInsideASectionCarriesTheSumsAndHasItsSectionValuesCleared) {
  AddKyuuyu(*doc, 1000, 30.0, 3600, true);
  CKyuuyu& f2 = AddKyuuyu(*doc, 1400, 40.0, 5000, true);
  CKyuuyu& p2 = AddKyuuyu(*doc, 1600, 10.0, 1250, false, 0.5);
  CKyuuyu& f3 = AddKyuuyu(*doc, 1900, 20.0, 2400, true, 0.5);
  // Stale values of an earlier run, when P2 may have been a full tank.
  p2.m_nSoukouKyoriMantanKyuuyuKukan = 999;
  p2.m_dKyuuyuRyouMantanKyuuyuKukan = 99.0;
  p2.m_dNenpi1 = 9.9;
  p2.m_dNenpi7 = 9.9;
  p2.m_strNenryouBrandZenkaiMantan = "古い";
  Run();

  EXPECT_EQ(f2.m_nSoukouKyoriMantanKyuuyuKukan, 400);
  EXPECT_DOUBLE_EQ(f2.m_dNenryouTankaHeikinKonkaiKukan, 125.0);  // 5000 / 40

  EXPECT_EQ(p2.m_nSoukouKyoriRuikei, 200);
  EXPECT_DOUBLE_EQ(p2.m_dKyuuyuRyouRuikei, 10.5);
  EXPECT_EQ(p2.m_nNenryouhiRuikei, 1250);
  EXPECT_EQ(p2.m_nSoukouKyoriMantanKyuuyuKukan, 0);
  EXPECT_EQ(p2.m_dKyuuyuRyouMantanKyuuyuKukan, 0.0);
  EXPECT_EQ(p2.m_dNenpi1, 0.0);
  EXPECT_EQ(p2.m_dNenpi7, 0.0);
  EXPECT_EQ(p2.m_strNenryouBrandZenkaiMantan, "");
  EXPECT_EQ(p2.m_dNenryouTankaHeikinZenkaiKukan, 0.0);  // set, then cleared with the section values

  // F3: 1900 - 1400 km; 10.5 + 20.5 litres; 1250 + 2400 yen; the previous price is F2's 125.
  EXPECT_EQ(f3.m_nSoukouKyoriZenkaiKyuuyu, 300);
  EXPECT_EQ(f3.m_nSoukouKyoriMantanKyuuyuKukan, 500);
  EXPECT_DOUBLE_EQ(f3.m_dKyuuyuRyouMantanKyuuyuKukan, 31.0);
  EXPECT_EQ(f3.m_nNenryouhiMantanKyuuyuKukan, 3650);
  EXPECT_DOUBLE_EQ(f3.m_dNenryouTankaHeikinZenkaiKukan, 125.0);
  EXPECT_NEAR(f3.m_dNenryouTankaHeikinKonkaiKukan, 3650.0 / 31.0, kTol);
  EXPECT_NEAR(f3.m_dNenpi1, 500.0 / 31.0, kTol);
  EXPECT_EQ(doc->m_nNenpiTotalSoukouKyori, 900);
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalKyuuyuRyou, 71.0);
  EXPECT_EQ(doc->m_nNenpiTotalNenryouhi, 8650);
}

// The same three refuellings are read as a km book and as a mile book. Distances are stored in the
// car's own unit: 400 / 40 is 10 Km/L for a km car, while for a mile car it is 10 Mile/L, or 10 x
// 1.6093 = 16.093 Km/L.
TEST_F(NenpiPassTest, TwelveValuesOfASectionForAKmAndAMileCar) {
  // F2 makes the previous price 2410 / 20 = 120.5; F3's section is 400, 40 litres, 5000 yen, and its
  // litres at the previous price are 120.5 x 40 = 4820 yen.
  struct Case {
    WORD unit;
    std::array<double, 12> figures;
    // Both document averages are per kilometre whatever the unit: a mile car gets 600 x 1.6093 /
    // 60 = 16.093. The second one is distance per 100 yen, 60000 / 7410 for the km car.
    double total, totalKingaku;  // over F2 and F3: 600, 60 litres, 7410 yen
  };
  const Case cases[] = {
      {0,
       {10.0, 10.0, 4000.0 / 248.56, 6.214,                      // 248.56 = 0.6214 x 400
        8.0, 4.9712, 12.0, 5000.0 / 248.56,                      // 円/Km 12.5 with the fraction dropped
        40000.0 / 4820, 24856.0 / 4820, 12.0, 4820.0 / 248.56},  // 円/Km 12.05 with the fraction dropped
       10.0,
       60000.0 / 7410},
      {1,
       {16.093, 4000.0 / 643.72, 10.0, 10.0,  // 643.72 = 1.6093 x 400
        12.8744, 8.0, 5000.0 / 643.72, 12.5,  // a mile car's 円/Km keeps its fraction
        64372.0 / 4820, 40000.0 / 4820, 4820.0 / 643.72, 12.05},
       16.093,
       160.93 * 600 / 7410},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    doc = NewDoc();
    doc->m_pSetteiCarData->m_wKyoriTanni = c.unit;
    AddKyuuyu(*doc, 1000, 30.0, 3600, true);
    AddKyuuyu(*doc, 1200, 20.0, 2410, true);
    CKyuuyu& f3 = AddKyuuyu(*doc, 1600, 40.0, 5000, true);
    Run();
    EXPECT_DOUBLE_EQ(f3.m_dNenryouTankaHeikinZenkaiKukan, 120.5);
    EXPECT_DOUBLE_EQ(f3.m_dNenryouTankaHeikinKonkaiKukan, 125.0);
    const auto got = Figures(f3);
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.figures[i], kTol) << "figure " << i;
    EXPECT_NEAR(doc->m_dNenpiTotalNenpi, c.total, kTol);
    EXPECT_NEAR(doc->m_dNenpiTotalNenpiKingaku, c.totalKingaku, kTol);
  }
  EXPECT_TRUE(messages.texts.empty());
}

// The two flags differ in reach: F2's takes away its twelve figures as well as its place in the
// statistics, F4's only the latter. Neither breaks the chain, so F2 still supplies the previous
// price and the starting point for F3.
TEST_F(NenpiPassTest, ExcludedFullTankKeepsItsSumsButHasNoFiguresAndNoStatistics) {
  AddKyuuyu(*doc, 1000, 30.0, 3600, true);
  CKyuuyu& f2 = AddKyuuyu(*doc, 1200, 20.0, 2410, true);
  CKyuuyu& f3 = AddKyuuyu(*doc, 1600, 40.0, 5000, true);
  CKyuuyu& f4 = AddKyuuyu(*doc, 1900, 20.0, 3000, true);
  f2.m_nNenpiSansyutuJogai = 1;        // excluded from the calculation
  f4.m_nNenpiToukeiSansyutuJogai = 1;  // excluded from the statistics only
  // A stale value, so that the zeros expected below show the pass clearing the figures and not
  // merely skipping them.
  f2.m_dNenpi1 = 9.9;
  Run();

  for (double v : Figures(f2)) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(f2.m_nSoukouKyoriMantanKyuuyuKukan, 200);
  EXPECT_DOUBLE_EQ(f2.m_dKyuuyuRyouMantanKyuuyuKukan, 20.0);
  EXPECT_EQ(f2.m_nNenryouhiMantanKyuuyuKukan, 2410);
  // F3 still values its litres at F2's 120.5 yen: 4820 / 400 in whole yen.
  EXPECT_DOUBLE_EQ(f3.m_dNenpi7, 12.0);
  EXPECT_DOUBLE_EQ(f4.m_dNenpi1, 15.0);  // 300 / 20, worked out but not counted

  // Only F3 is a statistics section.
  EXPECT_EQ(doc->m_nNenpiTotalSoukouKyori, 400);
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalKyuuyuRyou, 40.0);
  EXPECT_EQ(doc->m_nNenpiTotalNenryouhi, 5000);
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalSaikouNenpi, 10.0);
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalSaiteiNenpi, 10.0);
}

TEST_F(NenpiPassTest, DocumentSumsBestAndWorstOverTheStatisticsSections) {
  AddKyuuyu(*doc, 1000, 30.0, 3600, true);
  AddKyuuyu(*doc, 1300, 30.0, 3600, true);  // 10 Km/L, 8.33 Km/100円, 12 円/Km
  AddKyuuyu(*doc, 1800, 40.0, 4000, true);  // 12.5 Km/L, 12.5 Km/100円, 8 円/Km
  AddKyuuyu(*doc, 2000, 25.0, 3000, true);  // 8 Km/L, 6.67 Km/100円, 15 円/Km
  // Whatever an earlier run left is reset first.
  doc->m_dNenpiTotalSaikouNenpi = 99.0;
  doc->m_dNenpiTotalSaiteiEnKm = 99.0;
  doc->m_dNenpiTotalReserved = 99.0;
  doc->m_nNenpiTotalSoukouKyori = 99;
  Run();

  EXPECT_EQ(doc->m_nNenpiTotalSoukouKyori, 1000);
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalKyuuyuRyou, 95.0);
  EXPECT_EQ(doc->m_nNenpiTotalNenryouhi, 10600);
  // The average is total distance over total litres, 1000 / 95 = 10.53, which weights the sections
  // by fuel; the plain mean of 10, 12.5 and 8 would be 10.17.
  EXPECT_NEAR(doc->m_dNenpiTotalNenpi, 1000.0 / 95, kTol);
  EXPECT_NEAR(doc->m_dNenpiTotalNenpiKingaku, 100000.0 / 10600, kTol);
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalSaikouNenpi, 12.5);
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalSaiteiNenpi, 8.0);
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalSaikouNenpiKingaku, 12.5);
  EXPECT_NEAR(doc->m_dNenpiTotalSaiteiNenpiKingaku, 20000.0 / 3000, kTol);
  // For yen per Km the best is the smallest value and the worst the largest, opposite to the
  // distance figures above: 4000 / 500 = 8 against 3000 / 200 = 15.
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalSaikouEnKm, 8.0);
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalSaiteiEnKm, 15.0);
  EXPECT_EQ(doc->m_dNenpiTotalReserved, 0.0);
}

// The exclusion flags are stored in the entry and a later run does not take them back. An older
// full tank put in front is flagged in its turn, while F1 keeps the flags from the run in which it
// was first.
TEST_F(NenpiPassTest, FirstFullTankFlagsAreNeverClearedWhenAnOlderFullTankArrives) {
  AddKyuuyu(*doc, 800, 10.0, 1200, false);
  CKyuuyu& f1 = AddKyuuyu(*doc, 1000, 30.0, 3600, true);
  CKyuuyu& f2 = AddKyuuyu(*doc, 1300, 30.0, 3600, true);
  Run();
  EXPECT_EQ(f1.m_nNenpiSansyutuJogai, 1);
  EXPECT_EQ(f2.m_nNenpiSansyutuJogai, 0);

  // Built by hand because AddKyuuyu appends at the end, and this entry has to stand before the
  // others for the pass to meet it first.
  auto f0 = std::make_unique<CKyuuyu>();
  f0->m_wLogElementType = 1;
  f0->m_nMantan = 1;
  f0->m_nOdometer = 500;
  f0->m_dKyuuyuRyou = 20.0;
  CKyuuyu& older = *f0;
  doc->m_LogList.insert(doc->m_LogList.begin(), std::move(f0));
  Run();

  EXPECT_EQ(older.m_nNenpiSansyutuJogai, 1);
  EXPECT_EQ(older.m_nNenpiToukeiSansyutuJogai, 1);
  EXPECT_EQ(f1.m_nNenpiSansyutuJogai, 1);
  EXPECT_EQ(f1.m_nNenpiToukeiSansyutuJogai, 1);
  // F1 now closes a section (1000 - 500, 10 + 30 litres) that stays out of the figures and the sums.
  EXPECT_EQ(f1.m_nSoukouKyoriMantanKyuuyuKukan, 500);
  EXPECT_DOUBLE_EQ(f1.m_dKyuuyuRyouMantanKyuuyuKukan, 40.0);
  EXPECT_EQ(f1.m_dNenpi1, 0.0);
  EXPECT_EQ(doc->m_nNenpiTotalSoukouKyori, 300);
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalNenpi, 10.0);
}

TEST_F(NenpiPassTest, ZeroFuelOrZeroCostGivesZeroFiguresNeverInfinity) {
  AddKyuuyu(*doc, 1000, 30.0, 3600, true);
  CKyuuyu& noFuel = AddKyuuyu(*doc, 1300, 0.0, 0, true);
  CKyuuyu& noCost = AddKyuuyu(*doc, 1600, 30.0, 0, true);
  Run();

  for (double v : Figures(noFuel)) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(noFuel.m_dNenryouTankaHeikinKonkaiKukan, 0.0);
  const auto got = Figures(noCost);
  EXPECT_DOUBLE_EQ(got[0], 10.0);  // 300 / 30
  // From index 4 the figures depend on money: this section cost 0 yen, and the previous price is 0
  // because the section before had no litres to divide by. Both groups of four therefore end as 0.
  for (std::size_t i = 4; i < got.size(); ++i) EXPECT_EQ(got[i], 0.0) << "figure " << i;
  for (double v : {doc->m_dNenpiTotalNenpi, doc->m_dNenpiTotalNenpiKingaku, doc->m_dNenpiTotalSaikouEnKm,
                   doc->m_dNenpiTotalSaiteiNenpiKingaku})
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_DOUBLE_EQ(doc->m_dNenpiTotalNenpi, 600.0 / 30);  // both sections' sums, 30 litres in all
  EXPECT_EQ(doc->m_dNenpiTotalNenpiKingaku, 0.0);
}

// Sets the totals by hand and calls the averaging step alone, with no entries in the book. One
// document serves all the cases, so the values a case depends on are written again before each
// call.
TEST_F(NenpiPassTest, ResetNenpiTotalGivesKmBasedAveragesForBothUnits) {
  const std::string badUnit =
      "void CTavimorDoc::ResetNenpiTotal() \n距離単位が不正です。開発者へ連絡してください。";
  struct Case {
    const char* what;
    WORD unit;
    int kyori;
    double ryou;
    int hi;
    double nenpi, kingaku;
    bool message;
  };
  // 3.0 and 4.0 are the values before the call.
  const Case cases[] = {
      {"km", 0, 600, 60.0, 7410, 10.0, 60000.0 / 7410, false},
      {"mile", 1, 600, 60.0, 7410, 16.093, 160.93 * 600 / 7410, false},
      {"no fuel", 0, 600, 0.0, 7410, 3.0, 4.0, false},
      {"no cost", 1, 600, 60.0, 0, 16.093, 0.0, false},
      {"bad unit", 2, 600, 60.0, 7410, 3.0, 4.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.texts.clear();
    doc->m_pSetteiCarData->m_wKyoriTanni = c.unit;
    doc->m_nNenpiTotalSoukouKyori = c.kyori;
    doc->m_dNenpiTotalKyuuyuRyou = c.ryou;
    doc->m_nNenpiTotalNenryouhi = c.hi;
    // Finding 3.0 and 4.0 afterwards means that the averages were left alone, as with no litres or
    // an unknown unit. With litres but no cost, the first is worked out and the second is set to
    // 0, not kept.
    doc->m_dNenpiTotalNenpi = 3.0;
    doc->m_dNenpiTotalNenpiKingaku = 4.0;
    doc->ResetNenpiTotal();
    EXPECT_NEAR(doc->m_dNenpiTotalNenpi, c.nenpi, kTol);
    EXPECT_NEAR(doc->m_dNenpiTotalNenpiKingaku, c.kingaku, kTol);
    EXPECT_EQ(messages.texts, c.message ? std::vector<std::string>{badUnit} : std::vector<std::string>{});
  }
}

// The pass reports a bad unit once although two sections need it, then goes on to the averages,
// which report it themselves. The order of the two messages is part of the check.
TEST_F(NenpiPassTest, BadDistanceUnitIsReportedByThePassAndByTheAverages) {
  doc->m_pSetteiCarData->m_wKyoriTanni = 2;
  AddKyuuyu(*doc, 1000, 30.0, 3600, true);
  CKyuuyu& f2 = AddKyuuyu(*doc, 1300, 30.0, 3600, true);
  AddKyuuyu(*doc, 1600, 30.0, 3600, true);
  Run();
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{
                "void CTavimorDoc::CheckLogNenpi(COleDateTime timeStandard) "
                "\n距離単位が不正です。開発者へ連絡してください。",
                "void CTavimorDoc::ResetNenpiTotal() \n距離単位が不正です。開発者へ連絡してください。"}));
  // The pass goes on: the sums are kept, the figures (the implementer's choice) are finite.
  EXPECT_EQ(f2.m_nSoukouKyoriMantanKyuuyuKukan, 300);
  EXPECT_EQ(doc->m_nNenpiTotalSoukouKyori, 600);
  for (double v : Figures(f2)) EXPECT_TRUE(std::isfinite(v));
}

// The section distance is this full tank's odometer less F2's 1400: 1400 gives 0 and 1350 gives
// -50, and each has its own message. The pass stops at that entry and opens it in the editor, so
// the book is worked out only up to there.
TEST_F(NenpiPassTest, OdometerThatDoesNotAdvanceStopsThePassAndReopensTheLaterEntry) {
  struct Case {
    int odometer;
    const char* text;
  };
  const Case cases[] = {
      {1400,
       "給油ﾃﾞｰﾀが異常です。\n\n前回満タン給油された時からの区間走行距離が０です。オドメータの入力値を確認し"
       "てください。"},
      {1350,
       "給油ﾃﾞｰﾀが異常です。\n\n前回満タン給油された時からの区間走行距離が負になっています。"
       "オドメータの入力値を確認してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.odometer);
    doc = NewDoc();
    messages.texts.clear();
    host.calls.clear();
    host.kyuuyuEditor = [](EditKyuuyuValues&) { return false; };
    AddKyuuyu(*doc, 1000, 30.0, 3600, true);
    CKyuuyu& f2 = AddKyuuyu(*doc, 1400, 40.0, 5000, true);
    // This 124 differs from the section's average, 5000 / 40 = 125, so the check on the following
    // drive shows which of the two prices it received.
    f2.m_nNenryouTankaKonkai = 124;
    CSoukou& before = AddDrive(*doc, 50);
    CKyuuyu& bad = AddKyuuyu(*doc, c.odometer, 20.0, 2400, true);
    // Leftovers of an earlier run are cleared on the refused entry. Those on the entries after it
    // keep their 99, 55 and 5.5, because the pass does not get that far.
    bad.m_nSoukouKyoriMantanKyuuyuKukan = 77;
    bad.m_dNenpi1 = 7.0;
    CSoukou& after = AddDrive(*doc, 50);
    after.m_nNenryouTanka = 99;
    CKyuuyu& later = AddKyuuyu(*doc, 1800, 30.0, 3600, true);
    later.m_nSoukouKyoriZenkaiKyuuyu = 55;
    later.m_dNenpi1 = 5.5;
    const std::size_t count = doc->m_LogList.size();
    Run();

    EXPECT_EQ(messages.texts, std::vector<std::string>{c.text});
    ASSERT_TRUE(host.Called("kyuuyu-editor"));
    // The title tells the refuellings apart: AddKyuuyu builds it from the list size before
    // appending, so this fourth entry is 給油3.
    EXPECT_EQ(host.kyuuyuIn.m_strEventTitle, bad.m_strEventTitle);
    EXPECT_EQ(host.kyuuyuIn.m_nOdometer, c.odometer);
    EXPECT_EQ(doc->m_LogList.size(), count);
    EXPECT_EQ(bad.m_nSoukouKyoriMantanKyuuyuKukan, 0);
    EXPECT_EQ(bad.m_dNenpi1, 0.0);
    // What came before the entry was worked out; what comes after is untouched.
    EXPECT_EQ(before.m_nNenryouTanka, 124);
    EXPECT_EQ(after.m_nNenryouTanka, 99);
    EXPECT_EQ(later.m_nSoukouKyoriZenkaiKyuuyu, 55);
    EXPECT_EQ(later.m_dNenpi1, 5.5);
    EXPECT_EQ(doc->m_nNenpiTotalSoukouKyori, 400);
    EXPECT_EQ(doc->m_dNenpiTotalNenpi, 0.0);  // the averages are not worked out
  }
}

// A drive gets two prices from the last closed section: m_nNenryouTankaKonkai of the full tank
// that closed it, and that section's average. The two differ, 118 against 120 and 128 against 130,
// so a mix-up shows.
TEST_F(NenpiPassTest, DrivesTakeThePricesOfTheLastClosedSection) {
  AddKyuuyu(*doc, 1000, 30.0, 3600, true);
  CSoukou& d0 = AddDrive(*doc, 100);
  CKyuuyu& f2 = AddKyuuyu(*doc, 1300, 30.0, 3600, true);
  f2.m_nNenryouTankaKonkai = 118;
  CSoukou& d1 = AddDrive(*doc, 100);
  AddKyuuyu(*doc, 1400, 10.0, 1300, false).m_nNenryouTankaKonkai = 125;
  CSoukou& d2 = AddDrive(*doc, 100);
  CKyuuyu& f3 = AddKyuuyu(*doc, 1700, 30.0, 3900, true);
  f3.m_nNenryouTankaKonkai = 128;
  CSoukou& d3 = AddDrive(*doc, 100);
  // Non-zero leftovers, so that the zeros expected for this drive prove that the pass writes the
  // prices even when no section has closed yet.
  d0.m_nNenryouTanka = 77;
  d0.m_dNenryouTankaKonkaiHeikinSoukou = 77.0;
  Run();

  struct Case {
    const CSoukou& drive;
    int tanka;
    double heikin;
  };
  const Case cases[] = {{d0, 0, 0.0},       // no section closed yet
                        {d1, 118, 120.0},   // F2: 3600 / 30
                        {d2, 118, 120.0},   // a partial fill closes nothing
                        {d3, 128, 130.0}};  // F3: (1300 + 3900) / (10 + 30)
  for (const Case& c : cases) {
    EXPECT_EQ(c.drive.m_nNenryouTanka, c.tanka);
    EXPECT_DOUBLE_EQ(c.drive.m_dNenryouTankaKonkaiHeikinSoukou, c.heikin);
  }
}

// A refuelling takes a snapshot of the last engine oil (kind 0) before it. A full tank also takes
// over the snapshot and the fuel of the full tank before, which is what its section was driven on.
TEST_F(NenpiPassTest, RefuellingsCarryTheEngineOilAndThePreviousFullTanksValues) {
  CKyuuyu& f1 = AddKyuuyu(*doc, 1000, 30.0, 3600, true);
  // Leftover oil values on an entry with no oil change before it: they must be emptied before F2
  // copies them, or F2 would show 古い as its previous oil.
  f1.m_strEngineOilBrand = "古い";
  f1.m_fEngineOilRyou = 9.0f;
  f1.m_strNenryouSyurui = "レギュラー";
  AddOil(*doc, 0, "E1");
  CKyuuyu& f2 = AddKyuuyu(*doc, 1300, 30.0, 3600, true);
  f2.m_strNenryouSyurui = "ハイオク";
  f2.m_strNenryouBrand = "B石油";
  f2.m_strNenryouTenkazaiName = "添加B";
  AddOil(*doc, 0, "E2");
  AddOil(*doc, 1, "G");  // gear oil
  // The partial fill has its own fuel and brand and follows E2, so F3 would show 軽油 or E2 among
  // its previous values if they were taken from here.
  CKyuuyu& p3 = AddKyuuyu(*doc, 1500, 10.0, 1200, false);
  p3.m_strNenryouSyurui = "軽油";
  p3.m_strNenryouBrand = "P石油";
  CKyuuyu& f3 = AddKyuuyu(*doc, 1700, 20.0, 2400, true);
  Run();

  // Rebuilds the texts that AddOil derives from the brand, such as E1-SN and E1-5W for E1, with
  // flag 1 and amount 3.5. An empty brand stands for no oil: eight empty texts and both numbers 0.
  auto expectSnapshot = [](const std::array<std::string, 8>& texts, int umu, float ryou,
                           const std::string& brand) {
    SCOPED_TRACE(brand);
    const std::string b = brand;
    const std::array<std::string, 8> want =
        b.empty() ? std::array<std::string, 8>{}
                  : std::array<std::string, 8>{b,           b + "-SN", b + "-GF5", b + "-MA",
                                               b + "-品名", b + "-5W", b + "-30",  b + "-添加剤"};
    EXPECT_EQ(texts, want);
    EXPECT_EQ(umu, b.empty() ? 0 : 1);
    EXPECT_EQ(ryou, b.empty() ? 0.0f : 3.5f);
  };
  // This lambda and the next must list their fields in the order of the wanted array; a swapped
  // pair would fail even with correct data.
  auto now = [&](const CKyuuyu& k, const std::string& brand) {
    expectSnapshot({k.m_strEngineOilBrand, k.m_strEngineOilGradeAPI, k.m_strEngineOilGradeGF,
                    k.m_strEngineOilGradeJASO, k.m_strEngineOilHinmei, k.m_strEngineOilNendo1,
                    k.m_strEngineOilNendo2, k.m_strEngineOilTenkazaiName},
                   k.m_nEngineOilTenkazaiUmu, k.m_fEngineOilRyou, brand);
  };
  auto previous = [&](const CKyuuyu& k, const std::string& brand) {
    expectSnapshot({k.m_strEngineOilBrandZenkaiMantan, k.m_strEngineOilGradeAPIZenkaiMantan,
                    k.m_strEngineOilGradeGFZenkaiMantan, k.m_strEngineOilGradeJASOZenkaiMantan,
                    k.m_strEngineOilHinmeiZenkaiMantan, k.m_strEngineOilNendo1ZenkaiMantan,
                    k.m_strEngineOilNendo2ZenkaiMantan, k.m_strEngineOilTenkazaiNameZenkaiMantan},
                   k.m_nEngineOilTenkazaiUmuZenkaiMantan, k.m_fEngineOilRyouZenkaiMantan, brand);
  };
  now(f1, "");  // no engine-oil change before it
  now(f2, "E1");
  now(p3, "E2");  // the gear oil changes nothing
  now(f3, "E2");
  previous(f2, "");
  previous(f3, "E1");  // F2's snapshot, not the partial fill's
  EXPECT_EQ(f2.m_strNenryouSyuruiZenkaiMantan, "レギュラー");
  EXPECT_EQ(f3.m_strNenryouSyuruiZenkaiMantan, "ハイオク");
  EXPECT_EQ(f3.m_strNenryouBrandZenkaiMantan, "B石油");
  EXPECT_EQ(f3.m_strNenryouTenkazaiNameZenkaiMantan, "添加B");
}
