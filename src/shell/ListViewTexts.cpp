/*
 * Holds the fixed tab, window and pane-width texts and builds the six status-bar texts from a
 * document's car description, totals, log dates and log count. Each call reads the document afresh
 * and changes nothing in it.
 */
#include "shell/ListViewTexts.h"

#include "document/CTavimorDoc.h"

const std::array<const char*, kListTabCount> g_strListTabText = {
    " 一　　覧 ", " 走　　行 ", " 給　　油 ", "洗　　車", "オイル交換", "その他整備", " ｱﾗｰﾑ設定状況",
};

const char* const g_strListWindowText = "リストウインドウ";
const char* const g_strGraphWindowText = "グラフィックウインドウ";

const std::array<const char*, kStatusPaneCount> g_strStatusPaneWidthText = {
    "　　　　　　　　　　　　　　　　　　",
    "　　　   　　　　　　　　　　　　　　　　　　　　　　　　　",
    "　　　　　　　　　　　　　　　　　",
    "　　　　　　　　　　　　　　　",
    "　　　　　　　　　　　　　　　　　　　　　　",
    "　　　　　　　　　　　",
};

std::array<std::string, kStatusPaneCount> ListViewPaneTexts(const CTavimorDoc& doc) {
  const SyuukeiDataForIndicaters& indicators = doc.m_aSyuukeiDataForIndicaters;
  std::string period;
  const COleDateTime empty = COleDateTime::EmptyDate();
  // One date alone gives no period: unless both differ from EmptyDate, the pane's text stays an
  // empty string.
  if (doc.m_dtOldestLog != empty && doc.m_dtNewestLog != empty)
    period = doc.m_dtOldestLog.Format("%Y年%m月%d日") + "～" + doc.m_dtNewestLog.Format("%Y年%m月%d日");
  return {doc.m_strCarDescription,
          indicators.m_strNenpiText,
          indicators.m_strSoukouText,
          indicators.m_strKingakuText,
          period,
          std::to_string(doc.m_nLogCount) + "件"};
}
