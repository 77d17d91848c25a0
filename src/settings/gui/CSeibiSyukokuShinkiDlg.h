#pragma once
// The spot name and unit editor (178): two texts between the controls and the model.
#include <wx/dialog.h>

struct CSeibiSyukokuShinkiDlgModel;

class CSeibiSyukokuShinkiDlg : public wxDialog {
 public:
  CSeibiSyukokuShinkiDlg(wxWindow* parent, CSeibiSyukokuShinkiDlgModel& model);
};
