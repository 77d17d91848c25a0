#pragma once
// The receiving dialog (163): purchase date, category, tax mode, prices and remarks of an ordered part,
// recalculated as the fields are left.
#include <wx/dialog.h>

class CToolEditStockPartsDlgModel;

class CToolEditStockPartsDlg : public wxDialog {
 public:
  CToolEditStockPartsDlg(wxWindow* parent, CToolEditStockPartsDlgModel& model);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  /// Which edits the tax mode opens, and whether the tax fields show.
  void SetInputMode();
  /// Reads the fields, sets the input mode, recalculates and shows the amounts.
  void ReadAndRecalc();
  void OnCbnSelchangeComboSyumoku(wxCommandEvent&);
  void OnOK(wxCommandEvent&);

  CToolEditStockPartsDlgModel& m_model;
};
