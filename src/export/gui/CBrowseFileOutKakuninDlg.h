#pragma once
// The confirmation before a browse export (186): the summary lines, the two open switches and "設定".
#include <wx/dialog.h>

class CBrowseFileOutKakuninDlgModel;

class CBrowseFileOutKakuninDlg : public wxDialog {
 public:
  CBrowseFileOutKakuninDlg(wxWindow* parent, CBrowseFileOutKakuninDlgModel& model);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  void ShowSummaryText();
  void OnButtonSettei(wxCommandEvent&);

  CBrowseFileOutKakuninDlgModel& m_model;
};
