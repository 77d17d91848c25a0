// The driving totals records and the status-bar figures: layouts, defaults and find-or-append.
#include <gtest/gtest.h>

#include <string>

#include "SyuukeiBytes.h"
#include "SyuukeiRecordTest.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/SyuukeiClassRegistry.h"
#include "document/SyuukeiDataForIndicaters.h"
#include "platform/Archive.h"
#include "support/TestEnv.h"

using namespace syuukeibytes;

namespace {

// Pins down the stored form of the driving totals by comparing whole byte strings. A test writes
// the expected bytes field by field, loads them, checks the members and stores the object again,
// so reading and writing have to agree on the order and size of the fields. The collection puts a
// row count, class tags and period slots around its rows. The lookup of rows by key is checked on
// the collection alone, without bytes.
class SoukouSyuukeiTest : public SyuukeiRecordTest {};

}  // namespace

TEST_F(SoukouSyuukeiTest, NewRowHasItsDefaults) {
  CSoukouSyuukeiData row;
  Bytes expected;
  // The second of the six ints is 1 because a new row sets m_nDataReserved1. The two time spans
  // are written with date(0.0), as a span has the layout of a date: a four-byte status and a
  // double.
  expected.u16(1)
      .date(0.0)
      .date(0.0)
      .date(0.0)
      .date(0.0)
      .str("")
      .str("")
      .str("")
      .i32(0)
      .i32(1)
      .i32(0)
      .i32(0)
      .i32(0)
      .i32(0)
      .date(0.0)
      .date(0.0)
      .f64(0.0)
      .f64(0.0);
  for (int i = 0; i < 16; ++i) expected.i32(0);
  expected.date(0.0);
  // These eight ints are the longest and shortest distance and the six distance bands, stored
  // after the calculation time.
  for (int i = 0; i < 8; ++i) expected.i32(0);
  EXPECT_EQ(Store(row), expected.data());
}

TEST_F(SoukouSyuukeiTest, RowReadsEveryFieldAndWritesTheSameBytes) {
  Bytes b;
  const std::string bytes = SoukouRow(b, 0).data();
  CSoukouSyuukeiData row;
  Load(row, bytes);

  EXPECT_EQ(row.m_timeKikanKaishi, COleDateTime(2006, 5, 1, 0, 0, 0));
  EXPECT_EQ(row.m_timeKikanSyuuryou, COleDateTime(2006, 5, 20, 0, 0, 0));
  EXPECT_EQ(row.m_timeLogKaishi, COleDateTime(2006, 5, 1, 6, 0, 0));
  EXPECT_EQ(row.m_timeLogSyuuryou, COleDateTime(2006, 5, 20, 18, 0, 0));
  EXPECT_EQ(row.m_strSyuukeiSyubetu, "");
  EXPECT_EQ(row.m_strSyuukeiKikanName, "全期間");
  EXPECT_EQ(row.m_strEventTitleJouken, "通勤");
  EXPECT_EQ(row.m_nSyuukeiKind, 1);
  EXPECT_EQ(row.m_nDataReserved1, 1);
  EXPECT_EQ(row.m_nDataReserved2, 0);
  EXPECT_EQ(row.m_nSyuukeiLogCount, 2);
  EXPECT_EQ(row.m_nSoukouKyoriGoukei, 60);
  EXPECT_EQ(row.m_nSoukouKyoriHeikin, 30);
  EXPECT_EQ(row.m_spanSyoyouJikanGoukei.Format("%H時間%M分"), "03時間30分");
  EXPECT_EQ(row.m_spanSyoyouJikanHeikin.Format("%H時間%M分"), "01時間45分");
  EXPECT_EQ(row.m_dHeikinSokudoGoukei, 71.5);
  EXPECT_EQ(row.m_dHeikinSokudoHeikin, 35.75);
  // The array lists the members in the order of the stored ints, which hold 100 to 115. m_nAmeRitu
  // at index 13 must therefore read 113, and two swapped members fail with their index.
  const int sixteen[] = {row.m_nHeikinSokudoLogCount, row.m_nSoukouKyoriHeikinPattern,
                         row.m_nSoukouKyoriKouNenpi,  row.m_nSoukouKyoriTeiNenpi,
                         row.m_nRituHeikinPattern,    row.m_nRituKouNenpi,
                         row.m_nRituTeiNenpi,         row.m_nTenkiHare,
                         row.m_nTenkiHareKumori,      row.m_nTenkiKumori,
                         row.m_nTenkiKumoriAme,       row.m_nTenkiAme,
                         row.m_nTenkiHareKumoriAme,   row.m_nAmeRitu,
                         row.m_nNenryouhiGoukei,      row.m_nNenryouhiGoukeiKasou};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(sixteen[i], 100 + i) << i;
  EXPECT_EQ(row.m_timeSyuukei, COleDateTime(2024, 3, 15, 12, 0, 0));
  EXPECT_EQ(row.m_nSoukouKyoriMax, 48);
  EXPECT_EQ(row.m_nSoukouKyoriMin, 12);
  EXPECT_EQ(row.m_nKyoriBandCount, (std::array<int, 6>{0, 2, 0, 0, 0, 0}));

  const CSoukouSyuukeiData copy = row;
  EXPECT_EQ(copy.m_nSoukouKyoriMax, 48);
  EXPECT_EQ(Store(row), bytes);
}

