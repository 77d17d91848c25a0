#pragma once
// The order dialog (165): the order date and the shop, picked from the favourite shops.
#include <wx/dialog.h>

class CToolPartsOderDlgModel;

class CToolPartsOderDlg : public wxDialog {
 public:
  CToolPartsOderDlg(wxWindow* parent, CToolPartsOderDlgModel& model);

 private:
  void OnBnClickedButtonShopSelect(wxCommandEvent&);

  CToolPartsOderDlgModel& m_model;
};
