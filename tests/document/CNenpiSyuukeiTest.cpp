// The fuel-economy totals records: the condition, the row and the collection's layout, defaults and
// simple operations.
#include <gtest/gtest.h>

#include <string>

#include "SyuukeiBytes.h"
#include "SyuukeiRecordTest.h"
#include "document/CSyuukeiData1.h"
#include "document/SyuukeiClassRegistry.h"
#include "platform/Archive.h"
#include "platform/Seams.h"
#include "support/TestEnv.h"

using namespace syuukeibytes;

namespace {

// Checks the records against bytes built by hand, so that a change of field order, width or
// default shows up as a difference. Loading fixture bytes, comparing the members and storing again
// covers both directions of the layout; the condition is tested first, then the row that begins
// with one, then the collection that owns the rows. The remaining tests cover the texts for the
// coded fields, the flag that selects the file name, and the stamping of added rows. Values that
// depend on the time come from the fixture's clock.
class NenpiSyuukeiTest : public SyuukeiRecordTest {};

// Expects the values that Jouken() writes. It is shared by the loaded condition, its copy and the
// condition inside a row, so all three are held to the same field list. Nearly every field has a
// value of its own, which exposes swapped neighbours.
void ExpectFixtureJouken(const CNenpiSyuukeiJouken& c) {
  EXPECT_EQ(c.m_wJoukenReserved1, 7);
  EXPECT_EQ(c.m_wJoukenReserved2, 8);
  EXPECT_EQ(c.m_nSyuukeiKind, 2);
  EXPECT_EQ(c.m_strSyuukeiKikanName, "年別集計　2006年");
  EXPECT_EQ(c.m_strJoukenReserved, "rsv");
  EXPECT_EQ(c.m_nSoukouPaternGenteiSyuukei, 3);
  EXPECT_EQ(c.m_nSoukouPaternAcOffGenteiSyuukei, 1);
  EXPECT_EQ(c.m_strEventTitleJouken, "通勤");
  EXPECT_EQ(c.m_strOilNameJouken, "OilA");
  EXPECT_EQ(c.m_strOilNendoJouken, "5W-30");
  EXPECT_EQ(c.m_strNenryouSyuruiJouken, "Regular");
  EXPECT_EQ(c.m_strNenryouBrandJouken, "Brand : Regular");
  EXPECT_EQ(c.m_strEngineOilTenkazaiJouken, "EOadd");
  EXPECT_EQ(c.m_strNenryouTenkazaiJouken, "Fadd");
  EXPECT_EQ(c.m_nJoukenReserved, -9);
  EXPECT_EQ(c.m_timeKikanKaishi, COleDateTime(2006, 1, 1, 0, 0, 0));
  EXPECT_EQ(c.m_timeKikanSyuuryou, COleDateTime(2006, 12, 31, 0, 0, 0));
}

}  // namespace

TEST_F(NenpiSyuukeiTest, NewConditionHoldsTheResetValues) {
  const CNenpiSyuukeiJouken c;
  Bytes expected;
  // The 5 is the driving pattern of a new condition. It lies outside the codes 0 to 4 that have a
  // text, so GetStrSoukouPatternGenteiSyuukei throws until another pattern is set.
  expected.u16(1).u16(1000).u16(1000).i32(0).str("").str("").i32(5).i32(0);
  for (int i = 0; i < 7; ++i) expected.str(kReset);
  expected.i32(0).date(0.0).date(0.0);
  // The condition under test is const, so a modifiable copy is handed to Store.
  CNenpiSyuukeiJouken copy = c;
  EXPECT_EQ(Store(copy), expected.data());
  EXPECT_EQ(c.m_strNenryouTenkazaiJouken, "リセット");
}

