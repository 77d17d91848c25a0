#pragma once
// The totals-period settings dialog (191): one set of five rows shown on the tab of its totals.
#include <wx/dialog.h>

class CToolOptionSyuukeiDlgModel;
class wxBookCtrlEvent;

class CToolOptionSyuukeiDlg : public wxDialog {
 public:
  CToolOptionSyuukeiDlg(wxWindow* parent, CToolOptionSyuukeiDlgModel& model);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  void OnTcnSelchangeTab(wxBookCtrlEvent& event);
  /// The rows move onto the page of the tab on the screen.
  void PutRowsOnPage(int nTab);
  void OnOK(wxCommandEvent& event);

  CToolOptionSyuukeiDlgModel& m_model;
};
