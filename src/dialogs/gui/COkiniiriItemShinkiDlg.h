#pragma once
// The favourite item editor (180): moves the model's four texts to and from its controls.
#include <wx/dialog.h>

struct COkiniiriItemShinkiDlgModel;

class COkiniiriItemShinkiDlg : public wxDialog {
 public:
  COkiniiriItemShinkiDlg(wxWindow* parent, COkiniiriItemShinkiDlgModel& model);
};
