#pragma once
// The maintenance-spot dialog (177): the list of one category's spots over its model, the new, edit and
// delete buttons and the choice.
#include <wx/dialog.h>

class CSeibiSyumokuAlarmDlgModel;
class ModelListCtrl;
class wxListEvent;

class CSeibiSyumokuAlarmDlg : public wxDialog {
 public:
  CSeibiSyumokuAlarmDlg(wxWindow* parent, CSeibiSyumokuAlarmDlgModel& model);

  ModelListCtrl* List() const { return m_list; }

 private:
  void SetListData();
  void EnableButtons();
  void FocusFirstRow();
  void OnBnClickedButtonShinki(wxCommandEvent&);
  void OnBnClickedButtonHensyuu(wxCommandEvent&);
  void OnBnClickedButtonSakujo(wxCommandEvent&);
  void OnNMDblclkList(wxListEvent&);
  void OnOK(wxCommandEvent&);
  /// The editor over the values, modal on this dialog; true on OK.
  bool RunEditor(struct CSeibiSyukokuShinkiDlgModel& values);

  CSeibiSyumokuAlarmDlgModel& m_model;
  ModelListCtrl* m_list = nullptr;
};
