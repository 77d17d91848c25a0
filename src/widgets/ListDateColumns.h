#pragma once
// The widths of the lists' columns at the font they show, the date columns among them. Their cells give the
// weekday in Latin letters ("(Wed)"), wider than the one full-width character the classic widths were chosen
// for, and the log and alarm lists put the row's icon before the first column's text: such a column is
// measured, not only scaled.
#include <functional>
#include <string>
#include <string_view>

/// The width of a UTF-8 text in pixels of the font a list shows.
using ListTextWidth = std::function<int(std::string_view)>;

/// The widest cell a column of this title shows when its cells are dates with their weekday (every
/// weekday tried at this font), or "" for a column of other cells.
std::string WidestDateCell(std::string_view strTitle, const ListTextWidth& measure);

/// The classic widths were chosen for a font whose ten half-width digits take 60 pixels and whose
/// full-width characters are 12 pixels wide. A column gets its classic width scaled by the larger of the
/// two ratios of the font the list shows, never less than the classic width: a cell of either kind of
/// character (a date mixes both) fits as it did, and the columns keep their proportions.
int ScaledListColumnWidth(int nClassicWidth, int nTenDigitsPixels, int nFullWidthCharPixels);

/// A column's width in pixels: the classic width scaled to the font (ScaledListColumnWidth), and for a
/// date column at least its widest date plus nCellPadding (the list's own margins of a cell, and in the
/// first column of a list with row icons the icon and its gap).
int ListColumnWidthFor(int nClassicWidth, std::string_view strTitle, const ListTextWidth& measure,
                       int nCellPadding);

/// The room a list's header gives a title besides its text: the header button's frame and margins.
inline constexpr int kListHeaderTitlePadding = 16;

/// A column's width made wide enough for its whole title in the header (never cut mid-word without an
/// ellipsis): at least the title's width and nHeaderPadding. A column of no width stays hidden.
int ListColumnWidthWithTitle(int nWidth, std::string_view strTitle, const ListTextWidth& measure,
                             int nHeaderPadding);
