#pragma once
// Small record books for the money and driving totals tests: entries with money lines or drives, the
// event-title history and the period and title keys of the rows, read back in list order.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "AppendEntry.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData2Money.h"
#include "document/CTavimorDoc.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiSolid.h"
#include "settings/CSetteiEventFile2ForOnlyEventTitle.h"

namespace totalsbook {

/// Period text, title text and kind number of a row.
using RowKeys = std::tuple<std::string, std::string, int>;

/// The event-title history "MyEvent2.dat" holding these titles in this order.
inline void WriteEventTitles(const std::vector<std::string>& titles) {
  CSetteiEventFile2ForOnlyEventTitle store;
  for (const std::string& title : titles) store.AddTitle(title);
  store.SaveSetteiFile();
}

/// A maintenance entry appended to the book (the caller keeps the book in date order).
inline CLog& AddTeiki(CTavimorDoc& doc, const COleDateTime& date, const std::string& title,
                      int nOdometer = 0) {
  CTeikiSolid& e = AppendEntry<CTeikiSolid>(doc, 3, 200, date, title, nOdometer);
  e.m_strHinmei = "部品";
  return e;
}

/// A money line with its category and its total with expenses.
inline CMoneyLineData& AddLine(CLog& log, const std::string& strSyumoku, int nKingaku) {
  CMoneyLineData& line = log.m_aMoneyLineData[static_cast<std::size_t>(log.m_nMoneyLineCount++)];
  line.m_strSyumoku = strSyumoku;
  line.m_nGoukeiKingaku = nKingaku;
  line.m_nGoukeiKingakuKeihiKomi = nKingaku;
  return line;
}

/// A drive of nKyori leaving at date and back after the given hours and minutes.
inline CSoukou& AddSoukou(CTavimorDoc& doc, const COleDateTime& date, const std::string& title, int nKyori,
                          int nHours = 1, int nMinutes = 0) {
  CSoukou& e = AppendEntry<CSoukou>(doc, 0, 204, date, title, 0);
  e.m_nSoukouSpan = nKyori;
  e.m_dtSyukkoNichiji = date;
  e.m_dtNyuukoNichiji = date + COleDateTimeSpan(0, nHours, nMinutes, 0);
  return e;
}

inline std::vector<RowKeys> KeysOf(const CSyuukeiData2Money& money) {
  std::vector<RowKeys> keys;
  for (const auto& row : money.m_MoneySougouSyuukeiDataList)
    keys.emplace_back(row->m_strSyuukeiKikanName, row->m_strEventTitleJouken, row->m_nSyuukeiKind);
  return keys;
}

inline std::vector<RowKeys> KeysOf(const CSyukeiData3Soukou& soukou) {
  std::vector<RowKeys> keys;
  for (const auto& row : soukou.m_SoukouSyuukeiDataList)
    keys.emplace_back(row->m_strSyuukeiKikanName, row->m_strEventTitleJouken, row->m_nSyuukeiKind);
  return keys;
}

/// The first row with this period text and title, or null.
template <class Rows>
auto FindRow(const Rows& rows, const std::string& strKikan, const std::string& strTitle)
    -> decltype(rows.front().get()) {
  for (const auto& row : rows)
    if (row->m_strSyuukeiKikanName == strKikan && row->m_strEventTitleJouken == strTitle) return row.get();
  return nullptr;
}

inline const char* const kAll = "全イベント対象";

}  // namespace totalsbook
