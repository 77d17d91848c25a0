#pragma once
// The favourite additive editor (142): moves the model's members to and from its controls and tests
// the address when it is left.
#include <wx/dialog.h>

class COkiniiriTenkazaiShinkiDlgModel;

class COkiniiriTenkazaiShinkiDlg : public wxDialog {
 public:
  COkiniiriTenkazaiShinkiDlg(wxWindow* parent, COkiniiriTenkazaiShinkiDlgModel& model);
};
