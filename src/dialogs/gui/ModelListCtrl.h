#pragma once
// A virtual report list whose cells come from a dialog model: the list keeps no data of its own.
#include <wx/listctrl.h>

#include <functional>
#include <string>
#include <vector>

class ModelListCtrl : public wxListCtrl {
 public:
  using CellText = std::function<std::string(long row, long column)>;
  ModelListCtrl(wxWindow* parent, wxWindowID id, CellText cellText);

  /// Columns (left-aligned) and row count anew; nothing selected.
  void Reset(const std::vector<std::pair<std::string, int>>& columns, std::size_t rows);
  /// The selected rows in list order.
  std::vector<std::size_t> SelectedRows() const;
  /// Selects exactly these rows (a copy: the deselection events may change the caller's vector).
  void SelectRows(std::vector<std::size_t> rows);

 protected:
  wxString OnGetItemText(long item, long column) const override;

 private:
  CellText m_cellText;
};
