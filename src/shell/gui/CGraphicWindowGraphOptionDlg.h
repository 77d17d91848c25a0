#pragma once
// The graph options dialog (209) over its model: font size, the marker and foot-line flags, and the
// reset of every graph type's settings.
#include <wx/dialog.h>

#include "shell/GraphOptions.h"

class CGraphicWindowGraphOptionDlg : public wxDialog {
 public:
  CGraphicWindowGraphOptionDlg(wxWindow* parent, const GraphOptionValues& values);

  /// The values the dialog ended with.
  const GraphOptionValues& Values() const { return m_values; }
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  /// Shows or hides the marker checks by the two axis flags.
  void ShowHideCtr();

 private:
  void OnButtonResetAll(wxCommandEvent&);
  /// At least as wide as the whole title in the window's frame.
  void WidenForTitle();

  GraphOptionValues m_values;
};
