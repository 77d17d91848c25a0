#pragma once
// The driving dialog (174): departure and arrival, the section's driving patterns, the actual time
// with the average speed, the memos and the expense list.
#include "dialogs/gui/EditorDialog.h"

class CEditSoukouDlgModel;
class wxCommandEvent;
class wxDateEvent;
class wxListCtrl;

class CEditSoukouDlg : public EditorDialog {
 public:
  CEditSoukouDlg(wxWindow* parent, CEditSoukouDlgModel& model);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  void SetPatternCtrl();
  void SetListMoneyData2Soukou();
  void SetButtonState();
  void OnSyukkoHiduke(wxDateEvent& event);
  void OnNyuukoHiduke(wxDateEvent& event);
  void OnAdd(wxCommandEvent& event);
  void OnEdit(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);

  CEditSoukouDlgModel& m_model;
  wxListCtrl* m_list;
};
