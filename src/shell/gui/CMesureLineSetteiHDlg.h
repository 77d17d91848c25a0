#pragma once
// The axis dialog (211): minimum and maximum of one axis, refused while the tick labels could not show
// a tenth of the range.
#include <wx/dialog.h>

#include "graph/CGraphMesureLineREF.h"

class CMesureLineSetteiHDlg : public wxDialog {
 public:
  CMesureLineSetteiHDlg(wxWindow* parent, const MesureLineDialogData& data);

  const MesureLineDialogData& Data() const { return m_data; }
  bool TransferDataToWindow() override;

 private:
  void OnOK(wxCommandEvent&);

  MesureLineDialogData m_data;
};

/// Runs the axis dialog on the data; true after OK.
bool RunMesureLineDialog(wxWindow* parent, MesureLineDialogData& data);
