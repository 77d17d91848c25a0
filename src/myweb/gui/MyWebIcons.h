#pragma once
// The icon strips of the home-page lists, drawn in code: the tab icons (a blank, folder tabs in the ten
// group colours, an outlined red tab) and the row icons (a crossed-out icon, then for each colour the
// page numbers 1 to 10 and an unnumbered tab, then the same eleven outlined in red).
#include <wx/imaglist.h>

/// Twelve tab icons: 0 blank, 1 to 10 the group colours, 11 outlined red.
wxImageList* MakeMyWebTabIcons();
/// 122 row icons: 0 crossed out, (g−1)×11 + p for colour g and page p (11 unnumbered), 110 + p outlined red.
wxImageList* MakeMyWebRowIcons();