TEST_F(SoukouSyuukeiTest, SpanOfAStatusNoProgramWritesIsADamagedArchive) {
  // The status of a span is checked while reading, so a damaged one ends the load with an
  // exception.
  Bytes b;
  std::string bytes = SoukouRow(b, 0).data();
  // Version, four dates, the three texts (empty, 全期間, 通勤) and six ints come before the total time.
  const std::size_t spanStatus = 2 + 4 * 12 + 1 + (1 + 6) + (1 + 4) + 6 * 4;
  // The offset comes to 2 + 48 + 1 + 7 + 5 + 24 = 87. Finding a zero status there guards the sum:
  // if the layout changes, the test stops here instead of damaging some other field.
  ASSERT_EQ(bytes.substr(spanStatus, 4), Bytes().i32(0).data());
  // The low byte comes first, so changing this one byte turns the status from 0 into 3.
  bytes[spanStatus] = 3;
  CSoukouSyuukeiData row;
  CArchive ar(bytes, m_registry);
  EXPECT_THROW(row.Serialize(ar), ArchiveException);
  // The log count of 2 stands before the damaged span in the stream, yet the row still has its
  // default: a failed load leaves no half-read count behind.
  EXPECT_EQ(row.m_nSyuukeiLogCount, 0);
}

TEST_F(SoukouSyuukeiTest, CollectionReadsItsRowsAndSlotsAndWritesTheSameBytes) {
  Bytes b;
  SoukouRow(NewClass(b.u16(2), "CSoukouSyuukeiData"), 0);
  // The class name is written only with the first row. The second refers back to it by 0x8000 plus
  // the class's index 1 in the archive.
  SoukouRow(b.u16(0x8001), 1);
  const std::string bytes = Slots(b.u16(1).i32(1)).data();
  CSyukeiData3Soukou c(0);
  Load(c, bytes);

  ASSERT_EQ(c.m_SoukouSyuukeiDataList.size(), 2u);
  EXPECT_EQ(c.m_SoukouSyuukeiDataList[1]->m_nSyuukeiLogCount, 3);
  EXPECT_EQ(c.m_SoukouSyuukeiDataList[1]->m_nKyoriBandCount[5], 1);
  EXPECT_EQ(c.m_bSoukouSyuukeiSyousai, 1);
  // The detail flag of 1 that was just read does not change the file name, which stays the one
  // chosen by the constructor's 0.
  EXPECT_EQ(c.m_strFileName, "SyukeiData3Soukou.dat");
  EXPECT_EQ(c.m_timeShiteiKikanKaishi[3], COleDateTime(2006, 1, 4, 0, 0, 0));
  EXPECT_EQ(Store(c), bytes);
}

TEST_F(SoukouSyuukeiTest, NewCollectionHasItsDefaults) {
  CSyukeiData3Soukou c(0);
  EXPECT_EQ(c.m_strFileName, "SyukeiData3Soukou.dat");
  EXPECT_EQ(c.m_dtOldestLog.m_dt, 0.0);
  EXPECT_EQ(c.m_dtNewestLog.m_dt, 0.0);
  // An empty collection still writes its row count of 0, then the version 1 and the detail flag.
  EXPECT_EQ(Store(c), DefaultSlots(Bytes().u16(0).u16(1).i32(0), k20240315).data());
  c.m_dtOldestLog = COleDateTime(2006, 1, 1, 0, 0, 0);
  EXPECT_EQ(Store(c), DefaultSlots(Bytes().u16(0).u16(1).i32(0), k20240315).data());  // not stored

  CSyukeiData3Soukou detailed(1);
  EXPECT_EQ(detailed.m_strFileName, "SyukeiData3SoukouSyousai.dat");
}

