/*
 * Shows rows it does not store: the control knows only a row count and fetches each cell's text
 * through a callback when it needs it. Whatever the callback reads must therefore outlive the
 * control.
 */
#include "dialogs/gui/ModelListCtrl.h"

#include "widgets/gui/ListColumnWidth.h"

ModelListCtrl::ModelListCtrl(wxWindow* parent, wxWindowID id, CellText cellText)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SUNKEN),
      m_cellText(std::move(cellText)) {}

void ModelListCtrl::Reset(const std::vector<std::pair<std::string, int>>& columns, std::size_t rows) {
  // With no rows left, no cell can be asked for while the columns are being replaced.
  SetItemCount(0);
  DeleteAllColumns();
  for (std::size_t c = 0; c < columns.size(); ++c)
    InsertColumn(static_cast<long>(c), wxString::FromUTF8(columns[c].first), wxLIST_FORMAT_LEFT,
                 ListColumnPixels(*this, static_cast<int>(c), columns[c].first, columns[c].second));
  SetItemCount(static_cast<long>(rows));
  SelectRows({});
  Refresh();
}

std::vector<std::size_t> ModelListCtrl::SelectedRows() const {
  std::vector<std::size_t> rows;
  // The search starts before the first row at -1, and each further step looks after the row just
  // found.
  for (long item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
       item = GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    rows.push_back(static_cast<std::size_t>(item));
  return rows;
}

void ModelListCtrl::SelectRows(std::vector<std::size_t> rows) {
  // Everything is deselected first: with rows 2 and 5 selected, a call with {5} clears both and
  // then selects 5 again.
  for (long item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
       item = GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    SetItemState(item, 0, wxLIST_STATE_SELECTED);
  for (std::size_t row : rows)
    SetItemState(static_cast<long>(row), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

wxString ModelListCtrl::OnGetItemText(long item, long column) const {
  return wxString::FromUTF8(m_cellText(item, column));
}
