/*
 * Gathers the document's stored state as plain members whose initialisers are the defaults of a
 * new document. Assigning a fresh object therefore resets everything together, including the
 * nested option, indicator and reserved blocks. The struct does no reading or writing of its own,
 * and it checks no ranges.
 */
#pragma once
// The values a car document writes into its .car file itself (besides its objects), with the defaults
// of a new document. Kept apart so that a document can be put back to a new one in one assignment.
#include <array>
#include <string>
#include <vector>

#include "document/DocOptionBlock.h"
#include "document/DocReservedBlock.h"
#include "document/SyuukeiDataForIndicaters.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

struct DocStoredValues {
  // Sizes the four list position arrays and the two graph page arrays alike, so changing it alters
  // how many values each of them holds.
  static constexpr int kTabSlots = 20;

  std::vector<std::string> m_strListEventTitle;  ///< distinct event titles of the entries
  double m_dNenpiTotalSaikouNenpi = 0.0;
  double m_dNenpiTotalSaiteiNenpi = 0.0;
  double m_dNenpiTotalSaikouNenpiKingaku = 0.0;
  double m_dNenpiTotalSaiteiNenpiKingaku = 0.0;
  double m_dNenpiTotalSaikouEnKm = 0.0;
  double m_dNenpiTotalSaiteiEnKm = 0.0;
  double m_dNenpiTotalNenpi = 0.0;
  double m_dNenpiTotalKyuuyuRyou = 0.0;
  int m_nNenpiTotalSoukouKyori = 0;
  int m_nNenpiTotalNenryouhi = 0;
  double m_dNenpiTotalNenpiKingaku = 0.0;
  double m_dNenpiTotalReserved = 0.0;
  int m_nKeihouKakuninzumiCount = 0;
  int m_nKeihouCount = 0;
  int m_nChuuihouKakuninzumiCount = 0;
  int m_nChuuihouCount = 0;
  int m_bNenpiSyuukeiSyousai = 0;
  // Starts at ones, unlike the other reserved arrays, which start at zeros.
  std::array<int, 3> m_nReserved1{1, 1, 1};
  int m_bAlarmListKakuninzumiHyouji = 0;
  int m_nAlarmListMaxRow = 5;
  WORD m_wLogElementTypeCurrent = 2;
  // The same 10 that EditSoukouValues starts with.
  int m_nSoukouKyoriDefault = 10;
  std::array<int, kTabSlots> m_nTopItemAlarmList{};
  std::array<int, kTabSlots> m_nTopItemLogList{};
  std::array<int, kTabSlots> m_nScrollPosXAlarmList{};
  std::array<int, kTabSlots> m_nScrollPosXLogList{};
  int m_iBrowseDefMaxLogCountTable = 100;
  int m_iBrowseDefMaxLogCountSoukouGraph = 100;
  int m_iBrowseDefMaxLogCountNenpiGraph = 100;
  int m_iBrowseDefGraphTypeSvgOrVml = 1;
  int m_nAlarmListRowHeight = 16;
  int m_nLogListRowHeight = 24;
  std::string m_strCarNameForBrawse = "DefaultCarNameForBrawse";
  std::string m_strCarNameForMyWeb = "DefaultCarNameForMyWeb";
  int m_bSyuukeiDataDirty = 0;
  // Tab 0 is the one that filters nothing in the totals windows, so the defaults here select the
  // full lists.
  int m_nSyuukeiMoneyDlgTab1 = 0;
  int m_nSyuukeiMoneyDlgTab2 = 0;
  int m_nSyuukeiNenpiDlgTab = 0;
  std::array<int, 4> m_nReserved2{};
  int m_bMoneyLogViewOn = 0;
  int m_bMyWebLogViewOn = 0;
  int m_nMoneyLogViewTab = 0;
  int m_nMyWebLogViewState = 0;
  std::array<int, 2> m_nReserved3{};
  CRect m_rectMoneyLogView;
  std::array<CRect, 2> m_rectReserved1{};
  int m_nSyuukeiSoukouDlgTab = 0;
  CRect m_rectReserved2;
  CRect m_rectMyWebLogView;
  CRect m_rectMyWebOutDlg;
  // Both dates start out explicitly empty, in line with the entry count of 0 below.
  COleDateTime m_dtOldestLog = COleDateTime::EmptyDate();
  COleDateTime m_dtNewestLog = COleDateTime::EmptyDate();
  int m_nLogCount = 0;
  int m_nMyWebOutOption1 = 0;
  int m_nReserved4 = 0;
  int m_nMyWebOutOption2 = 0;
  int m_nMyWebOutOption3 = 1;
  int m_nMyWebOutOption4 = 1;
  int m_nMyWebOutOption5 = 0;
  // Pages start at 1 in every slot; an initialiser of {1} would set the first slot and leave the
  // other nineteen at 0.
  std::array<int, kTabSlots> m_nGraphPageCurrent = Ones();
  std::array<int, kTabSlots> m_nGraphPageCount = Ones();
  int m_nGraphTypeCurrent = 0;
  // Needs no initialiser here: its constructor sets eleven of the ints to 1, so a reset brings
  // those back as well.
  DocOptionBlock m_aDocOptionBlock;
  int m_nGraphDocMode = 0;
  std::array<int, 5> m_nReserved5{};
  int m_nGraphLButtonFlag = 0;
  WORD m_wTabCurFocus = 0;
  SyuukeiDataForIndicaters m_aSyuukeiDataForIndicaters;
  std::array<int, 8> m_nReserved6{};
  std::string m_strCarDescription;
  // A reset also discards the reserved content read from a file, leaving zeros and empty texts.
  DocReservedBlock m_aReservedBlock;

 private:
  // Usable by the initialisers above although declared after them, because default member
  // initialisers see the whole class.
  static constexpr std::array<int, kTabSlots> Ones() {
    std::array<int, kTabSlots> a{};
    for (int& v : a) v = 1;
    return a;
  }
};
