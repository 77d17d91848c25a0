#include "shell/gui/CTavimorScrollView.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "document/CTavimorDoc.h"
#include "shell/ListViewTexts.h"
#include "shell/gui/CChildFrame.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/DocumentWindowParts.h"
#include "shell/gui/TavimorDocument.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTavimorScrollView, wxView);

wxBEGIN_EVENT_TABLE(CTavimorScrollView, wxView)
wxEND_EVENT_TABLE()

bool CTavimorScrollView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  auto* frame = new CChildFrame(doc, this, CTavimorApp::Get().MainFrame(), "101");
  auto* panel = new wxPanel(frame);
  auto* page = new wxPanel(panel);
  page->SetBackgroundColour(*wxWHITE);
  m_statusBar = CreateDocumentStatusBar(panel);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(page, 1, wxEXPAND);
  sizer->Add(m_statusBar, 0, wxEXPAND);
  panel->SetSizer(sizer);
  auto* frameSizer = new wxBoxSizer(wxVERTICAL);
  frameSizer->Add(panel, 1, wxEXPAND);
  frame->SetSizer(frameSizer);
  SetFrame(frame);
  frame->Show();
  return true;
}

TavimorDocument* CTavimorScrollView::Document() const { return dynamic_cast<TavimorDocument*>(GetDocument()); }

void CTavimorScrollView::OnUpdate(wxView*, wxObject*) {
  if (TavimorDocument* document = Document()) FillDocumentStatusBar(m_statusBar, document->Doc());
}

bool CTavimorScrollView::OnClose(bool deleteWindow) { return CloseDocumentWindow(*this, deleteWindow); }

void CTavimorScrollView::OnChangeFilename() {
  TavimorDocument* document = Document();
  auto* frame = dynamic_cast<CChildFrame*>(GetFrame());
  if (!document || !frame) return;
  frame->UpdateCaption(document->Title(), static_cast<int>(document->GetViewsVector().size()), g_strGraphWindowText);
}

void CTavimorScrollView::OnActivateView(bool activate, wxView*, wxView*) {
  if (activate) CTavimorApp::Get().UpdateMainCaption();
}
