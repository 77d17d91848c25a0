/*
 * Scales a classic column width by the widths of ten digits and one full-width character in the
 * list's font.
 */
#include "dialogs/gui/ListColumnWidth.h"

#include <wx/window.h>

#include "shell/ListColumns.h"

int ListColumnPixels(const wxWindow& list, int nClassicWidth) {
  const int nDigits = list.GetTextExtent(wxS("0123456789")).x;
  const int nFullWidth = list.GetTextExtent(wxString::FromUTF8("日")).x;
  return ScaledListColumnWidth(nClassicWidth, nDigits, nFullWidth);
}
