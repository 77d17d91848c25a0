#pragma once
// The money-line dialog (146): one expense line with its category, payee and tax arithmetic.
#include "dialogs/gui/EditorDialog.h"

class CMoneyEditDlgModel;
class wxCommandEvent;

class CMoneyEditDlg : public EditorDialog {
 public:
  CMoneyEditDlg(wxWindow* parent, CMoneyEditDlgModel& model);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  void SetInputMode();
  /// Controls into the model, the input mode and the totals, the model back into the controls.
  bool Recalc();
  void OnZeiMode(wxCommandEvent& event);
  void OnSelchangeSyumoku(wxCommandEvent& event);
  void OnSyumokuDetail(wxCommandEvent& event);
  void OnShopSelect(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);
  void FillSyumokuCombo();

  CMoneyEditDlgModel& m_model;
};
