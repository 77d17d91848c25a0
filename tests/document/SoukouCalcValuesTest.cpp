// The values a driving entry takes from the fuel-economy sections: the document's average, best and
// worst, the real economy of the section it lies in, the virtual economy of its driving patterns, the
// pattern rates and the two fuel costs in whole yen.
#include <gtest/gtest.h>

#include <cmath>

#include "DocFixture.h"
#include "NenpiBook.h"
#include "settings/CSetteiCarData.h"

using namespace nenpibook;

namespace {

constexpr double kTol = 1e-9;

struct Expected {
  const char* what;
  const CSoukou& drive;
  double jitsu, kasou, rateHeikin, rateKounenpi, rateTeinenpi;
  int costJitsu, costKasou;
};

void ExpectDrive(const Expected& e, double heikin, double saikou, double saitei) {
  SCOPED_TRACE(e.what);
  const CSoukou& s = e.drive;
  EXPECT_DOUBLE_EQ(s.m_dNenpiHeikin, heikin);
  EXPECT_NEAR(s.m_dNenpiHeikinTougai, e.jitsu, kTol);
  EXPECT_DOUBLE_EQ(s.m_dNenpiSaikou, saikou);
  EXPECT_DOUBLE_EQ(s.m_dNenpiSaiaku, saitei);
  EXPECT_NEAR(s.m_dNenpiKasou, e.kasou, kTol);
  EXPECT_NEAR(s.m_dNenpiKasouRituHeikinnenpi, e.rateHeikin, kTol);
  EXPECT_NEAR(s.m_dNenpiKasouRituKounenpi, e.rateKounenpi, kTol);
  EXPECT_NEAR(s.m_dNenpiKasouRituTeinenpi, e.rateTeinenpi, kTol);
  EXPECT_EQ(s.m_nNenryouhiKintou, e.costJitsu);
  EXPECT_EQ(s.m_nNenryouhiKasou, e.costKasou);
}

class SoukouCalcValuesTest : public DocTest {
 protected:
  SoukouCalcValuesTest() : doc(NewDoc()) { doc->m_pSetteiCarData->m_wKyoriTanni = 0; }

  // A full tank whose economy the fuel-economy pass has worked out (or not, when excluded).
  CKyuuyu& FullTank(double dNenpi1, int nJogai = 0) {
    CKyuuyu& k = AddKyuuyu(*doc, 0, 30.0, 3600, true);
    k.m_dNenpi1 = dNenpi1;
    k.m_nNenpiSansyutuJogai = nJogai;
    return k;
  }
  CSoukou& Drive(int span, int heikin, int kounenpi, int teinenpi, double tanka) {
    CSoukou& s = AddDrive(*doc, span, heikin, kounenpi, teinenpi);
    s.m_dNenryouTankaKonkaiHeikinSoukou = tanka;
    return s;
  }

  std::unique_ptr<CTavimorDoc> doc;
};

}  // namespace

TEST_F(SoukouCalcValuesTest, DrivesTakeTheEconomyOfTheNearestLaterCountedFullTank) {
  doc->m_dNenpiTotalNenpi = 10.0;
  doc->m_dNenpiTotalSaikouNenpi = 12.5;
  doc->m_dNenpiTotalSaiteiNenpi = 8.0;
  FullTank(12.0);
  CSoukou& d1 = Drive(100, 50, 30, 20, 125.0);
  AddKyuuyu(*doc, 0, 10.0, 1200, false);  // a partial fill: economy 0.0
  FullTank(0.0, 1);                       // a full tank excluded from the calculation
  CSoukou& d2 = Drive(0, 0, 0, 0, 125.0);
  FullTank(15.0);
  CSoukou& d3 = Drive(40, 40, 0, 0, 130.0);
  doc->SetLogCalcValues(COleDateTime(2005, 3, 4, 0, 0, 0));

  const Expected cases[] = {
      // V = 0.5 x 10 + 0.3 x 12.5 + 0.2 x 8 = 10.35; 100 / 15 x 125 = 833.3; 100 / 10.35 x 125 = 1207.7
      {"through a partial and an excluded fill", d1, 15.0, 10.35, 0.5, 0.3, 0.2, 833, 1207},
      {"no distance", d2, 15.0, 0.0, 0.0, 0.0, 0.0, 0, 0},
      // Newer than every refuelling: no real economy; V = 10, 40 / 10 x 130 = 520.
      {"newest", d3, 0.0, 10.0, 1.0, 0.0, 0.0, 0, 520},
  };
  for (const Expected& e : cases) ExpectDrive(e, 10.0, 12.5, 8.0);
}

TEST_F(SoukouCalcValuesTest, NoTotalsGiveZeroVirtualEconomyAndCostNeverInfinity) {
  // A book whose fuel-economy pass found no section: every divisor is 0.
  FullTank(12.0);
  CSoukou& d = Drive(100, 100, 0, 0, 125.0);
  doc->SetLogCalcValues(COleDateTime(2005, 3, 4, 0, 0, 0));
  ExpectDrive({"no totals", d, 0.0, 0.0, 1.0, 0.0, 0.0, 0, 0}, 0.0, 0.0, 0.0);
  EXPECT_TRUE(std::isfinite(d.m_dNenpiKasou));
}

TEST_F(SoukouCalcValuesTest, RecalculationHandsThePricesAndTheEconomiesToTheDrives) {
  AddKyuuyu(*doc, 1000, 30.0, 3600, true);
  CSoukou& d0 = AddDrive(*doc, 100, 100);
  AddKyuuyu(*doc, 1300, 30.0, 3600, true);  // 10 Km/L at 120 yen per litre
  CSoukou& d1 = AddDrive(*doc, 200, 200);
  AddKyuuyu(*doc, 1700, 32.0, 4000, true);  // 12.5 Km/L
  doc->RecalculateLogs();

  // Average 700 / 62, best 12.5, worst 10. D0 has no price yet (no section closed before it).
  const double heikin = 700.0 / 62;
  ExpectDrive({"before the first closed section", d0, 10.0, heikin, 1.0, 0.0, 0.0, 0, 0}, heikin, 12.5, 10.0);
  // 200 / 12.5 x 120 = 1920; 200 / (700 / 62) x 120 = 2125.7
  ExpectDrive({"in the second section", d1, 12.5, heikin, 1.0, 0.0, 0.0, 1920, 2125}, heikin, 12.5, 10.0);
}
