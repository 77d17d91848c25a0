#pragma once
// The extracted-data list (203): one tab for all groups and one per group, a virtual list of the
// extracted sections at three levels of detail, and the button that writes the home page.
#include <wx/dialog.h>

#include <vector>

#include "myweb/CMyWebBaseListDlgModel.h"

class wxBookCtrlEvent;
class MyWebRowList;

class CMyWebBaseListDlg : public wxDialog {
 public:
  /// The model is filled by the caller (folders, car name, unit, options, rectangle).
  CMyWebBaseListDlg(wxWindow* parent, CMyWebBaseListDlgModel& model);

  /// The list control (for tests: its row count and cells).
  MyWebRowList& List() { return *m_list; }

 private:
  /// Columns of the level and the rows of the tab anew; cells are made when the list asks for them.
  void SetListData();
  void OnTcnSelchangeTab(wxBookCtrlEvent& event);
  void OnBnClickedRadioHyoujiLevel(wxCommandEvent&);
  void OnOK(wxCommandEvent&);
  void OnCancel(wxCommandEvent&);
  void StoreRect();

  CMyWebBaseListDlgModel& m_model;
  std::vector<CMyWebBaseListDlgModel::Row> m_rows;
  MyWebRowList* m_list = nullptr;
};
