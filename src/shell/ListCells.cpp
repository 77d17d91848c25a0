/*
 * Turns a log entry and a tab number into the texts and icons of the list window, and the
 * document's alarm counts into the sizes of its two lists. The cell and title lookups check the
 * tab first and then ListCellKindFits, so an entry's own text methods are reached only when its
 * kind matches the tab. Where an entry has both a warning and a caution, the warning decides its
 * icon and whether it is listed.
 */
#include "shell/ListCells.h"

#include <algorithm>
#include <string>

#include "document/CTavimorDoc.h"
#include "platform/Seams.h"
#include "records/CKyuuyu.h"
#include "records/CLog.h"
#include "records/CSoukou.h"
#include "records/CTeikiSolid.h"
#include "shell/ListColumns.h"
#include "shell/ListViewTexts.h"

// The kind code is stored with the entry: a damaged file can give it to a class with fewer columns than
// the tab, whose texts would end the program. Such an entry's cells say "ｴﾗｰ" instead.
bool ListCellKindFits(int nTab, CLog& log) {
  const WORD s = log.GetLogSyubetu();
  switch (nTab) {
    case 0: return true;
    // The stored code alone does not prove the object's class, so this tab and the next check
    // both.
    case 1: return s == 204 && dynamic_cast<CSoukou*>(&log);
    case 2: return s == 202 && dynamic_cast<CKyuuyu*>(&log);
    case 3: return s == 203;
    case 4: return s == 200 && log.GetTeikiSyubetu() == 0 && !dynamic_cast<CTeikiSolid*>(&log);
    case 5: {
      const int t = log.GetTeikiSyubetu();
      return s == 200 && t >= 1 && t <= 6;
    }
    // Only an entry with count 0, the newest of its kind, carries an alarm state.
    case 6: return log.m_nCount == 0 && (s == 200 || s == 203);
    default: return false;
  }
}

std::string GetSelectedListData(int nTab, CLog& log, int nSubItem) {
  if (nTab < 0 || nTab >= kListTabCount)
    platform::FatalError(
        "Bad  code wTabCurFocus :CTavimorView::GetSelectedListData(CLog* pLog , int nSubItem) ");
  if (!ListCellKindFits(nTab, log)) return kListErrorText;
  switch (nTab) {
    case 0: return log.GetListDataKirokuboIchiran2(nSubItem);
    case 6: return log.GetListDataAlarmLogList(nSubItem);
    default: return log.GetListData(nSubItem);
  }
}

std::string GetSelectedListColumnData(int nTab, CLog& log, int nSubItem) {
  if (nTab < 0 || nTab >= kListTabCount)
    platform::FatalError(
        "Bad  code wTabCurFocus :CTavimorView::GetSelectedListColumnData(CLog* pLog , int nSubItem) ");
  const auto columns = LogListColumns(nTab);
  const int nCount = static_cast<int>(columns.size());
  // The column just past the last has an empty title, and this comes before the kind check, so it
  // holds for a misfit entry too.
  if (nSubItem == nCount) return {};
  if (nSubItem < 0 || nSubItem > nCount) {
    static const char* const kTables[kListTabCount] = {
        "GetListColumnDataKirokuboIchiran2InView(int nSubItem) ",
        "GetListColumnDataSoukouInView(int nSubItem)",
        "GetListColumnDataKyuuyuInView(int nSubItem)",
        "GetListColumnDataSeibiInView(int nSubItem)",
        "GetListColumnDataTeikiInView(int nSubItem)",
        "GetListColumnDataSeibiInView(int nSubItem)",
        "GetListColumnDataAlarmInView(int nSubItem)"};
    platform::FatalError(std::string("Bad nSubItem code:CTavimorView::") + kTables[nTab]);
  }
  if (!ListCellKindFits(nTab, log)) return kListErrorText;
  return columns[static_cast<std::size_t>(nSubItem)].strTitle;
}

int GetAlarmIconNumber(CLog& log) {
  if (log.m_nCount != 0) return 0;
  if (log.GetAlarmKeihouFlg() == 1) return log.GetAlarmKeihouKakuninFlg() == 1 ? 4 : 2;
  if (log.GetAlarmChuuihouFlg() == 1) return log.GetAlarmChuuihouKakuninFlg() == 1 ? 3 : 1;
  return 5;
}

