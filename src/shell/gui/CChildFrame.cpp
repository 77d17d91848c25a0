#include "shell/gui/CChildFrame.h"

#include <wx/xrc/xmlres.h>

#include "shell/FrameCaption.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/DocumentKeyboard.h"

wxBEGIN_EVENT_TABLE(CChildFrame, wxDocMDIChildFrame)
  EVT_ACTIVATE(CChildFrame::OnActivate)
  EVT_MENU_HIGHLIGHT_ALL(CChildFrame::OnMenuHighlight)
  EVT_MENU_CLOSE(CChildFrame::OnMenuClose)
wxEND_EVENT_TABLE()

CChildFrame::CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent, const char* menuBarName)
    : ThemeKeptWindow(doc, view, parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                      parent->GetClientWindow()->GetClientSize()) {
  // Made at the size of the document area, so that its sizers never lay the list's tabs and the status
  // bar out at a window's default 20 pixels (GTK logs negative sizes); GTK gives it the real size once
  // the notebook has made it a page.
  PassFocusToDocument(*this);
  if (wxMenuBar* bar = wxXmlResource::Get()->LoadMenuBar(wxString::FromUTF8(menuBarName))) {
    SetMenuBar(bar);
    CTavimorApp::Get().AttachRecentFiles(bar);
  }
}

CChildFrame::~CChildFrame() {
  if (wxMenuBar* bar = GetMenuBar()) CTavimorApp::Get().DetachRecentFiles(bar);
  // The notebook shows another window (or none) once this one is gone.
  if (CMainFrame* main = CTavimorApp::Get().MainFrame()) main->UpdateCaptionSoon();
}

void CChildFrame::LayOutAtOnce() {
  Layout();
  for (wxWindow* child : GetChildren()) child->Layout();
}

void CChildFrame::UpdateCaption(const std::string& strDocTitle, int nDocumentFrames,
                                const std::string& strViewText) {
  const wxString caption = wxString::FromUTF8(ChildFrameCaption(strDocTitle, nDocumentFrames, strViewText));
  if (GetTitle() != caption) SetTitle(caption);
  CTavimorApp::Get().UpdateMainCaption();
}

void CChildFrame::OnActivate(wxActivateEvent& event) {
  event.Skip();
  if (!event.GetActive()) return;
  // A window opened or whose tab is chosen takes the keys: the arrows move in its list at once.
  FocusDocumentSoon(*this);
  if (CMainFrame* main = CTavimorApp::Get().MainFrame()) {
    main->UpdateCaption(this);
    main->UpdateCaptionSoon();
  }
}

// This frame has no status bar: the prompts of its menu bar go to the main window's (GTK's own handler
// gives them to this frame and so drops every one that exists).
void CChildFrame::OnMenuHighlight(wxMenuEvent& event) {
  if (CMainFrame* main = CTavimorApp::Get().MainFrame()) main->ShowMenuPrompt(event);
}

void CChildFrame::OnMenuClose(wxMenuEvent& event) {
  event.Skip();
  if (CMainFrame* main = CTavimorApp::Get().MainFrame()) main->EndMenuPrompt();
}
