#pragma once
// The money-category settings dialog (192), in settings or pick mode.
#include <wx/dialog.h>

#include <string>

#include "dialogs/CToolOptionMoneyDlgModel.h"

class wxListBox;

class CToolOptionMoneyDlg : public wxDialog {
 public:
  CToolOptionMoneyDlg(wxWindow* parent, CToolOptionMoneyDlgModel& model);
  wxListBox* List() const { return m_ctrListBoxMoneySyomoku; }
  wxListBox* TabList() const { return m_ctrListBoxMoneySyomokuTab; }

 private:
  /// Both lists from the model, with its selections.
  void SetListData();
  void EnableButtons();
  void OnLbnSelchangeListMoneySyumoku(wxCommandEvent& event);
  /// The list boxes' selections into the model, the operation, then the lists and buttons again.
  void Run(void (CToolOptionMoneyDlgModel::*operation)());
  void RunWithNameEditor(
      void (CToolOptionMoneyDlgModel::*operation)(const CToolOptionMoneyDlgModel::NameEditor&));
  bool EditName(std::string& name);
  void OnOK(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);

  CToolOptionMoneyDlgModel& m_model;
  wxListBox* m_ctrListBoxMoneySyomoku = nullptr;
  wxListBox* m_ctrListBoxMoneySyomokuTab = nullptr;
};
