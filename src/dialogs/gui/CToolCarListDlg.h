#pragma once
// The car list dialog (161): three tabs over one virtual list of the model's rows.
#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>

class CToolCarListDlgModel;
class ModelListCtrl;

class CToolCarListDlg : public wxDialog {
 public:
  CToolCarListDlg(wxWindow* parent, CToolCarListDlgModel& model);

  ModelListCtrl* List() const { return m_list; }

 private:
  void SetListData();
  void SetButtonStatus();
  void OnTcnSelchangeTab(wxBookCtrlEvent& event);
  void OnLvnColumnclickList(wxListEvent& event);
  void OnBnClickedButtonSakujo(wxCommandEvent&);
  void OnOK(wxCommandEvent&);

  CToolCarListDlgModel& m_model;
  ModelListCtrl* m_list = nullptr;
};
