#pragma once
// The owner-data dialog (157): the model's fields, with the form tests of the number and mail fields
// when they are left.
#include <wx/dialog.h>

class CToolCarData3DlgModel;

class CToolCarData3Dlg : public wxDialog {
 public:
  CToolCarData3Dlg(wxWindow* parent, CToolCarData3DlgModel& model);
};
