/*
 * Makes each cell's text by arithmetic on the row number alone, so no row data is stored and a row
 * reads the same each time it is drawn.
 */
#include "FloorList.h"

#include <cstdio>
#include <string>

#include "shell/ListColumns.h"

namespace {

wxString Number(long n) { return wxString::FromUTF8(std::to_string(n)); }

}  // namespace

FloorList::FloorList(wxWindow* parent, long rows)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_VIRTUAL) {
  for (const ListColumnDef& column : LogListColumns(0))
    AppendColumn(wxString::FromUTF8(column.strTitle), wxLIST_FORMAT_LEFT, column.nWidth);
  // A virtual list holds no items, so this count alone sets the scroll range and the rows
  // OnGetItemText is asked for.
  SetItemCount(rows);
}

// Texts of the kinds and lengths the list window shows: a date, a distance, a title, a kind, a shop, an
// amount and two counts.
wxString FloorList::OnGetItemText(long item, long column) const {
  static const char* const kTitles[] = {"給油", "オイル交換", "洗車", "定期点検"};
  static const char* const kKinds[] = {"レギュラー 満タン", "エンジンオイル", "手洗い", "12ヶ月点検"};
  static const char* const kShops[] = {"駅前店", "バイパス店", "セルフ南", "本店"};
  switch (column) {
    case 0: {
      char date[32];
      // The day stays within 1 to 28, so it exists in every month: row 400 gives 2001/02/09. The
      // weekday is fixed text.
      std::snprintf(date, sizeof date, "%04ld/%02ld/%02ld(月)", 2000 + item / 365 % 30, 1 + item / 30 % 12,
                    1 + item % 28);
      return wxString::FromUTF8(date);
    }
    case 1: return Number(1000 + item * 37);
    case 2: return wxString::FromUTF8(kTitles[item % 4]);
    case 3: return wxString::FromUTF8(kKinds[item % 4]);
    case 4: return wxString::FromUTF8(kShops[item % 4]);
    case 5: return Number(1200 + item % 97 * 53);
    case 6: return Number(1 + item % 50);
    // Serves columns past the seventh, as LogListColumns decides how many there are.
    default: return Number(1 + item);
  }
}
