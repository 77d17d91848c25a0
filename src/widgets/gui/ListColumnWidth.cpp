#include "widgets/gui/ListColumnWidth.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>

#include "widgets/ListDateColumns.h"

namespace {

// The report list's margins of a cell: its text is cut with "..." unless it fits the column less 8
// pixels, less the icon and 5 pixels more where the row has one (the first column only).
constexpr int kCellMargins = 8;
constexpr int kIconGap = 5;

}  // namespace

int ListColumnPixels(const wxListCtrl& list, int nColumn, const std::string& strTitle, int nClassicWidth) {
  int nPadding = kCellMargins;
  if (const wxImageList* icons = list.GetImageList(wxIMAGE_LIST_SMALL); nColumn == 0 && icons != nullptr) {
    int w = 0, h = 0;
    if (icons->GetImageCount() > 0 && icons->GetSize(0, w, h)) nPadding += w + kIconGap;
  }
  const ListTextWidth measure = [&list](std::string_view text) {
    return list.GetTextExtent(wxString::FromUTF8(text.data(), text.size())).x;
  };
  return ListColumnWidthWithTitle(ListColumnWidthFor(nClassicWidth, strTitle, measure, nPadding), strTitle,
                                  measure, kListHeaderTitlePadding);
}