int GetLogIconNumber(CLog& log) {
  const WORD e = log.GetLogElementType();
  const bool bNewest = log.m_nCount == 0;
  if (e == 0) return bNewest ? 5 : 0;
  if (e == 1) return bNewest ? 15 : 10;
  // Each element type has a block of ten icons: type 3 with an unacknowledged warning gives 3 * 10
  // + 2 = 32. Type 50 takes the block from 90.
  if (e >= 2 && e <= 8) return e * 10 + GetAlarmIconNumber(log);
  if (e == 50) return 90 + GetAlarmIconNumber(log);
  return 0;  // an element type no entry is written with (a damaged file): the plain icon
}

// The numbering differs from GetAlarmIconNumber: here the warning is 1 and the caution 2, so the
// two results cannot be exchanged.
int GetAlarmListIconNumber(CLog& log) {
  if (log.GetAlarmKeihouFlg() == 1) return log.GetAlarmKeihouKakuninFlg() == 1 ? 3 : 1;
  if (log.GetAlarmChuuihouFlg() == 1) return log.GetAlarmChuuihouKakuninFlg() == 1 ? 4 : 2;
  return 0;
}

bool IsAlarmListRow(CLog& log, bool bKakuninzumiHyouji) {
  const WORD s = log.GetLogSyubetu();
  if (!(s == 200 || s == 203) || log.m_nCount != 0) return false;
  const bool bKeihou = log.GetAlarmKeihouFlg() == 1;
  const bool bChuuihou = log.GetAlarmChuuihouFlg() == 1;
  if (!bKeihou && !bChuuihou) return false;
  if (bKakuninzumiHyouji) return true;
  // With both alarms set, only the warning's acknowledgement counts; the caution's is not looked
  // at.
  if (bKeihou) return log.GetAlarmKeihouKakuninFlg() == 0;
  return log.GetAlarmChuuihouKakuninFlg() == 0;
}

int AlarmListRowCount(const CTavimorDoc& doc) {
  int n = doc.m_nKeihouCount + doc.m_nChuuihouCount;
  if (doc.m_bAlarmListKakuninzumiHyouji == 1)
    n += doc.m_nKeihouKakuninzumiCount + doc.m_nChuuihouKakuninzumiCount;
  return n;
}

int AlarmBandHeight(const CTavimorDoc& doc, int nRowHeight, int nExtra) {
  const int n = AlarmListRowCount(doc);
  if (n <= 0) return 10;
  // With the default metrics and at most 5 rows, 3 alarms give 3 * 18 + 50 = 104 and 8 alarms give
  // 5 * 18 + 50 = 140. A negative row limit counts as 0.
  return std::min(n, std::max(doc.m_nAlarmListMaxRow, 0)) * nRowHeight + nExtra;
}

ListLayoutRects LayoutLists(const ListRect& display, const CTavimorDoc& doc, int nRowHeight, int nExtra) {
  const int h = AlarmBandHeight(doc, nRowHeight, nExtra);
  const int left = display.x + 10;
  const int width = std::max(display.width - 20, 0);
  ListLayoutRects rects;
  // The band height includes the top margin of 10. For a height of 104 the alarm list runs from 10
  // to 104 and the log list starts at 114, ending 10 above the bottom of the display.
  rects.alarm = {left, display.y + 10, width, AlarmListRowCount(doc) > 0 ? h - 10 : 0};
  rects.log = {left, display.y + h + 10, width, std::max(display.height - h - 20, 0)};
  return rects;
}

int SelectedRowAfterKey(int nSelected, int nKeyMove, int nRowCount) {
  if (nSelected < 0 || nRowCount <= 0) return -1;
  const int r = nSelected + nKeyMove;
  if (r < 0) return 0;
  // Past the end the selection stays where it is, unless the list has shrunk: row 9 of a list now
  // 5 rows long becomes row 4.
  if (r > nRowCount - 1) return std::min(nSelected, nRowCount - 1);
  return r;
}
