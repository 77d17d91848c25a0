#pragma once
// The fuel-economy totals window (189): modeless, owned by the list window, six period tabs over a
// sortable virtual list of the totals read from the file. Closing it only tells the list window, which
// destroys it.
#include <wx/dialog.h>
#include <wx/weakref.h>

#include <string>

class CToolSyuukeiNenpiDlgModel;
class VirtualListCtrl;
class wxBookCtrlEvent;
class wxListEvent;

class CToolSyuukeiNenpiDlg : public wxDialog {
 public:
  /// Made and filled from the model (OnInitDialog with the totals of strTitle); pListWindow gets the
  /// close message.
  CToolSyuukeiNenpiDlg(wxWindow* parent, wxEvtHandler* pListWindow, CToolSyuukeiNenpiDlgModel& model,
                       const std::string& strTitle);

  /// The totals of the method read afresh.
  void ResetSyuukeiHouhou(int bNenpiSyuukeiSyousai);
  VirtualListCtrl* List() const { return m_list; }
  CToolSyuukeiNenpiDlgModel& Model() { return m_model; }

 private:
  void SetListData();
  void OnTcnSelchangeTab(wxBookCtrlEvent& event);
  void OnLvnColumnclickList(wxListEvent& event);
  void OnOK(wxCommandEvent&);
  void OnCancel();

  wxWeakRef<wxEvtHandler> m_pParentWnd;  // a message after the list window went is dropped
  CToolSyuukeiNenpiDlgModel& m_model;
  std::string m_strTitle;
  VirtualListCtrl* m_list = nullptr;
};
