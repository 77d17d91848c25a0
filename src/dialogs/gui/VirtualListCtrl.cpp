/*
 * Shows rows without holding them: when wx needs a cell's text or a row's icon, the two overrides
 * at the end pass the question to the functions given at construction. Fill sets the columns and
 * the row count those questions range over. TopRow and ScrollX read the scroll position in the
 * terms ScrollTo takes.
 */
#include "dialogs/gui/VirtualListCtrl.h"

#include "dialogs/gui/ListColumnWidth.h"

VirtualListCtrl::VirtualListCtrl(wxWindow* parent, wxWindowID id, TextOf text, ImageOf image)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SUNKEN),
      m_text(std::move(text)),
      m_image(std::move(image)) {}

void VirtualListCtrl::Fill(const std::vector<ListHeaderColumn>& header, int nRows, wxListColumnFormat align) {
  // With no rows while the columns change, no text is asked for a half-built header.
  SetItemCount(0);
  // An equal number of columns is altered in place. Going from 3 to 5 deletes all 3, so every pass
  // below finds col equal to GetColumnCount() and inserts.
  if (GetColumnCount() != static_cast<int>(header.size())) DeleteAllColumns();
  for (std::size_t n = 0; n < header.size(); ++n) {
    const wxString title = wxString::FromUTF8(header[n].strTitle);
    const int col = static_cast<int>(n);
    const int nWidth = ListColumnPixels(*this, col, header[n].strTitle, header[n].nWidth);
    if (col < GetColumnCount()) {
      wxListItem item;
      item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
      item.SetText(title);
      item.SetWidth(nWidth);
      item.SetAlign(align);
      SetColumn(col, item);
    } else {
      InsertColumn(col, title, align, nWidth);
    }
  }
  SetItemCount(nRows);
  Refresh();
}

long VirtualListCtrl::SelectedRow() const { return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

void VirtualListCtrl::SelectOnly(long nRow) {
  // Each search starts after r, so clearing r does not disturb the walk.
  for (long r = SelectedRow(); r >= 0; r = GetNextItem(r, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    SetItemState(r, 0, wxLIST_STATE_SELECTED);
  // A row out of range, such as -1, just leaves nothing selected.
  if (nRow >= 0 && nRow < GetItemCount())
    SetItemState(nRow, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

long VirtualListCtrl::RowAtScreen(const wxPoint& screen, int& flags) const {
  // The hit test counts in the rows' own window, below the header: the tallest child.
  const wxWindow* rows = this;
  for (const wxWindow* child : GetChildren())
    if (rows == this || child->GetSize().y > rows->GetSize().y) rows = child;
  flags = 0;
  return HitTest(rows->ScreenToClient(screen), flags);
}

int VirtualListCtrl::TopRow() const { return GetItemCount() > 0 ? static_cast<int>(GetTopItem()) : 0; }

int VirtualListCtrl::ScrollX() const {
  int x = 0, y = 0, unitX = 0, unitY = 0;
  GetViewStart(&x, &y);
  GetScrollPixelsPerUnit(&unitX, &unitY);
  return x * unitX;
}

int VirtualListCtrl::RowHeight() const {
  wxRect rect;
  // Row 0 stands for all rows; without rows there is nothing to measure.
  if (GetItemCount() > 0 && GetItemRect(0, rect)) return rect.height;
  return 0;
}

void VirtualListCtrl::ScrollTo(int nRow, int nX) {
  const int h = RowHeight();  // also lays the rows out, so that the scroll range is up to date
  // ScrollList takes a distance in pixels: from top row 5 to row 20 at height 18 is 270, and a
  // negative one scrolls up.
  if (h > 0) ScrollList(0, (nRow - TopRow()) * h);
  int unitX = 0, unitY = 0;
  GetScrollPixelsPerUnit(&unitX, &unitY);
  // Whole units only: nX 100 at 15 pixels a unit gives 6, that is 90 pixels. The -1 leaves the
  // vertical position alone.
  if (unitX > 0) Scroll(nX / unitX, -1);  // the list scrolls only vertically by ScrollList
}

wxString VirtualListCtrl::OnGetItemText(long item, long column) const {
  return wxString::FromUTF8(m_text(item, column));
}

int VirtualListCtrl::OnGetItemImage(long item) const { return m_image(item); }
