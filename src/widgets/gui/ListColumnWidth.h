#pragma once
// Column widths of the report lists in pixels of the font they show.
#include <string>

class wxListCtrl;

/// The width of column nColumn of the list, titled strTitle, of classic width nClassicWidth: scaled to
/// the list's font, wide enough for a whole date (weekday and, in the first column, the row icon) and
/// for its whole title in the header.
int ListColumnPixels(const wxListCtrl& list, int nColumn, const std::string& strTitle, int nClassicWidth);
