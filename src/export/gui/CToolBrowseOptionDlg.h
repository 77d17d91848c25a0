#pragma once
// The first browse settings dialog (185): the document's limits, the mobile limits and the browse name.
#include <wx/dialog.h>

class CToolBrowseOptionDlgModel;

class CToolBrowseOptionDlg : public wxDialog {
 public:
  CToolBrowseOptionDlg(wxWindow* parent, CToolBrowseOptionDlgModel& model);
  bool TransferDataToWindow() override;

 private:
  void OnButtonCarName(wxCommandEvent&);

  CToolBrowseOptionDlgModel& m_model;
};
