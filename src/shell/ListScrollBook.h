#pragma once
// The list window's scroll bookkeeping over its refreshes: which rows were shown, what each tab gets
// back, and what is stored in the document for which tab. Stored values are row indices (horizontal:
// pixels), always the rows really shown, so repeated refreshes never move the lists.
class CTavimorDoc;

struct ListScrollRows {
  int nTopAlarm = 0;
  int nTopLog = 0;
  int nScrollXAlarm = 0;
  int nScrollXLog = 0;
};

class ListScrollBook {
 public:
  /// The tab the lists showed at the end of the last refresh.
  int TabLast() const { return m_nTabLast; }
  void SetTabLast(int nTab) { m_nTabLast = nTab; }
  bool Valid() const { return m_bScrollStateValid != 0; }
  /// The next refresh takes the document's stored rows instead of the present ones.
  void Invalidate() { m_bScrollStateValid = 0; }

  /// Refresh step 1: the rows shown before the lists are refilled (kept only while valid).
  void Capture(const ListScrollRows& shown);
  /// Where tab nTab's lists go back to: the present rows when the tab is unchanged and the state is
  /// valid, else the document's stored rows; clamped to the rows the lists now have.
  ListScrollRows Target(const CTavimorDoc& doc, int nTab, int nLogRows, int nAlarmRows) const;
  /// Refresh steps 8, 9 and 13: stores the rows of the tab last shown, and on a tab change records the
  /// tab, marks the document modified and stores the rows now shown for it; then the state is valid.
  void Finish(CTavimorDoc& doc, int nTab, const ListScrollRows& shownNow);
  /// The captured rows (the last refresh's, as "scroll to the bottom" stores them).
  const ListScrollRows& Captured() const { return m_captured; }

  /// The top row that shows row nRow of a list of nRows with nPerPage rows on screen: nTop itself when
  /// the row is already on screen there (nothing scrolls), else the nearest top that shows it.
  static int TopRowShowing(int nRow, int nTop, int nPerPage, int nRows);

  /// Stores the four values for tab nTab in the document (top row of the log list last: it makes the
  /// tab the document's current tab).
  static void Store(CTavimorDoc& doc, int nTab, const ListScrollRows& rows);
  /// Stores only the two top rows (a tab change).
  static void StoreTopRows(CTavimorDoc& doc, int nTab, const ListScrollRows& rows);

 private:
  int m_nTabLast = 0;
  int m_bScrollStateValid = 0;
  ListScrollRows m_captured;
};
