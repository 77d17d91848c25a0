// The driving entry's cells in the driving tab and the all-entries tab.
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CSoukou.h"
#include "records/LogListTextsCommon.h"

// Maps a zero-based column to its cell text. Members already held as text are returned unchanged,
// while dates and numbers go through a formatter. The switch covers 0 to 29, and no return follows
// FatalError, so the function depends on that call not coming back.
std::string CSoukou::GetListData(int nSubItem) {
  switch (nSubItem) {
    case 0: return logtexts::DateTimeText(m_dtSyukkoNichiji);
    case 1: return GetStrFromLong(m_nSyukkoOdmeter);
    case 2: return logtexts::DateTimeText(m_dtNyuukoNichiji);
    case 3: return m_strOdometer;
    case 4: return GetStrTenkou(m_iTenkou);
    case 5: return m_strEventTitle;
    case 6: return m_strMokutekichi;
    case 7: return m_strKeiro;
    case 8: return GetStrFromLong(m_nSoukouSpan);
    case 9:
      // Without an entered driving time the stored speed means nothing.
      return m_bJitsuSoukouJikan == 1 ? FormatDouble2(m_dSoukouHeikinSokudo) : "－";
    case 10: return m_strSoukouJoukyouMemo;
    case 11: return m_strSoukouMemo;
    case 12: return GetStrFromLong(m_nSoukouHeikinKyori);
    case 13: return GetStrFromLong(m_nSoukouKounenpiKyori);
    case 14: return GetStrFromLong(m_nSoukouTeinenpiKyori);
    // FormatDouble2Always can answer "****" even for a finite value that rounds to nothing, the
    // case CTeiki::MakeAmountText replaces with ".00". These cells keep whatever mark it gives.
    case 15: return FormatDouble2Always(m_dNenpiHeikin);
    case 16: return FormatDouble2Always(m_dNenpiHeikinTougai);
    case 17: return FormatDouble2Always(m_dNenpiSaikou);
    case 18: return FormatDouble2Always(m_dNenpiSaiaku);
    case 19: return FormatDouble2Always(m_dNenpiKasou);
    case 20: return FormatDouble2(m_dNenpiKasouRituHeikinnenpi);
    case 21: return FormatDouble2Always(m_dNenpiKasouRituKounenpi);
    case 22: return FormatDouble2Always(m_dNenpiKasouRituTeinenpi);
    case 23: return GetStrFromLong(m_nNenryouhiKintou);
    case 24: return GetStrFromLong(m_nNenryouhiKasou);
    case 25: return GetStrFromLong(m_nNenryouTanka);
    case 26: return FormatDouble2(m_dNenryouTankaKonkaiHeikinSoukou);
    case 27: return GetStrFromLong(m_nGoukeiKingaku);
    case 28: return GetStrFromLong(m_nCount);
    case 29: return GetStrFromLong(m_nCountALL);
    default: platform::FatalError("Bad nSubItem code:CSoukou::GetListData(int nSubItem)");
  }
}

// Only columns 1 and 3 are worded here; the others go to Ichiran2Cell, which the oil and
// maintenance entries use too. The message names this method because the shared helper cannot tell
// which class called it.
std::string CSoukou::GetListDataKirokuboIchiran2(int nSubItem) {
  switch (nSubItem) {
    case 1: return GetStrFromLong(m_nOdometer);
    case 3: return GetStrGaiyou();
    default:
      return logtexts::Ichiran2Cell(
          *this, nSubItem, "Bad nSubItem code:CSoukou::GetListDataKirokuboIchiran2(int nSubItem)   ");
  }
}
