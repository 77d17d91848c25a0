/*
 * Builds a test document by plain assignment, with no recalculation or saving, so the values stay
 * as set and need not agree with one another. FillEverything makes each entry, passes it to Fill
 * for the fields all entries share, sets what is specific to its class and then moves it into the
 * document's list. After the entries it writes into objects the document already owns, so their
 * pointers must be set beforehand. Entries are appended, so a second call on the same document
 * would double them.
 */
#pragma once
// A document holding something of every kind the .car file nests: entries of every class with money
// lines and page sections, event titles, car data, browse settings, totals rows of each collection, a
// site structure and seven changed graph records.
#include <memory>
#include <string>
#include <vector>

#include "document/CMoneySougouSyuukeiData.h"
#include "document/CMoneySyuukeiData.h"
#include "document/CNenpiSyuukeiData.h"
#include "document/CSoukouSyuukeiData.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "document/CTavimorDoc.h"
#include "export/CDataByLogType1.h"
#include "graph/CGraphREF.h"
#include "myweb/CMyWebGroupData.h"
#include "myweb/CMyWebGroupFile.h"
#include "myweb/CMyWebPageSectionData.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"
#include "settings/CSetteiCarData.h"

namespace populated {

// Gives an entry its date, title, two money lines and a page section.
inline void Fill(CLog& e, WORD type, int day) {
  // The type is only stored and does not select the class, so the caller must pass a number that
  // suits the object. The day marks the entry throughout: day 3 gives 3 January 2005, "イベント3",
  // 1003 and "記事3".
  e.m_wLogElementType = type;
  e.m_dtEventDate = COleDateTime(2005, 1, day, 9, 30, 0);
  e.m_strEventTitle = "イベント" + std::to_string(day);
  // The count must match the array slots filled below, 0 and 1.
  e.m_nMoneyLineCount = 2;
  e.m_aMoneyLineData[0].m_strSyumoku = "燃料";
  e.m_aMoneyLineData[0].m_nGoukeiKingaku = 1000 + day;
  e.m_aMoneyLineData[1].m_strHinmei = "ワイパー";
  e.m_aMoneyLineData[1].m_dSuuryou = 2.5;
  auto section = std::make_unique<CMyWebPageSectionData>();
  section->m_strSectionTitle = "記事" + std::to_string(day);
  e.m_MyWebPageSectionList.push_back(std::move(section));
}

inline void FillEverything(CTavimorDoc& doc) {
  auto soukou = std::make_unique<CSoukou>();
  Fill(*soukou, 0, 1);
  soukou->m_strMokutekichi = "海";
  auto kyuuyu = std::make_unique<CKyuuyu>();
  Fill(*kyuuyu, 1, 2);
  kyuuyu->m_dKyuuyuRyou = 40.5;
  kyuuyu->m_nMantan = 1;
  auto oil = std::make_unique<CTeikiOil>();
  Fill(*oil, 2, 3);
  oil->m_strHinmei = "オイル";
  auto solid = std::make_unique<CTeikiSolid>();
  Fill(*solid, 50, 4);
  solid->m_iTeikiSyubetu = 20;
  // The moves leave the local pointers null, so every class-specific field is set before this
  // point.
  doc.m_LogList.push_back(std::move(soukou));
  doc.m_LogList.push_back(std::move(kyuuyu));
  doc.m_LogList.push_back(std::move(oil));
  doc.m_LogList.push_back(std::move(solid));
  std::vector<std::unique_ptr<CLog>> older;
  older.push_back(std::make_unique<CTeikiWater>());
  older.push_back(std::make_unique<CTeikiAir>());
  older.push_back(std::make_unique<CTeikiRubber>());
  older.push_back(std::make_unique<CTeikiLight>());
  int day = 5;
  for (auto& e : older) {
    // Days 5 to 8 give types 3 to 6, and the list stays in date order after days 1 to 4.
    Fill(*e, static_cast<WORD>(day - 2), day);
    ++day;
    doc.m_LogList.push_back(std::move(e));
  }
  doc.m_strListEventTitle = {"通勤", "給油"};
  doc.m_pSetteiCarData->m_strSyameiTuusyou = "テスト号";
  doc.m_pSetteiCarData->m_wKyoriTanni = 1;
  doc.m_pDataByLogType1->m_iKeitaiMaxLogCountSoukou = 7;

  auto nenpi = std::make_unique<CNenpiSyuukeiData>();
  nenpi->m_nSoukouKyoriGoukei = 500;
  doc.m_pSyuukeiData1->AddSyuukeiRecord(std::move(nenpi));
  doc.m_pSyuukeiData1->m_strShiteiKikanName[0] = "夏";
  auto line = std::make_unique<CMoneySyuukeiData>();
  line->m_strEventTitle = "給油";
  doc.m_pSyuukeiData2Money->m_MoneySyuukeiDataList.push_back(std::move(line));
  // The row is written through the returned pointer, so the call must yield one for these keys.
  doc.m_pSyuukeiData2Money->GetMoneySougouSyuukeiData("", "全期間", "通勤", 0)->m_nSyuukeiLineCount = 3;
  doc.m_pSyukeiData3Soukou->GetSoukouSyuukeiData("", "2005年", "通勤", 2)->m_nSoukouKyoriGoukei = 80;

  auto group = std::make_unique<CMyWebGroupData>();
  group->m_strGroupTitle = "車";
  auto page = std::make_unique<CMyWebPageData>();
  page->m_strPageTitle = "整備";
  // The page joins while the group is still held here; the next statement gives the group away.
  group->AddPage(std::move(page));
  doc.m_pMyWebGroupFile->AddGroup(std::move(group));
  doc.m_pMyWebGroupFile->Renumber();  // as the structure's dialogs leave it

  // Each record gets its own value, 10 to 16, so two swapped records would differ.
  for (int i = 0; i < 7; ++i) doc.m_pGraphREF[static_cast<std::size_t>(i)]->m_nBairituYoko = 10 + i;
  doc.m_pGraphREF[3]->m_strFontName = "ＭＳ ゴシック";

  doc.m_wTabCurFocus = 4;
  doc.m_nGraphTypeCurrent = 2;
  doc.m_strCarDescription = "ABC XY";
  doc.m_rectMoneyLogView = {-1, 20, 300, 400};
  doc.m_aSyuukeiDataForIndicaters.m_strNenpiText = "燃費 12.3";
  // 12.25 is exact in binary, and is set independently of the 12.3 in the text above.
  doc.m_dNenpiTotalNenpi = 12.25;
  doc.m_bNenpiSyuukeiSyousai = 1;
}

}  // namespace populated
