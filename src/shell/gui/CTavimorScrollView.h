#pragma once
// The graph window. STAND-IN until the graph window is built: a blank page with the window's status
// bar; its commands are not handled yet, so they stay disabled.
#include <wx/docview.h>

#include "shell/gui/CommandRouting.h"

class TavimorDocument;
class wxStatusBar;

class CTavimorScrollView : public wxView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
  bool OnClose(bool deleteWindow = true) override;
  void OnChangeFilename() override;
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

  TavimorDocument* Document() const;
  wxStatusBar* StatusBar() const { return m_statusBar; }

  TAVIMOR_DECLARE_COMMAND_QUERY()

 private:
  wxStatusBar* m_statusBar = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CTavimorScrollView);
  wxDECLARE_EVENT_TABLE();
};
