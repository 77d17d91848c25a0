#pragma once
// The driving totals window (196), modal: the driving totals rows by period tab, read from the file.
#include <wx/dialog.h>

#include <string>

class CToolSyuukeiSoukouDlgModel;
class VirtualListCtrl;

class CToolSyuukeiSoukouDlg : public wxDialog {
 public:
  CToolSyuukeiSoukouDlg(wxWindow* parent, CToolSyuukeiSoukouDlgModel& model, const std::string& strTitle);

  VirtualListCtrl* List() const { return m_list; }

 private:
  void SetListData();

  CToolSyuukeiSoukouDlgModel& m_model;
  VirtualListCtrl* m_list = nullptr;
};
