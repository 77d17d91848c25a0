#include "shell/gui/CChildFrame.h"

#include <wx/xrc/xmlres.h>

#include "shell/FrameCaption.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorApp.h"

wxBEGIN_EVENT_TABLE(CChildFrame, wxDocMDIChildFrame)
  EVT_ACTIVATE(CChildFrame::OnActivate)
wxEND_EVENT_TABLE()

CChildFrame::CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent, const char* menuBarName)
    : wxDocMDIChildFrame(doc, view, parent, wxID_ANY, wxEmptyString) {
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

void CChildFrame::UpdateCaption(const std::string& strDocTitle, int nDocumentFrames,
                                const std::string& strViewText) {
  const wxString caption = wxString::FromUTF8(ChildFrameCaption(strDocTitle, nDocumentFrames, strViewText));
  if (GetTitle() != caption) SetTitle(caption);
  CTavimorApp::Get().UpdateMainCaption();
}

void CChildFrame::OnActivate(wxActivateEvent& event) {
  event.Skip();
  if (!event.GetActive()) return;
  if (CMainFrame* main = CTavimorApp::Get().MainFrame()) {
    main->UpdateCaption(this);
    main->UpdateCaptionSoon();
  }
}
