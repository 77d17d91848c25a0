#pragma once
// The home-page settings dialog (197), in its settings mode or as the page chooser of the section dialog.
#include <wx/dialog.h>

class CToolMyWebOptionDlgModel;

class CToolMyWebOptionDlg : public wxDialog {
 public:
  /// The model's mode and car name are set; its car-name editor, when wanted, too. The dialog runs the
  /// group and page editors itself.
  CToolMyWebOptionDlg(wxWindow* parent, CToolMyWebOptionDlgModel& model);

 private:
  /// The lists again from the model, their selections, and the enabling.
  void SetListBoxData();
  void SetControls();
  /// Reads the edits, runs the action, then shows the model again.
  void Act(void (CToolMyWebOptionDlgModel::*action)());
  void FocusTopPage(int nFocus);
  void OnSelect(wxCommandEvent&);
  void OnBack(wxCommandEvent&);

  CToolMyWebOptionDlgModel& m_model;
};
