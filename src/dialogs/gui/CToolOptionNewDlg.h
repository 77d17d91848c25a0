/*
 * Declares a dialog that moves option values between its controls and the caller's model through
 * two transfer overrides.
 */
#pragma once
// The basic options dialog (188).
#include <wx/dialog.h>

class CToolOptionNewDlgModel;

class CToolOptionNewDlg : public wxDialog {
 public:
  CToolOptionNewDlg(wxWindow* parent, CToolOptionNewDlgModel& model);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  CToolOptionNewDlgModel& m_model;
};
