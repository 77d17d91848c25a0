#pragma once
// The page-section window as one of the list window's entry windows (command ID_VIEW_MYWEBLOG): it shows
// the page sections of the selected entry, and its buttons run the document's section operations.
#include "shell/gui/EntryToolWindow.h"

class CMyWebLogViewDlg;

class MyWebLogWindow : public EntryToolWindow {
 public:
  int SwitchCommand() const override;
  EntryWindowSlot Slot(CTavimorDoc& doc) const override;
  wxEventType CloseEventType() const override;
  wxTopLevelWindow* Create(wxWindow* parent, wxEvtHandler* pListWindow, int nState) override;
  void Fill(ListToolWindowSet& tools, CLog& log) override;
  int State() const override;
  void Refill(ListToolWindowSet& tools) override;
  void OnMessage(ListToolWindowSet& tools, wxCommandEvent& event) override;

  CMyWebLogViewDlg* Dialog() const;

 private:
  /// The list's top row and horizontal scroll position into the entry (the document is marked modified).
  void StorePos(ListToolWindowSet& tools);
  void OnSectionCommand(ListToolWindowSet& tools, int nRequest);
  void OnNotify(ListToolWindowSet& tools, int nNotice);
};
