#pragma once
// The money log window (194): modeless and resizable, the money lines of the entry selected in the list
// window by category tab, with the total of the lines shown. It changes no data; closing, moving and
// resizing it only tell the list window.
#include <wx/dialog.h>
#include <wx/weakref.h>

#include "shell/CMoneyLogViewDlgModel.h"
#include "shell/gui/EntryToolWindow.h"

class VirtualListCtrl;

class CMoneyLogViewDlg : public wxDialog {
 public:
  CMoneyLogViewDlg(wxWindow* parent, wxEvtHandler* pParentView, int nTabCurSel);

  /// Shows the model's lines (after the list window has filled them) and header texts.
  void SetListMoneyData2();
  CMoneyLogViewDlgModel& Model() { return m_model; }
  VirtualListCtrl* List() const { return m_list; }

 private:
  void PostMove();

  wxWeakRef<wxEvtHandler> m_pParentView;  // a message after the list window went is dropped
  CMoneyLogViewDlgModel m_model;
  VirtualListCtrl* m_list = nullptr;
};

/// The money log window as one of the list window's entry windows (command ID_VIEW_MONEYLOG).
class MoneyLogWindow : public EntryToolWindow {
 public:
  int SwitchCommand() const override;
  EntryWindowSlot Slot(CTavimorDoc& doc) const override { return MoneyLogViewSlot(doc); }
  wxEventType CloseEventType() const override;
  wxTopLevelWindow* Create(wxWindow* parent, wxEvtHandler* pListWindow, int nState) override;
  void Fill(ListToolWindowSet& tools, CLog& log) override;
  int State() const override;
  void OnMessage(ListToolWindowSet& tools, wxCommandEvent& event) override;

  CMoneyLogViewDlg* Dialog() const;
};
