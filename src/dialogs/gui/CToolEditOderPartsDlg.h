#pragma once
// The favourite-part dialog (162): a part's car, names, numbers, category, quantity and remarks.
#include <wx/dialog.h>

class CToolEditOderPartsDlgModel;

class CToolEditOderPartsDlg : public wxDialog {
 public:
  CToolEditOderPartsDlg(wxWindow* parent, CToolEditOderPartsDlgModel& model);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  void OnBnClickedButtonCarSelect(wxCommandEvent&);

  CToolEditOderPartsDlgModel& m_model;
};