TEST_F(NenpiSyuukeiTest, ResetKeepsTheAirConditionerFieldAndCopyTakesEveryField) {
  CNenpiSyuukeiJouken filled;
  Bytes b;
  Load(filled, Jouken(b).data());
  ExpectFixtureJouken(filled);

  CNenpiSyuukeiJouken copy;
  copy.Copy(&filled);
  ExpectFixtureJouken(copy);

  filled.Reset();
  // Reset leaves this field at the loaded 1. Once it is set to 0 by hand, the stored bytes must
  // equal those of a new condition, which proves that every other stored field was reset.
  EXPECT_EQ(filled.m_nSoukouPaternAcOffGenteiSyuukei, 1);
  filled.m_nSoukouPaternAcOffGenteiSyuukei = 0;
  CNenpiSyuukeiJouken fresh;
  EXPECT_EQ(Store(filled), Store(fresh));
}

TEST_F(NenpiSyuukeiTest, ConditionReadsEveryFieldAndWritesTheSameBytes) {
  Bytes b;
  const std::string bytes = Jouken(b).data();
  CNenpiSyuukeiJouken c;
  Load(c, bytes);
  ExpectFixtureJouken(c);
  EXPECT_EQ(Store(c), bytes);
}

TEST_F(NenpiSyuukeiTest, ConditionTextsAndTheirInternalErrors) {
  const char* const patterns[] = {"複数パターン走行", "標準走行のみ", "高燃費走行のみ", "低燃費走行のみ",
                                  "走行パターンに関係なく集計"};
  const char* const acs[] = {"複数パターン走行", "エアコンオフ", "エアコン使用に関係なく集計"};
  CNenpiSyuukeiJouken c;
  // The code is the index into the list of texts, so the order of the strings above is part of
  // what is checked.
  for (int i = 0; i < 5; ++i) {
    c.m_nSoukouPaternGenteiSyuukei = i;
    EXPECT_EQ(c.GetStrSoukouPatternGenteiSyuukei(), patterns[i]);
  }
  for (int i = 0; i < 3; ++i) {
    c.m_nSoukouPaternAcOffGenteiSyuukei = i;
    EXPECT_EQ(c.GetStrSoukouPatternAcOffGenteiSyuukei(), acs[i]);
  }
  // These are the values just outside the valid range on either side; the air-conditioner loop
  // below does the same with -1 and 3.
  for (int bad : {-1, 5}) {
    c.m_nSoukouPaternGenteiSyuukei = bad;
    try {
      c.GetStrSoukouPatternGenteiSyuukei();
      // Reached only if the getter returned instead of throwing.
      ADD_FAILURE() << bad;
    } catch (const platform::FatalErrorException& e) {
      EXPECT_STREQ(e.what(),
                   "Bad  code m_nSoukouPaternGenteiSyuukei "
                   ":CNenpiSyuukeiJouken::GetStrSoukouPatternGenteiSyuukei(void)");
    }
  }
  for (int bad : {-1, 3}) {
    c.m_nSoukouPaternAcOffGenteiSyuukei = bad;
    try {
      c.GetStrSoukouPatternAcOffGenteiSyuukei();
      ADD_FAILURE() << bad;
    } catch (const platform::FatalErrorException& e) {
      EXPECT_STREQ(e.what(),
                   "Bad  code m_nSoukouPaternAcOffGenteiSyuukei "
                   ":CNenpiSyuukeiJouken::GetStrSoukouPatternGenteiSyuukei(void)");
    }
  }
}

// The row starts with the bytes of the condition it was given, here with the changed title and the
// 2, followed by its own fields. The creation time is still 0.0, because a row gets its stamp when
// it is added to a collection.
TEST_F(NenpiSyuukeiTest, NewRowHasItsDefaultsAndTheGivenCondition) {
  CNenpiSyuukeiJouken c;
  c.m_strEventTitleJouken = "通勤";
  c.m_nSoukouPaternAcOffGenteiSyuukei = 2;
  CNenpiSyuukeiData row(c);

  Bytes expected;
  expected.u16(1).u16(1000).u16(1000).i32(0).str("").str("").i32(5).i32(2).str(kTsuukin);
  for (int i = 0; i < 6; ++i) expected.str(kReset);
  expected.i32(0).date(0.0).date(0.0);
  expected.u16(1).date(0.0).date(0.0).i32(1).i32(0).date(0.0).i32(0).f64(0.0).i32(0).i32(0).i32(0).i32(0);
  // The 24 numbers are three arrays of eight: average, best and worst fuel economy.
  for (int i = 0; i < 24; ++i) expected.f64(0.0);
  EXPECT_EQ(Store(row), expected.data());
}

