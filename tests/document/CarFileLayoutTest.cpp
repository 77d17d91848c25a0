// The document part of the .car file against rows built by hand, the nested objects after it, and the
// values of a new document read back.
#include <gtest/gtest.h>

#include "CarFileBytes.h"
#include "DocFixture.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "export/CDataByLogType1.h"
#include "graph/CGraphREF.h"
#include "myweb/CMyWebGroupFile.h"
#include "settings/CSetteiCarData.h"

namespace {

using carfile::Bytes;

// Each nested record's own body as a new document holds it (their layouts are tested with them).
std::string NewDocumentNestedBodies() {
  CArchive ar;
  CSetteiCarData().Serialize(ar);
  CDataByLogType1().Serialize(ar);
  CSyuukeiData1(0).Serialize(ar);
  CSyuukeiData2Money(0).Serialize(ar);
  CSyukeiData3Soukou(0).Serialize(ar);
  CMyWebGroupFile().Serialize(ar);
  for (int i = 0; i < 7; ++i) {
    CGraphREF ref(i);
    // The new document is laid out for graph type 0: its shown axes stack up from the plot top.
    if (i == 0) {
      ref.m_pMesureLineNenpi->m_sizeOffset = CSize{0, 0};
      ref.m_pMesureLineKyuuyu->m_sizeOffset = CSize{0, 50};
      ref.m_pMesureLineOdometer->m_sizeOffset = CSize{0, 100};
      ref.m_pMesureLineSoukou->m_sizeOffset = CSize{0, 150};
      ref.m_pMesureLineKingaku->m_sizeOffset = CSize{0, 200};
      ref.m_pMesureLineNenryouTanka->m_sizeOffset = CSize{0, 250};
    }
    ref.Serialize(ar);
  }
  return ar.Bytes();
}

}  // namespace

TEST_F(DocTest, NewDocumentSavedAtOnceIsTheTableRowsThenEmptyListsThenTheNestedBodies) {
  auto doc = NewDoc();
  const std::string file = SaveBytes(*doc, "new.car");

  const std::string rows = carfile::DocumentRows();
  const std::string tail = Bytes().u16(0).u16(0).data() + NewDocumentNestedBodies();
  ASSERT_EQ(file.size(), rows.size() + tail.size());
  EXPECT_TRUE(SameBytes(file.substr(0, rows.size()), rows));
  EXPECT_TRUE(SameBytes(file.substr(rows.size()), tail));
}

