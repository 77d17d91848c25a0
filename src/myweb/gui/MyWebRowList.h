#pragma once
// The virtual list of the extracted-data dialog: cell texts and the row icon come from the dialog's
// model only when the list draws them.
#include <functional>

#include "dialogs/gui/ModelListCtrl.h"

class MyWebRowList : public ModelListCtrl {
 public:
  using RowIcon = std::function<int(long row)>;
  MyWebRowList(wxWindow* parent, wxWindowID id, CellText cellText, RowIcon rowIcon)
      : ModelListCtrl(parent, id, std::move(cellText)), m_rowIcon(std::move(rowIcon)) {}

 protected:
  int OnGetItemImage(long item) const override { return m_rowIcon(item); }
  int OnGetItemColumnImage(long item, long column) const override {
    return column == 0 ? m_rowIcon(item) : -1;
  }

 private:
  RowIcon m_rowIcon;
};
