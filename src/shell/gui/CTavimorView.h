#pragma once
// The list window: seven tabs over the record book's entries and the six-pane status bar. The lists
// inside the tabs come with the list window's own work.
#include <wx/docview.h>

#include "shell/gui/CommandRouting.h"

class CChildFrame;
class TavimorDocument;
class wxNotebook;
class wxBookCtrlEvent;
class wxStatusBar;

class CTavimorView : public wxView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
  bool OnClose(bool deleteWindow = true) override;
  void OnChangeFilename() override;
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

  /// Selects the tab and records it as the tab last shown.
  void SetTabCurFocus(int nTab);
  /// The next refresh takes the stored top rows instead of the present ones.
  void InvalidateScrollState() { m_bScrollStateValid = 0; }

  int SelectedTab() const;
  wxStatusBar* StatusBar() const { return m_statusBar; }
  TavimorDocument* Document() const;

  TAVIMOR_DECLARE_COMMAND_QUERY()

 private:
  void OnTabChanged(wxBookCtrlEvent& event);

  wxNotebook* m_tabs = nullptr;
  wxStatusBar* m_statusBar = nullptr;
  int m_nTabLast = 0;
  int m_bScrollStateValid = 0;

  wxDECLARE_DYNAMIC_CLASS(CTavimorView);
  wxDECLARE_EVENT_TABLE();
};
