/*
 * Carries the lists' scroll positions across refreshes and tab changes. Capture keeps the rows
 * shown, Target gives the rows to scroll to, and Finish stores them in the document and makes the
 * book valid; until then Capture does nothing and Target uses the document's values.
 */
#include "shell/ListScrollBook.h"

#include <algorithm>

#include "document/CTavimorDoc.h"

namespace {

// The inner max gives an empty list the range 0 to 0, since clamp needs an upper bound not below
// the lower.
int ClampRow(int nRow, int nRows) { return std::clamp(nRow, 0, std::max(nRows - 1, 0)); }

bool IsStoredTab(int nTab) { return nTab >= 0 && nTab < CTavimorDoc::kTabSlotCount; }

}  // namespace

void ListScrollBook::Capture(const ListScrollRows& shown) {
  if (Valid()) m_captured = shown;
}

ListScrollRows ListScrollBook::Target(const CTavimorDoc& doc, int nTab, int nLogRows, int nAlarmRows) const {
  ListScrollRows target;
  if (Valid() && nTab == m_nTabLast) {
    target = m_captured;
  } else if (IsStoredTab(nTab)) {
    const auto k = static_cast<std::size_t>(nTab);
    target = {doc.m_nTopItemAlarmList[k], doc.m_nTopItemLogList[k], doc.m_nScrollPosXAlarmList[k],
              doc.m_nScrollPosXLogList[k]};
  }
  // The stored rows may lie past the end of a list that has since become shorter.
  target.nTopLog = ClampRow(target.nTopLog, nLogRows);
  target.nTopAlarm = ClampRow(target.nTopAlarm, nAlarmRows);
  target.nScrollXLog = std::max(target.nScrollXLog, 0);
  target.nScrollXAlarm = std::max(target.nScrollXAlarm, 0);
  return target;
}

void ListScrollBook::Finish(CTavimorDoc& doc, int nTab, const ListScrollRows& shownNow) {
  // After a tab change shownNow belongs to the new tab, so the tab being left is stored from the
  // capture.
  if (Valid() && IsStoredTab(m_nTabLast)) Store(doc, m_nTabLast, m_nTabLast == nTab ? shownNow : m_captured);
  if (nTab != m_nTabLast && IsStoredTab(nTab)) {
    m_nTabLast = nTab;
    doc.SetModifiedFlag();
    StoreTopRows(doc, nTab, shownNow);
  }
  m_bScrollStateValid = 1;
}

int ListScrollBook::TopRowShowing(int nRow, int nTop, int nPerPage, int nRows) {
  const int nPage = std::max(nPerPage, 1);
  if (nRow < nTop) return ClampRow(nRow, nRows);
  // Row 25 with top 10 and 10 rows per page gives 16, which puts it on the last visible line.
  if (nRow >= nTop + nPage) return ClampRow(nRow - nPage + 1, nRows);
  return nTop;
}

void ListScrollBook::Store(CTavimorDoc& doc, int nTab, const ListScrollRows& rows) {
  doc.SetTopItemAlarmList(nTab, rows.nTopAlarm);
  doc.SetScrollPosXAlarmList(nTab, rows.nScrollXAlarm);
  doc.SetScrollPosXLogList(nTab, rows.nScrollXLog);
  doc.SetTopItemLogList(nTab, rows.nTopLog);
}

void ListScrollBook::StoreTopRows(CTavimorDoc& doc, int nTab, const ListScrollRows& rows) {
  doc.SetTopItemAlarmList(nTab, rows.nTopAlarm);
  doc.SetTopItemLogList(nTab, rows.nTopLog);
}
