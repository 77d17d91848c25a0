// The list-window cells shared by every entry class, and the record-book list.
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CKirokubo.h"
#include "records/LogListTextsCommon.h"

namespace logtexts {

std::string DateText(const COleDateTime& date) { return date.Format("%Y 年 %m月 %d日(%a)"); }

std::string DateTimeText(const COleDateTime& date) { return date.Format("%Y 年 %m月 %d日(%a) %H時%M分"); }

// Columns 1 and 3 have no case here and end in FatalError with the caller's own message, so a
// caller has to answer them before passing the column on.
std::string Ichiran2Cell(const CKirokubo& entry, int nSubItem, std::string_view badColumn) {
  switch (nSubItem) {
    case 0: return DateText(entry.m_dtEventDate);
    case 2: return entry.m_strEventTitle;
    case 4: return entry.m_strShopName;
    case 5: return GetStrFromLong(entry.m_nGoukeiKingaku);
    case 6: return GetStrFromLong(entry.m_nCount);
    case 7: return GetStrFromLong(entry.m_nCountALL);
    default: platform::FatalError(badColumn);
  }
}

}  // namespace logtexts

// The numbering differs from Ichiran2Cell: the shop is 3 here but 4 there, and the total 4 instead
// of 5. The odometer cell uses the stored text, not the number.
std::string CKirokubo::GetListDataKirokuboIchiran(int nSubItem) {
  switch (nSubItem) {
    case 0: return logtexts::DateText(m_dtEventDate);
    case 1: return m_strOdometer;
    case 2: return m_strEventTitle;
    case 3: return m_strShopName;
    case 4: return GetStrFromLong(m_nGoukeiKingaku);
    default: platform::FatalError("Bad nSubItem code:CKirokubo::GetListDataKirokuboIchiran(int nSubItem) ");
  }
}
