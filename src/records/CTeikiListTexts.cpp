// The oil and maintenance entries' cells in their tabs, the all-entries tab and the two alarm places.
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiSolid.h"
#include "records/LogListTextsCommon.h"
#include "records/LogValueTexts.h"

// Covers columns 0 to 16, and the date column shows no time of day. As in the other cell switches,
// nothing is returned after FatalError, so that call must not come back.
std::string CTeikiOil::GetListData(int nSubItem) {
  switch (nSubItem) {
    case 0: return logtexts::DateText(m_dtEventDate);
    case 1: return m_strOdometer;
    case 2: return m_strEventTitle;
    case 3: return m_strAlarmItemName;
    case 4: return GetStrSagyouSyubetu();
    case 5: return m_strBrand;
    case 6: return m_strHinmei;
    // The export rows take this text from the same helper, so list and exports word it alike.
    case 7: return logtexts::OilNendoText(*this);
    case 8: return m_strOilGradeAPI;
    case 9: return m_strOilGradeGF;
    case 10: return m_strOilGradeJASO;
    // Shows the derived text, not the float. Code that changes m_fOilShiyouryou must refresh
    // m_strOilShiyouryou as well, or the cell keeps the old amount.
    case 11: return m_strOilShiyouryou;
    case 12: return m_strShopName;
    case 13: return m_strOilBikou1;
    case 14: return GetStrFromLong(m_nGoukeiKingaku);
    case 15: return GetStrFromLong(m_nCount);
    case 16: return GetStrFromLong(m_nCountALL);
    default: platform::FatalError("Bad nSubItem code:nSubItem CTeikiOil::GetListData(int nSubItem)");
  }
}

// Column numbers are not interchangeable with the oil tab. The category word takes column 3 here,
// which moves the item name from 3 to 4 and the brand from 5 to 6.
std::string CTeikiSolid::GetListData(int nSubItem) {
  switch (nSubItem) {
    case 0: return logtexts::DateText(m_dtEventDate);
    case 1: return m_strOdometer;
    case 2: return m_strEventTitle;
    // The lookup checks its range: 20 gives the car-wash word, and a code outside the table gives
    // an error word instead of an out-of-bounds read.
    case 3: return GetStrTeikiSyumokuOf(m_iTeikiSyubetu);
    case 4: return m_strAlarmItemName;
    case 5: return GetStrSagyouSyubetu();
    case 6: return m_strBrand;
    case 7: return m_strHinmei;
    case 8: return m_strShiyouryou;
    case 9: return m_strSuuryouTanni;
    case 10: return m_strShopName;
    case 11:
      // The remark the maintenance wizard edits is the work record.
      return m_strSagyouKiroku;
    case 12: return GetStrFromLong(m_nGoukeiKingaku);
    case 13: return GetStrFromLong(m_nCount);
    case 14: return GetStrFromLong(m_nCountALL);
    default: platform::FatalError("Bad nSubItem code:nSubItem CTeikiSolid::GetListData(int nSubItem)");
  }
}

// Column 1 returns the stored odometer text, where the driving entry formats its number. Column 3
// is the full summary, including the work word.
std::string CTeikiOil::GetListDataKirokuboIchiran2(int nSubItem) {
  switch (nSubItem) {
    case 1: return m_strOdometer;
    case 3: return GetStrGaiyou();
    default: return logtexts::Ichiran2Cell(*this, nSubItem, logtexts::kBadTeikiIchiran2Column);
  }
}

std::string CTeikiSolid::GetListDataKirokuboIchiran2(int nSubItem) {
  switch (nSubItem) {
    case 1: return m_strOdometer;
    case 3: return GetStrGaiyou();
    default: return logtexts::Ichiran2Cell(*this, nSubItem, logtexts::kBadTeikiIchiran2Column);
  }
}

// The work word is fixed for the class and does not follow m_nKoukanHojuu, so a top-up entry
// passes the replacement word too.
std::string CTeikiOil::GetListDataAlarm(int nSubItem) {
  return logtexts::AlarmListCell(*this, nSubItem, "交換",
                                 "Bad nSubItem code:CTeikiOil::GetListDataAlarm(int nSubItem)");
}

std::string CTeikiSolid::GetListDataAlarm(int nSubItem) {
  return logtexts::AlarmListCell(*this, nSubItem, "点検",
                                 "Bad nSubItem code:CTeikiSolid::GetListDataAlarm(int nSubItem)");
}

// AlarmTabCell is given no work word; the oil and maintenance versions differ only in the error
// text.
std::string CTeikiOil::GetListDataAlarmLogList(int nSubItem) {
  return logtexts::AlarmTabCell(*this, nSubItem,
                                "Bad nSubItem code:CTeikiOil::GetListDataAlarmLogList(int nSubItem)");
}

std::string CTeikiSolid::GetListDataAlarmLogList(int nSubItem) {
  return logtexts::AlarmTabCell(*this, nSubItem,
                                "Bad nSubItem code:CTeikiSolid::GetListDataAlarmLogList(int nSubItem)");
}
