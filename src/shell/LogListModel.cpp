/*
 * Feeds two virtual lists with rows that point into the document's log list. Build picks the rows
 * and, for the tab lists, takes the column titles from the first row's entry; cell texts and sort
 * keys are then made on demand and kept. ClickColumn reorders the rows without rereading cells
 * whose keys are kept. Since rows hold raw entry pointers, Build must run again after entries are
 * added or removed.
 */
#include "shell/LogListModel.h"

#include <algorithm>
#include <utility>

#include "document/CTavimorDoc.h"
#include "document/LogTabFilter.h"
#include "records/CLog.h"
#include "shell/ListCells.h"

void LogListModel::Build(CTavimorDoc& doc, int nTab) {
  m_nTab = nTab;
  m_rows.clear();
  m_header.clear();
  m_texts.clear();
  m_keys.clear();
  for (std::size_t i = 0; i < doc.m_LogList.size(); ++i) {
    CLog* pLog = doc.m_LogList[i].get();
    if (LogShownUnder(nTab, pLog, "Bad  code wTabCurFocus :CTavimorView::DispOrNot(CLog* pLog) "))
      m_rows.push_back({pLog, i});
  }
  // Titles are asked of an entry, so an empty tab has no header, and ClickColumn then turns every
  // column down.
  if (m_rows.empty()) return;
  CLog& first = *m_rows.front().pLog;
  for (int n = 0;; ++n) {
    std::string strTitle = GetSelectedListColumnData(nTab, first, n);
    if (strTitle.empty()) break;
    const int nWidth = GetListColumnWideInView(strTitle);
    m_header.push_back({std::move(strTitle), nWidth});
  }
  m_documentRows = m_rows;
  m_keys.resize(m_header.size());
}

const std::vector<std::string>& LogListModel::RowTexts(const ListRow& row) const {
  // Keyed by the entry's place in the document, not by row, so kept texts stay right after a sort;
  // an empty vector means not yet filled.
  std::vector<std::string>& texts = m_texts[row.nLogPos];
  if (texts.empty()) {
    texts.reserve(m_header.size());
    for (std::size_t c = 0; c < m_header.size(); ++c)
      texts.push_back(GetSelectedListData(m_nTab, *row.pLog, static_cast<int>(c)));
  }
  return texts;
}

std::string LogListModel::CellText(int nRow, int nColumn) const {
  const ListRow& row = Row(nRow);
  if (nColumn < 0 || nColumn >= static_cast<int>(m_header.size()))
    return GetSelectedListData(m_nTab, *row.pLog, nColumn);  // past the header: as the entry says
  return RowTexts(row)[static_cast<std::size_t>(nColumn)];
}

int LogListModel::Icon(int nRow) const { return GetLogIconNumber(*Row(nRow).pLog); }

int LogListModel::RowOf(const CLog* pLog) const {
  // Searches the rows as now sorted, so a row number found before ClickColumn may name another
  // entry afterwards.
  for (std::size_t i = 0; i < m_rows.size(); ++i)
    if (m_rows[i].pLog == pLog) return static_cast<int>(i);
  return -1;
}

void LogListModel::ClickColumn(int nColumn) {
  if (nColumn < 0 || nColumn >= static_cast<int>(m_header.size())) return;
  if (nColumn == m_nSortColumn) {
    m_nSortOrder = m_nSortOrder == 1 ? 0 : 1;
  } else {
    m_nSortColumn = nColumn;
    m_nSortOrder = 1;
  }
  // Keys in document order, so that equal cells keep it whatever was sorted before.
  std::vector<ListSortKey>& keys = m_keys[static_cast<std::size_t>(nColumn)];
  if (keys.empty()) {
    keys.reserve(m_documentRows.size());
    for (const ListRow& row : m_documentRows)
      keys.push_back(MakeListSortKey(GetSelectedListData(m_nTab, *row.pLog, nColumn)));
  }
  // order[i] is the document-order index of the row to show at i: {2, 0, 1} puts the third
  // document row first. Copying from m_documentRows matters, as m_rows may already be sorted.
  const std::vector<std::size_t> order = SortListRows(keys, m_nSortOrder == 1);
  for (std::size_t i = 0; i < order.size(); ++i) m_rows[i] = m_documentRows[order[i]];
}

void AlarmListModel::Build(CTavimorDoc& doc) {
  m_rows.clear();
  const bool bKakuninzumi = doc.m_bAlarmListKakuninzumiHyouji == 1;
  for (std::size_t i = 0; i < doc.m_LogList.size(); ++i)
    if (IsAlarmListRow(*doc.m_LogList[i], bKakuninzumi)) m_rows.push_back({doc.m_LogList[i].get(), i});
}

std::vector<ListHeaderColumn> AlarmListModel::Header() {
  std::vector<ListHeaderColumn> header;
  for (const ListColumnDef& column : AlarmListColumns())
    header.push_back({column.strTitle, GetListColumnWideAlarmInViewAlarmList(column.strTitle)});
  return header;
}

std::string AlarmListModel::CellText(int nRow, int nColumn) const {
  return Row(nRow).pLog->GetListDataAlarm(nColumn);
}

int AlarmListModel::Icon(int nRow) const { return GetAlarmListIconNumber(*Row(nRow).pLog); }
