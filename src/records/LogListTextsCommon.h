#pragma once
// Cells that several entry classes word alike in the list window: dates, the all-entries tab and the
// two alarm places. Used by the entry classes' own list-text files only.
#include <string>
#include <string_view>

#include "platform/DateTime.h"

class CKirokubo;
class CTeiki;

namespace logtexts {

/// The internal error of a periodic entry's list column beyond its table (every periodic class).
inline constexpr const char* kBadTeikiIchiran2Column =
    "Bad nSubItem code:CTeiki::GetListDataKirokuboIchiran2(int nSubItem)  ";

/// A date as the list window shows it: "%Y 年 %m月 %d日(%a)".
std::string DateText(const COleDateTime& date);
/// A date and time: "%Y 年 %m月 %d日(%a) %H時%M分".
std::string DateTimeText(const COleDateTime& date);

/// Columns 0, 2, 4, 5, 6 and 7 of the all-entries tab, which every class words alike; any other
/// column ends the program with badColumn (the classes answer 1 and 3 themselves).
std::string Ichiran2Cell(const CKirokubo& entry, int nSubItem, std::string_view badColumn);

/// The alarm list's 7 cells; verb is the work named in the message ("交換" or "点検").
std::string AlarmListCell(CTeiki& entry, int nSubItem, std::string_view verb, std::string_view badColumn);
/// The alarm tab's 11 cells.
std::string AlarmTabCell(CTeiki& entry, int nSubItem, std::string_view badColumn);

}  // namespace logtexts