// The lookup returns the matching row or appends a new one with the four keys filled in, so a
// caller gets a row to add to in both cases.
TEST_F(SoukouSyuukeiTest, RowIsFoundByAllFourKeysOrAppended) {
  CSyukeiData3Soukou c(0);
  CSoukouSyuukeiData* row = c.GetSoukouSyuukeiData("", "全期間", "全イベント対象", 1);
  ASSERT_EQ(c.m_SoukouSyuukeiDataList.size(), 1u);
  EXPECT_EQ(row->m_strSyuukeiKikanName, "全期間");
  EXPECT_EQ(row->m_strEventTitleJouken, "全イベント対象");
  EXPECT_EQ(row->m_nSyuukeiKind, 1);
  EXPECT_EQ(row->m_nDataReserved1, 1);

  EXPECT_EQ(c.GetSoukouSyuukeiData("", "全期間", "全イベント対象", 1), row);
  EXPECT_NE(c.GetSoukouSyuukeiData("x", "全期間", "全イベント対象", 1), row);
  // Keys are compared exactly: a trailing space makes another row. With the four changed keys the
  // list grows from 1 to 5.
  EXPECT_NE(c.GetSoukouSyuukeiData("", "全期間 ", "全イベント対象", 1), row);
  EXPECT_NE(c.GetSoukouSyuukeiData("", "全期間", "通勤", 1), row);
  EXPECT_NE(c.GetSoukouSyuukeiData("", "全期間", "全イベント対象", 2), row);
  EXPECT_EQ(c.m_SoukouSyuukeiDataList.size(), 5u);

  c.RemoveAllSoukouSyuukeiData();
  EXPECT_TRUE(c.m_SoukouSyuukeiDataList.empty());
}

TEST_F(SoukouSyuukeiTest, IndicatorRecordIsEmptyAtFirstAndKeepsTheFileOrder) {
  SyuukeiDataForIndicaters fresh;
  Bytes empty;
  empty.f64(0.0).f64(0.0).f64(0.0).f64(0.0).i32(0).i32(0).i32(0).f64(0.0).i32(0);
  for (int i = 0; i < 7; ++i) empty.str("");
  EXPECT_EQ(Store(fresh), empty.data());

  Bytes b;
  // The numbers are all different, so two fields read in the wrong order cannot pass unnoticed.
  b.f64(10.5).f64(12.25).f64(9.25).f64(12.0).i32(123456).i32(7).i32(250).f64(71.5).i32(3);
  // The stored order of the texts is not that of their numbers: m_strIndicatorReserved1 comes
  // fifth, after 合計 in its double-byte code page form.
  b.str("r2").str("r3").str("r4").str("\x8d\x87\x8c\x76").str("r1").str("nenpi").str("soukou");  // 合計
  const std::string bytes = b.data();
  SyuukeiDataForIndicaters r;
  // Set before loading, so that a read which touched this member would show.
  r.m_nIndicatorReserved5 = 5;
  Load(r, bytes);

  EXPECT_EQ(r.m_dHeikinNenpi, 10.5);
  EXPECT_EQ(r.m_dHeikinEnKm, 12.25);
  EXPECT_EQ(r.m_dSaiteiNenpi, 9.25);
  EXPECT_EQ(r.m_dSaikouNenpi, 12.0);
  EXPECT_EQ(r.m_nGoukeiKingaku, 123456);
  EXPECT_EQ(r.m_nIndicatorReserved1, 7);
  EXPECT_EQ(r.m_nHeikinSoukouKyori, 250);
  EXPECT_EQ(r.m_dSoukouSokudoGoukei, 71.5);
  EXPECT_EQ(r.m_nSyuukeiJouken, 3);
  EXPECT_EQ(r.m_strIndicatorReserved2, "r2");
  EXPECT_EQ(r.m_strIndicatorReserved3, "r3");
  EXPECT_EQ(r.m_strIndicatorReserved4, "r4");
  EXPECT_EQ(r.m_strKingakuText, "合計");
  EXPECT_EQ(r.m_strIndicatorReserved1, "r1");
  EXPECT_EQ(r.m_strNenpiText, "nenpi");
  EXPECT_EQ(r.m_strSoukouText, "soukou");
  EXPECT_EQ(r.m_nIndicatorReserved5, 5);  // not in the file
  EXPECT_EQ(Store(r), bytes);
}
