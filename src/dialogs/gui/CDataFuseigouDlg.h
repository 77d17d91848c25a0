#pragma once
// The data-conflict dialog (145): the event that contradicts the input, OK only.
#include <wx/dialog.h>

class CDataFuseigouDlgModel;

class CDataFuseigouDlg : public wxDialog {
 public:
  CDataFuseigouDlg(wxWindow* parent, const CDataFuseigouDlgModel& model);
};
