#pragma once
// What each row of the list window shows: the cell texts and titles by tab, the row icons, which entries
// are alarm rows, the height of the alarm band and the row the selection bookkeeping uses.
#include <string>

class CLog;
class CTavimorDoc;

/// Whether the entry is of the kind tab nTab lists (its cells come from the entry's own texts).
bool ListCellKindFits(int nTab, CLog& log);
/// The cell text of column n under tab nTab; "ｴﾗｰ" when the entry is not of the tab's kind.
std::string GetSelectedListData(int nTab, CLog& log, int nSubItem);
/// The column title n under tab nTab: the tab's titles, "" just after the last, "ｴﾗｰ" up to there when
/// the entry is not of the tab's kind. A later column is an internal inconsistency.
std::string GetSelectedListColumnData(int nTab, CLog& log, int nSubItem);

/// The alarm offset of a log-list icon: 0 older entry, 1 caution, 2 warning, 3 acknowledged caution,
/// 4 acknowledged warning, 5 newest without an alarm.
int GetAlarmIconNumber(CLog& log);
/// The log-list icon (0 to 95) by element type and alarm state; an unknown element type gets 0.
int GetLogIconNumber(CLog& log);
/// The alarm-list icon: 0 none, 1 warning, 2 caution, 3 acknowledged warning, 4 acknowledged caution.
int GetAlarmListIconNumber(CLog& log);

/// Whether the entry is a row of the alarm list; bKakuninzumiHyouji lists acknowledged alarms too.
bool IsAlarmListRow(CLog& log, bool bKakuninzumiHyouji);
/// The alarm rows the document's counts give (acknowledged ones by the document's option).
int AlarmListRowCount(const CTavimorDoc& doc);
/// The height of the alarm band: 10 without alarms, else min(rows, most rows) x row height + extra (the
/// header, borders and margin); 18 and 50 are the classic metrics, a window passes its own.
int AlarmBandHeight(const CTavimorDoc& doc, int nRowHeight = 18, int nExtra = 50);

struct ListRect {
  int x = 0, y = 0, width = 0, height = 0;
};
struct ListLayoutRects {
  ListRect alarm;
  ListRect log;
};
/// The two lists inside the tab's display area; the alarm list has height 0 without alarms.
ListLayoutRects LayoutLists(const ListRect& display, const CTavimorDoc& doc, int nRowHeight = 18,
                            int nExtra = 50);

/// The row the selection bookkeeping takes: the selected row moved by the key (-1, 0, +1), kept on the
/// selected row past the end and on row 0 before the start; -1 with no selection or no rows.
int SelectedRowAfterKey(int nSelected, int nKeyMove, int nRowCount);
