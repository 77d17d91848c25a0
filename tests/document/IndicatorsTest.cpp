// The whole-period figures and the three status-bar texts that follow every rebuild of the totals, and
// the number format of the fuel-economy figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "DocFixture.h"
#include "TotalsBook.h"
#include "settings/CSetteiCarData.h"
#include "support/RecordBookGenerator.h"

using namespace totalsbook;

namespace {

// The text when all three figures are zero, each shown as --.-- by FormatNenpiValue.
const char kEmptyNenpi[] = "燃費:平均--.--Km/L 悪--.--Km/L 好--.--Km/L";
// Shown compares complete texts, so the double space and the one at the end belong to the expected
// message.
const char kBadJouken[] =
    "Bad m_aSyuukeiDataForIndicaters.m_nSyuukeiJouken  CTavimorDoc::SetSyuuukeiDataForIndicators() ";
const char kBadUnit[] =
    "CTavimorDoc::SetSyuuukeiDataForIndicators m_wKyoriTanni エラー　開発者に連絡してください。";

/// A full tank that closes a counted section of the given distance, litres, cost and Km/L.
void AddSection(CTavimorDoc& doc, const COleDateTime& date, int nKyori, double dLitres, int nYen,
                double dKmL) {
  // The section's figures are put in ready made, since the tests using this rebuild the totals
  // without RecalculateLogs. Nothing here checks dKmL against the distance and litres, so callers
  // pass values that agree, as 370 km on 40 L and 9.25.
  auto e = std::make_unique<CKyuuyu>();
  e->m_wLogElementType = 1;
  e->m_dtEventDate = date;
  e->m_nMantan = 1;
  e->m_nSoukouKyoriMantanKyuuyuKukan = nKyori;
  e->m_dKyuuyuRyouMantanKyuuyuKukan = dLitres;
  e->m_nNenryouhiMantanKyuuyuKukan = nYen;
  e->m_dNenpi1 = dKmL;
  doc.m_LogList.push_back(std::move(e));
}

// Each test starts with its own new document, titled because the stored totals are looked up by
// that title.
class IndicatorsTest : public DocTest {
 protected:
  IndicatorsTest() {
    doc = NewDoc();
    doc->m_strTitle = "マイカー";
  }

  /// Sections of 9.25, 12.0 and 10.0 Km/L (1050 km on 100 L, 12500 yen), a money line of 123456 yen
  /// and drives of 20 and 40 km with speeds 20.5 and 30.25; all before the fixed clock's day.
  void FillBook() {
    AddSection(*doc, COleDateTime(2004, 3, 1, 9, 0, 0), 370, 40.0, 5000, 9.25);
    AddSoukou(*doc, COleDateTime(2004, 3, 10, 9, 0, 0), "", 20).m_bJitsuSoukouJikan = 1;
    AddSection(*doc, COleDateTime(2004, 4, 1, 9, 0, 0), 480, 40.0, 5000, 12.0);
    AddLine(AddTeiki(*doc, COleDateTime(2004, 4, 5, 9, 0, 0), "", 3000), "", 123456);
    AddSoukou(*doc, COleDateTime(2004, 4, 10, 9, 0, 0), "", 40).m_bJitsuSoukouJikan = 1;
    AddSection(*doc, COleDateTime(2004, 5, 1, 9, 0, 0), 200, 20.0, 2500, 10.0);
    // The casts are unchecked and rely on the order of the calls above: the drives are the second
    // and fifth entries. An entry added before them shifts these indexes.
    static_cast<CSoukou&>(*doc->m_LogList[1]).m_dSoukouHeikinSokudo = 20.5;
    static_cast<CSoukou&>(*doc->m_LogList[4]).m_dSoukouHeikinSokudo = 30.25;
  }

  // Looks for one text among all the messages, so a test using it does not fail on others.
  bool Shown(const std::string& text) const {
    return std::find(messages.texts.begin(), messages.texts.end(), text) != messages.texts.end();
  }

  // A reference into the document, so a name bound to it shows the new figures after each rebuild.
  SyuukeiDataForIndicaters& Ind() { return doc->m_aSyuukeiDataForIndicaters; }

  std::unique_ptr<CTavimorDoc> doc;
};

}  // namespace