TEST_F(DocTest, NewDocumentReadBackHasEveryDefault) {
  SaveBytes(*NewDoc(), "new.car");
  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnOpenDocument(Path("new.car")));

  EXPECT_TRUE(doc->m_LogList.empty());
  EXPECT_TRUE(doc->m_strListEventTitle.empty());
  EXPECT_EQ(doc->m_nAlarmListMaxRow, 5);
  EXPECT_EQ(doc->m_wLogElementTypeCurrent, 2);
  EXPECT_EQ(doc->m_nSoukouKyoriDefault, 10);
  EXPECT_EQ(doc->m_nAlarmListRowHeight, 16);
  EXPECT_EQ(doc->m_nLogListRowHeight, 24);
  EXPECT_EQ(doc->m_strCarNameForBrawse, "DefaultCarNameForBrawse");
  EXPECT_EQ(doc->m_strCarNameForMyWeb, "DefaultCarNameForMyWeb");
  EXPECT_EQ(doc->m_iBrowseDefMaxLogCountTable, 100);
  EXPECT_EQ(doc->m_iBrowseDefGraphTypeSvgOrVml, 1);
  EXPECT_EQ(doc->m_nReserved1, (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(doc->m_nMyWebOutOption3, 1);
  EXPECT_EQ(doc->m_nMyWebOutOption4, 1);
  EXPECT_EQ(doc->m_dtOldestLog, COleDateTime::EmptyDate());
  EXPECT_EQ(doc->m_nGraphPageCurrent[19], 1);
  EXPECT_EQ(doc->m_nGraphPageCount[0], 1);
  EXPECT_EQ(doc->m_aDocOptionBlock.Int(4), 0);
  EXPECT_EQ(doc->m_aDocOptionBlock.Int(12), 1);
  EXPECT_EQ(doc->m_aDocOptionBlock.Int(13), 0);
  EXPECT_EQ(doc->m_pGraphREFCurrent, doc->m_pGraphREF[0].get());
  EXPECT_FALSE(doc->IsModified());
  // Every value, the ones not named above included, writes back as the rows built by hand; the open's
  // recalculation has written the status texts of a book without entries.
  const std::string again = SaveBytes(*doc, "again.car");
  const std::string rows = carfile::DocumentRows(carfile::EmptyBookTexts());
  EXPECT_TRUE(SameBytes(again.substr(0, rows.size()), rows));
}

TEST_F(DocTest, OptionBlockIsWrittenInItsFileOrderWithoutInt4) {
  auto doc = NewDoc();
  for (int n = 1; n <= 19; ++n) doc->m_aDocOptionBlock.Int(n) = 100 + n;
  doc->m_aDocOptionBlock.m_strOption = {"a", "bb", "", "d"};
  const std::string file = SaveBytes(*doc, "options.car");

  Bytes before;
  carfile::RowsTo55(before);
  Bytes block;
  for (int n : {7, 8, 9, 10, 11, 12, 3, 1, 2, 6, 5, 13, 14, 15, 16, 17, 18, 19}) block.i32(100 + n);
  block.str("a").str("bb").str("").str("d");
  EXPECT_TRUE(SameBytes(file.substr(before.data().size(), block.data().size()), block.data()));

  auto back = NewDoc();
  ASSERT_TRUE(back->OnOpenDocument(Path("options.car")));
  EXPECT_EQ(back->m_aDocOptionBlock.Int(4), 0);  // not in the file: the default stays
  EXPECT_EQ(back->m_aDocOptionBlock.Int(5), 105);
  EXPECT_EQ(back->m_aDocOptionBlock.m_strOption[3], "d");
}

TEST_F(DocTest, ReservedValuesOfAFileAreWrittenBackUnchanged) {
  const std::string newFile = SaveBytes(*NewDoc(), "new.car");
  carfile::HandDoc d = carfile::EmptyBookTexts();  // what the open's recalculation writes back anyway
  d.reserved21 = {7, 8, 9};
  d.reserved24 = {-1, 2, 3, 4};
  d.reserved29 = {5, 6};
  d.reserved32 = 33;
  d.rect39 = {-1, -2, 300, 400};
  d.rect40 = {1, 2, 3, 4};
  d.rect42 = {9, 9, 9, 9};
  d.reserved52 = {1, 2, 3, 4, 5};
  d.reserved58 = {8, 7, 6, 5, 4, 3, 2, 1};
  d.carDescription = "ABC XY";
  d.reserved60 = 60;
  d.reserved61First = 61;
  d.row62FirstInt = 62;
  d.row62FirstDouble = 6.25;
  d.row62FirstText = "\x97\x5c\x96\xf1";  // 予約
  d.reserved63First = "r63";
  d.reserved65 = 65;
  const std::string rows = carfile::DocumentRows();
  const std::string input = carfile::DocumentRows(d) + newFile.substr(rows.size());
  testenv::WriteFile(Path("reserved.car"), input);

  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnOpenDocument(Path("reserved.car")));
  EXPECT_EQ(doc->m_rectReserved1[0], (CRect{-1, -2, 300, 400}));
  EXPECT_EQ(doc->m_aReservedBlock.m_aRows[0].m_strValue, "予約");
  EXPECT_TRUE(SameBytes(SaveBytes(*doc, "reserved-again.car"), input));
}

TEST_F(DocTest, VersionZeroIsReadLikeVersionOne) {
  std::string file = SaveBytes(*NewDoc(), "v0.car");
  file[0] = 0;
  testenv::WriteFile(Path("v0.car"), file);
  EXPECT_TRUE(NewDoc()->OnOpenDocument(Path("v0.car")));
}
