// A document holding something of every kind reads back and writes the same bytes, and the class
// tags of entries, sections and totals rows share one index map over the whole file.
#include <gtest/gtest.h>

#include "CarFileBytes.h"
#include "DocFixture.h"
#include "PopulatedDoc.h"
#include "document/CNenpiSyuukeiData.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "myweb/CMyWebPageSectionData.h"
#include "records/CSoukou.h"

namespace {

using carfile::Bytes;
using populated::FillEverything;

}  // namespace

TEST_F(DocTest, DocumentOfEveryKindReadsBackAndWritesTheSameBytes) {
  auto doc = NewDoc();
  FillEverything(*doc);
  // Recalculated as after an edit: the open recalculates too, and must find nothing to change.
  doc->RecalculateLogs();
  doc->RecalculateSyuukei();
  // Laid out for its graph type as the graph window does when it switches: the layout writes the
  // stacking offsets of the shown axes into the settings, and the open lays out again.
  doc->m_pGraph->SetGraph(doc->m_pGraphREF[doc->m_nGraphTypeCurrent].get());
  const std::string first = SaveBytes(*doc, "full.car");

  auto back = NewDoc();
  ASSERT_TRUE(back->OnOpenDocument(Path("full.car")));
  const char* classes[] = {"CSoukou",     "CKyuuyu",   "CTeikiOil",    "CTeikiSolid",
                           "CTeikiWater", "CTeikiAir", "CTeikiRubber", "CTeikiLight"};
  ASSERT_EQ(back->m_LogList.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_STREQ(back->m_LogList[i]->GetClassInfo().name, classes[i]);
    EXPECT_EQ(back->m_LogList[i]->m_MyWebPageSectionList.size(), 1u);
    EXPECT_EQ(back->m_LogList[i]->m_nMoneyLineCount, 2);
  }
  EXPECT_EQ(back->m_pSetteiCarData->m_strSyameiTuusyou, "テスト号");
  EXPECT_EQ(back->m_pSyuukeiData1->m_NenpiSyuukeiDataList.size(),
            doc->m_pSyuukeiData1->m_NenpiSyuukeiDataList.size());
  EXPECT_GT(back->m_pSyuukeiData2Money->LineRowCount(), 0u);
  EXPECT_FALSE(back->m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList.empty());
  EXPECT_EQ(back->m_pMyWebGroupFile->m_MyWebGroupDataList.size(), 1u);
  EXPECT_EQ(back->m_pGraphREFCurrent, back->m_pGraphREF[2].get());
  EXPECT_EQ(back->m_pGraphREF[6]->m_nBairituYoko, 16);
  EXPECT_TRUE(host.Called("tab:4"));

  EXPECT_TRUE(SameBytes(SaveBytes(*back, "full-again.car"), first));
}

TEST_F(DocTest, EntriesSectionsAndTotalsRowsShareOneIndexMap) {
  // Sizes of files that differ by one entry or one totals row tell where each record starts.
  auto sizeWith = [&](int nEntries, int nRows) {
    auto doc = NewDoc();
    for (int i = 0; i < nEntries; ++i) {
      auto e = std::make_unique<CSoukou>();
      e->m_MyWebPageSectionList.push_back(std::make_unique<CMyWebPageSectionData>());
      doc->m_LogList.push_back(std::move(e));
    }
    for (int i = 0; i < nRows; ++i)
      doc->m_pSyuukeiData1->AddSyuukeiRecord(std::make_unique<CNenpiSyuukeiData>());
    return SaveBytes(*doc, "tags.car");
  };
  const std::size_t rows = carfile::DocumentRows().size();
  const std::size_t firstEntry = sizeWith(1, 0).size() - sizeWith(0, 0).size();
  const std::string file = sizeWith(2, 1);
  const std::size_t secondRow = sizeWith(2, 2).size() - file.size();
  const std::string twoRows = sizeWith(2, 2);

  // Entry 1: class CSoukou (index 1), object 2; its section: class (3), object 4.
  const std::string entry1 = Bytes()
                                 .u16(2)
                                 .u16(0xFFFF)
                                 .u16(1)
                                 .u16(7)
                                 .raw("CSoukou")
                                 .u16(1)
                                 .u16(0xFFFF)
                                 .u16(1)
                                 .u16(21)
                                 .raw("CMyWebPageSectionData")
                                 .data();
  EXPECT_TRUE(SameBytes(file.substr(rows, entry1.size()), entry1));
  // Entry 2 names both classes by index: object 5, its section object 6.
  const std::string entry2 = Bytes().u16(0x8001).u16(1).u16(0x8003).data();
  EXPECT_TRUE(SameBytes(file.substr(rows + 2 + firstEntry, entry2.size()), entry2));
  // The first totals row's class takes index 7, so the second row names it as 0x8007.
  const std::size_t name = twoRows.find("CNenpiSyuukeiData");
  ASSERT_NE(name, std::string::npos);
  EXPECT_EQ(twoRows.substr(name - 6, 6), Bytes().u16(0xFFFF).u16(1).u16(17).data());
  const std::size_t rowBody = secondRow - 2;
  EXPECT_EQ(twoRows.substr(name + 17 + rowBody, 2), Bytes().u16(0x8007).data());
}
