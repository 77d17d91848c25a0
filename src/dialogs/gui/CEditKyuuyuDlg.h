#pragma once
// The refuelling dialog (175): one refuelling entry with its fuel and additive money, the full-tank
// section, the station and the additive.
#include "dialogs/gui/EditorDialog.h"

class CEditKyuuyuDlgModel;
class wxCommandEvent;
class wxDateEvent;

class CEditKyuuyuDlg : public EditorDialog {
 public:
  CEditKyuuyuDlg(wxWindow* parent, CEditKyuuyuDlgModel& model);
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;

 private:
  void SetZeiModeCtr();
  void SetCtrlShowHide();
  void OnDateChanged(wxDateEvent& event);
  void OnStationSelect(wxCommandEvent& event);
  void OnAdditiveSelect(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);

  CEditKyuuyuDlgModel& m_model;
};
