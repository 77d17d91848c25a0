#pragma once
// The car-name editor (184), in browse mode or home-page mode.
#include <wx/dialog.h>

class CToolEditCarNameForBrawseFolderDlgModel;

class CToolEditCarNameForBrawseFolderDlg : public wxDialog {
 public:
  CToolEditCarNameForBrawseFolderDlg(wxWindow* parent, CToolEditCarNameForBrawseFolderDlgModel& model);

 private:
  void OnOK(wxCommandEvent& event);

  CToolEditCarNameForBrawseFolderDlgModel& m_model;
};
