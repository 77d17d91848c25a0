/*
 * Brings the window counts read from a book's header into usable ranges, changing the values in
 * place. Fields with a known upper limit are clamped at both ends; the others are only kept from
 * being negative.
 */
#include "document/HeaderCounts.h"

#include <algorithm>

#include "document/CTavimorDoc.h"
#include "document/CToolSyuukeiMoneyDlgModel.h"
#include "document/CToolSyuukeiNenpiDlgModel.h"
#include "document/CToolSyuukeiSoukouDlgModel.h"
#include "document/DocStoredValues.h"
#include "export/CToolBrowseOptionDlgModel.h"

namespace {

// Compares as int, so that fields of other integer types can share the int limits, then converts
// back to the field's own type.
template <typename T>
void Clamp(T& value, int low, int high) {
  value = static_cast<T>(std::clamp(static_cast<int>(value), low, high));
}

void AtLeast(int& value, int low) { value = std::max(value, low); }

}  // namespace

void TakeHeaderCountsInRange(DocStoredValues& v) {
  Clamp(v.m_wTabCurFocus, 0, CTavimorDoc::kListTabCount - 1);
  Clamp(v.m_nGraphTypeCurrent, 0, CTavimorDoc::kGraphTypeCount - 1);
  // A stored 0 becomes 1 and a stored 25 becomes 10.
  Clamp(v.m_nAlarmListMaxRow, kAlarmListRowsMin, kAlarmListRowsMax);
  Clamp(v.m_nSyuukeiNenpiDlgTab, 0, CToolSyuukeiNenpiDlgModel::kTabCount - 1);
  Clamp(v.m_nSyuukeiSoukouDlgTab, 0, CToolSyuukeiSoukouDlgModel::kTabCount - 1);
  Clamp(v.m_nSyuukeiMoneyDlgTab2, 0, CToolSyuukeiMoneyDlgModel::kSyuukeiTabCount - 1);
  // The money kinds' tabs are counted from the data folder when their window opens, which takes one
  // past the last as the first.
  AtLeast(v.m_nSyuukeiMoneyDlgTab1, 0);
  AtLeast(v.m_nMoneyLogViewTab, 0);
  for (int* limit : {&v.m_iBrowseDefMaxLogCountTable, &v.m_iBrowseDefMaxLogCountSoukouGraph,
                     &v.m_iBrowseDefMaxLogCountNenpiGraph})
    Clamp(*limit, CToolBrowseOptionDlgModel::kDocLimitMin, CToolBrowseOptionDlgModel::kDocLimitMax);
  // Only negative positions change: -3 becomes 0, while 500 stays, however short the list is.
  for (std::size_t k = 0; k < DocStoredValues::kTabSlots; ++k) {
    AtLeast(v.m_nTopItemAlarmList[k], 0);
    AtLeast(v.m_nTopItemLogList[k], 0);
    AtLeast(v.m_nScrollPosXAlarmList[k], 0);
    AtLeast(v.m_nScrollPosXLogList[k], 0);
  }
}
