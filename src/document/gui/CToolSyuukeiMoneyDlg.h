#pragma once
// The money totals window (195), modal: the money lines by category tab with the sum of those shown,
// and the grand-total rows by period tab, read from the totals file.
#include <wx/dialog.h>

#include <string>

class CToolSyuukeiMoneyDlgModel;
class VirtualListCtrl;

class CToolSyuukeiMoneyDlg : public wxDialog {
 public:
  CToolSyuukeiMoneyDlg(wxWindow* parent, CToolSyuukeiMoneyDlgModel& model, const std::string& strTitle);

  VirtualListCtrl* MoneyLogList() const { return m_listMoneyLog; }
  VirtualListCtrl* SyuukeiList() const { return m_listSyuukei; }

 private:
  void SetListMoneyLogData();
  void SetListSyuukeiData();

  CToolSyuukeiMoneyDlgModel& m_model;
  VirtualListCtrl* m_listMoneyLog = nullptr;
  VirtualListCtrl* m_listSyuukei = nullptr;
};