TEST_F(NenpiSyuukeiTest, RowReadsEveryFieldAndWritesTheSameBytes) {
  Bytes b;
  const std::string bytes = NenpiRow(b, 0).data();
  CNenpiSyuukeiData row;
  Load(row, bytes);

  ExpectFixtureJouken(row.m_aJouken);
  EXPECT_EQ(row.m_timeDataReserved1.m_dt, 0.5);
  // A date's status is stored along with its value, so an invalid date has to come back invalid.
  EXPECT_EQ(row.m_timeDataReserved2.GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(row.m_nDataReserved1, 11);
  EXPECT_EQ(row.m_nSyuukeiLogCount, 3);
  EXPECT_EQ(row.m_timeSakusei, COleDateTime(2024, 3, 15, 18, 0, 0));
  EXPECT_EQ(row.m_nSoukouKyoriGoukei, 1234);
  EXPECT_EQ(row.m_dKyuuyuRyouGoukei, 98.5);
  EXPECT_EQ(row.m_nNenryouhiGoukei, 15000);
  EXPECT_EQ(row.m_nDataReserved2, 21);
  EXPECT_EQ(row.m_nDataReserved3, 22);
  EXPECT_EQ(row.m_nDataReserved4, 23);
  EXPECT_EQ(row.m_dNenpiHeikin[0], 0.5);
  EXPECT_EQ(row.m_dNenpiHeikin[7], 7.5);
  EXPECT_EQ(row.m_dNenpiSaikou[4], 104.0);
  EXPECT_EQ(row.m_dNenpiSaitei[7], 207.0);

  const CNenpiSyuukeiData copy = row;
  EXPECT_EQ(copy.m_aJouken.m_strEventTitleJouken, "通勤");
  EXPECT_EQ(Store(row), bytes);
}

TEST_F(NenpiSyuukeiTest, NewCollectionHasItsDefaults) {
  CSyuukeiData1 standard(0);
  CSyuukeiData1 detailed(1);

  EXPECT_EQ(standard.m_strFileName, "SyuukeiData1.dat");
  EXPECT_EQ(detailed.m_strFileName, "SyuukeiData1Syousai.dat");
  EXPECT_EQ(standard.m_strDataPath, m_home.Root() + "data/tavimor/data/");
  // An empty collection writes the row count 0, a 1, the detailed flag, the reserved 1 and then
  // the slots. The two collections differ only in the flag.
  EXPECT_EQ(Store(standard), DefaultSlots(Bytes().u16(0).u16(1).i32(0).i32(1), k20240315).data());
  EXPECT_EQ(Store(detailed), DefaultSlots(Bytes().u16(0).u16(1).i32(1).i32(1), k20240315).data());
}

TEST_F(NenpiSyuukeiTest, CollectionReadsItsRowsAndSlotsAndWritesTheSameBytes) {
  Bytes b;
  // The rows are stored as archive objects: the first brings its class name along, and the second
  // refers back to it with the tag 0x8001, the class bit 0x8000 plus index 1. Both rows must
  // therefore go through the same archive, in this order.
  NenpiRow(NewClass(b.u16(2), "CNenpiSyuukeiData"), 0);
  NenpiRow(b.u16(0x8001), 1);
  const std::string bytes = Slots(b.u16(1).i32(1).i32(-4)).data();
  CSyuukeiData1 c(0);
  Load(c, bytes);

  ASSERT_EQ(c.m_NenpiSyuukeiDataList.size(), 2u);
  EXPECT_EQ(c.m_NenpiSyuukeiDataList[0]->m_nSyuukeiLogCount, 3);
  // The second argument of NenpiRow shifts the values: row 0 has the distance 1234, row 1 has
  // 1235.
  EXPECT_EQ(c.m_NenpiSyuukeiDataList[1]->m_nSoukouKyoriGoukei, 1235);
  EXPECT_EQ(c.m_bNenpiSyuukeiSyousai, 1);
  EXPECT_EQ(c.m_strFileName, "SyuukeiData1.dat");  // the name stays with the flag it was given
  EXPECT_EQ(c.m_nSyuukeiData1Reserved, -4);
  EXPECT_EQ(c.m_timeShiteiKikanKaishi[9], COleDateTime(2006, 1, 10, 0, 0, 0));
  EXPECT_EQ(c.m_timeShiteiKikanSyuuryou[1], COleDateTime(2006, 12, 30, 0, 0, 0));
  EXPECT_EQ(c.m_strShiteiKikanName[4], "S4");
  EXPECT_EQ(c.m_bShiteiKikanYuukou[2], 2);
  EXPECT_TRUE(c.IsShiteiKikanYuukou(1));
  EXPECT_FALSE(c.IsShiteiKikanYuukou(2));  // only 1 counts as used
  EXPECT_EQ(Store(c), bytes);
}

TEST_F(NenpiSyuukeiTest, DetailedFlagChoosesFileNameAndWrittenFlagTogether) {
  CSyuukeiData1 c(0);
  c.SetSyuukeiSyousai(1);
  EXPECT_EQ(c.m_strFileName, "SyuukeiData1Syousai.dat");
  // The first two bytes are the row count; the six after them are the 16-bit 1 and the 32-bit
  // detailed flag.
  EXPECT_EQ(Store(c).substr(2, 6), Bytes().u16(1).i32(1).data());
  c.SetSyuukeiSyousai(0);
  EXPECT_EQ(c.m_strFileName, "SyuukeiData1.dat");
  EXPECT_EQ(Store(c).substr(2, 6), Bytes().u16(1).i32(0).data());
}

TEST_F(NenpiSyuukeiTest, AnotherDetailedFlagIsAnInternalError) {
  const std::string text =
      "Bad bNenpiSyuukeiSyousai :CSyuukeiData1::CSyuukeiData1( BOOL bNenpiSyuukeiSyousai )";
  try {
    CSyuukeiData1 c(2);
    ADD_FAILURE();
  } catch (const platform::FatalErrorException& e) {
    // The expected text is a std::string, so the characters are compared and not the pointers.
    EXPECT_EQ(e.what(), text);
  }
  CSyuukeiData1 c(1);
  try {
    c.SetSyuukeiSyousai(-1);
    ADD_FAILURE();
  } catch (const platform::FatalErrorException& e) {
    EXPECT_EQ(e.what(), text);
  }
  // The refused value must leave the collection as it was, with the file name still that of flag
  // 1.
  EXPECT_EQ(c.m_strFileName, "SyuukeiData1Syousai.dat");
}

// Adding takes over ownership, stamps the row with the clock's current time and appends it. The
// returned pointer refers to the row in the list and is valid only as long as the list holds it,
// so it is not used after RemoveAllNenpiSyuukeiData.
TEST_F(NenpiSyuukeiTest, AddedRowIsStampedAndOwnedAndRemoveAllEmptiesTheList) {
  CSyuukeiData1 c(0);
  auto first = std::make_unique<CNenpiSyuukeiData>();
  first->m_nSyuukeiLogCount = 1;
  c.AddSyuukeiRecord(std::move(first));
  // Moving the clock between the two calls shows that each row keeps the time of its own adding.
  m_clock.Set(COleDateTime(2024, 3, 16, 8, 0, 0));
  CNenpiSyuukeiData* second = c.AddSyuukeiRecord(std::make_unique<CNenpiSyuukeiData>());

  ASSERT_EQ(c.m_NenpiSyuukeiDataList.size(), 2u);
  EXPECT_EQ(c.m_NenpiSyuukeiDataList[0]->m_nSyuukeiLogCount, 1);
  EXPECT_EQ(c.m_NenpiSyuukeiDataList[0]->m_timeSakusei, COleDateTime(2024, 3, 15, 10, 30, 0));
  EXPECT_EQ(c.m_NenpiSyuukeiDataList[1].get(), second);
  EXPECT_EQ(second->m_timeSakusei, COleDateTime(2024, 3, 16, 8, 0, 0));

  c.RemoveAllNenpiSyuukeiData();
  EXPECT_TRUE(c.m_NenpiSyuukeiDataList.empty());
}