TEST_F(IndicatorsTest, WholePeriodFiguresAndTexts) {
  FillBook();
  // A leftover value that the rebuild has to set back to zero.
  Ind().m_nIndicatorReserved1 = 5;
  doc->RecalculateSyuukei();

  const SyuukeiDataForIndicaters& ind = Ind();
  // Total distance over total litres; the plain mean of the three sections would be about 10.42.
  EXPECT_EQ(ind.m_dHeikinNenpi, 10.5);  // 1050 km / 100 L
  EXPECT_EQ(ind.m_dSaiteiNenpi, 9.25);
  EXPECT_EQ(ind.m_dSaikouNenpi, 12.0);
  // 12500 / 1050 is about 11.9 and is cut to 11, not rounded to 12.
  EXPECT_EQ(ind.m_dHeikinEnKm, 11.0);  // 12500 yen / 1050 km, whole yen
  EXPECT_EQ(ind.m_strNenpiText, "燃費:平均10.50Km/L 悪9.25Km/L 好12.00Km/L");
  // Only the money line counts here: the 12500 yen of the fuel sections are not part of this
  // total.
  EXPECT_EQ(ind.m_nGoukeiKingaku, 123456);
  EXPECT_EQ(ind.m_nIndicatorReserved1, 0);
  EXPECT_EQ(ind.m_strKingakuText, "合計金額 : 123456 円");
  EXPECT_EQ(ind.m_nHeikinSoukouKyori, 30);  // (20 + 40) / 2
  // This field keeps the sum of the speeds, 20.5 + 30.25, not their mean. Both are exact in
  // binary, so comparing for equality holds.
  EXPECT_EQ(ind.m_dSoukouSokudoGoukei, 50.75);
  EXPECT_EQ(ind.m_strSoukouText, "平均走行距離 : 30Km");
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

TEST_F(IndicatorsTest, MileCarShowsMilesAndTheEconomyStillInKmPerLitre) {
  doc->m_pSetteiCarData->m_wKyoriTanni = 1;
  // The mean (200 + 300) / 2 is shown as it stands with the other unit name; no conversion takes
  // place.
  AddSoukou(*doc, COleDateTime(2004, 3, 10, 9, 0, 0), "", 200);
  AddSoukou(*doc, COleDateTime(2004, 4, 10, 9, 0, 0), "", 300);
  doc->RecalculateSyuukei();
  EXPECT_EQ(Ind().m_strSoukouText, "平均走行距離 : 250Mile");
  // No closed section: no economy figures.
  EXPECT_EQ(Ind().m_strNenpiText, kEmptyNenpi);
  EXPECT_EQ(Ind().m_strKingakuText, "合計金額 : 0 円");
}

TEST_F(IndicatorsTest, UnknownConditionIsToldAndKeepsTheFigures) {
  FillBook();
  SyuukeiDataForIndicaters& ind = Ind();
  // A condition the rebuild does not know. The figures planted below differ from those FillBook's
  // entries would give, 8.5 against 10.5 for instance, so a recalculated one would show.
  ind.m_nSyuukeiJouken = 1;
  ind.m_dHeikinNenpi = 8.5;
  // 0.05 and 0.0 also take the text through its two special forms, .05 without a leading zero and
  // --.-- for no figure.
  ind.m_dSaiteiNenpi = 0.05;
  ind.m_dSaikouNenpi = 0.0;
  ind.m_dHeikinEnKm = 14.0;
  ind.m_nGoukeiKingaku = 777;
  ind.m_nIndicatorReserved1 = 3;
  ind.m_nHeikinSoukouKyori = 44;
  ind.m_dSoukouSokudoGoukei = 1.5;
  doc->RecalculateSyuukei();

  EXPECT_TRUE(Shown(kBadJouken));
  EXPECT_EQ(ind.m_dHeikinNenpi, 8.5);
  EXPECT_EQ(ind.m_dHeikinEnKm, 14.0);
  EXPECT_EQ(ind.m_nGoukeiKingaku, 777);
  EXPECT_EQ(ind.m_nIndicatorReserved1, 3);
  EXPECT_EQ(ind.m_nHeikinSoukouKyori, 44);
  EXPECT_EQ(ind.m_dSoukouSokudoGoukei, 1.5);
  // The texts are built again, from the kept figures.
  EXPECT_EQ(ind.m_strNenpiText, "燃費:平均8.50Km/L 悪.05Km/L 好--.--Km/L");
  EXPECT_EQ(ind.m_strKingakuText, "合計金額 : 777 円");
  EXPECT_EQ(ind.m_strSoukouText, "平均走行距離 : 44Km");
}

TEST_F(IndicatorsTest, UnknownDistanceUnitIsToldAndTheTextHasNoUnit) {
  doc->m_pSetteiCarData->m_wKyoriTanni = 7;
  AddSoukou(*doc, COleDateTime(2004, 3, 10, 9, 0, 0), "", 40);
  doc->RecalculateSyuukei();
  EXPECT_TRUE(Shown(kBadUnit));
  // Only the unit name is left out: the mean of the single drive is still worked out and shown.
  EXPECT_EQ(Ind().m_strSoukouText, "平均走行距離 : 40");
  EXPECT_EQ(Ind().m_nHeikinSoukouKyori, 40);
}

TEST_F(IndicatorsTest, DeletingTheLastEntryShowsAnEmptyBook) {
  clock.Set(COleDateTime(2030, 1, 1, 12, 0, 0));  // every generated entry lies before today
  recordbook::GeneratorOptions options;
  options.nEntries = 40;
  options.nFirstYear = 2005;
  options.nYears = 2;
  recordbook::RecordBookGenerator(options).Fill(*doc);
  // Set before the rebuild, because the stored drive totals are read back under this title at the
  // end.
  doc->m_strTitle = "マイカー";
  doc->RecalculateLogs();
  doc->RecalculateSyuukei();
  const SyuukeiDataForIndicaters& ind = Ind();
  // The figures must be other than zero first, or the zeros after the deletions would prove
  // nothing.
  ASSERT_NE(ind.m_dHeikinNenpi, 0.0);
  ASSERT_NE(ind.m_dSaikouNenpi, 0.0);
  ASSERT_NE(ind.m_nGoukeiKingaku, 0);
  ASSERT_NE(ind.m_nHeikinSoukouKyori, 0);
  ASSERT_FALSE(doc->m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList.empty());

  while (!doc->m_LogList.empty()) doc->DeleteLog(0);

  // No rebuild is called after the deletions, so DeleteLog itself has to bring figures, texts and
  // lists up to date, down to the empty book.
  EXPECT_EQ(ind.m_strNenpiText, kEmptyNenpi);
  EXPECT_EQ(ind.m_strKingakuText, "合計金額 : 0 円");
  EXPECT_EQ(ind.m_strSoukouText, "平均走行距離 : 0Km");
  EXPECT_EQ(ind.m_dHeikinNenpi, 0.0);
  EXPECT_EQ(ind.m_dHeikinEnKm, 0.0);
  EXPECT_EQ(ind.m_dSaiteiNenpi, 0.0);
  EXPECT_EQ(ind.m_dSaikouNenpi, 0.0);
  EXPECT_EQ(ind.m_nGoukeiKingaku, 0);
  EXPECT_EQ(ind.m_nHeikinSoukouKyori, 0);
  EXPECT_EQ(ind.m_dSoukouSokudoGoukei, 0.0);
  EXPECT_TRUE(doc->m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList.empty());
  // A fresh object reads the stored file, so the empty list is checked on disk as well as in
  // memory. The load must succeed, since an object that loaded nothing could look just as empty.
  CSyukeiData3Soukou read(0);
  ASSERT_TRUE(read.LoadSyukeiData3SoukouFile(0, "マイカー"));
  EXPECT_TRUE(read.m_SoukouSyuukeiDataList.empty());
}

// Exactly zero means no figure and gives --.--, while 0.004 is not zero but would round to .00 and
// gives ****. Other values are rounded to two decimals: 0.094 becomes .09 and 9.999 becomes 10.00.
TEST(FormatNenpiValue, TwoDecimalsWithoutALeadingZero) {
  const std::pair<double, const char*> cases[] = {
      {0.0, "--.--"}, {0.004, "****"}, {0.05, ".05"},    {0.094, ".09"},      {0.5, ".50"},
      {1.0, "1.00"},  {9.25, "9.25"},  {9.999, "10.00"}, {1234.5, "1234.50"}, {-2.5, "2.50"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(CTavimorDoc::FormatNenpiValue(value), text) << value;
}
