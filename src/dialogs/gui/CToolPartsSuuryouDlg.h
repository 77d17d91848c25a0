#pragma once
// The quantity dialog (167): how much of a stock part is used.
#include <wx/dialog.h>

class CToolPartsSuuryouDlgModel;

class CToolPartsSuuryouDlg : public wxDialog {
 public:
  CToolPartsSuuryouDlg(wxWindow* parent, CToolPartsSuuryouDlgModel& model);

  bool TransferDataToWindow() override;

 private:
  void OnOK(wxCommandEvent&);

  CToolPartsSuuryouDlgModel& m_model;
};
