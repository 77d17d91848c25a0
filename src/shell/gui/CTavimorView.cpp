#include "shell/gui/CTavimorView.h"

#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "document/CTavimorDoc.h"
#include "shell/ListViewTexts.h"
#include "shell/gui/CChildFrame.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/DocumentWindowParts.h"
#include "shell/gui/ShellArt.h"
#include "shell/gui/TavimorDocument.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTavimorView, wxView);

wxBEGIN_EVENT_TABLE(CTavimorView, wxView)
wxEND_EVENT_TABLE()

bool CTavimorView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  auto* frame = new CChildFrame(doc, this, CTavimorApp::Get().MainFrame(), "129");
  auto* panel = new wxPanel(frame);
  m_tabs = new wxNotebook(panel, wxID_ANY);
  m_tabs->AssignImageList(MakeListTabImages().release());
  for (int i = 0; i < kListTabCount; ++i)
    m_tabs->AddPage(new wxPanel(m_tabs), wxString::FromUTF8(g_strListTabText[static_cast<std::size_t>(i)]), i == 0, i);
  m_tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CTavimorView::OnTabChanged, this);
  m_statusBar = CreateDocumentStatusBar(panel);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_tabs, 1, wxEXPAND);
  sizer->Add(m_statusBar, 0, wxEXPAND);
  panel->SetSizer(sizer);
  auto* frameSizer = new wxBoxSizer(wxVERTICAL);
  frameSizer->Add(panel, 1, wxEXPAND);
  frame->SetSizer(frameSizer);
  SetFrame(frame);
  frame->Show();
  return true;
}

TavimorDocument* CTavimorView::Document() const { return dynamic_cast<TavimorDocument*>(GetDocument()); }

int CTavimorView::SelectedTab() const { return m_tabs ? m_tabs->GetSelection() : -1; }

void CTavimorView::SetTabCurFocus(int nTab) {
  if (!m_tabs || nTab < 0 || nTab >= kListTabCount) return;
  m_tabs->ChangeSelection(static_cast<size_t>(nTab));
  m_nTabLast = nTab;
}

void CTavimorView::OnUpdate(wxView*, wxObject*) {
  TavimorDocument* document = Document();
  if (!document || !m_tabs) return;
  CTavimorDoc& doc = document->Doc();
  const int nTab = SelectedTab();
  if (nTab != m_nTabLast && nTab >= 0) {
    m_nTabLast = nTab;
    doc.SetModifiedFlag();
    // Storing the tab's top row (unchanged until the lists exist) also makes it the current tab.
    doc.SetTopItemLogList(nTab, doc.m_nTopItemLogList[static_cast<std::size_t>(nTab)]);
    doc.SetTopItemAlarmList(nTab, doc.m_nTopItemAlarmList[static_cast<std::size_t>(nTab)]);
  }
  FillDocumentStatusBar(m_statusBar, doc);
  m_bScrollStateValid = 1;
}

void CTavimorView::OnTabChanged(wxBookCtrlEvent& event) {
  event.Skip();
  OnUpdate(nullptr);
}

bool CTavimorView::OnClose(bool deleteWindow) { return CloseDocumentWindow(*this, deleteWindow); }

void CTavimorView::OnChangeFilename() {
  TavimorDocument* document = Document();
  auto* frame = dynamic_cast<CChildFrame*>(GetFrame());
  if (!document || !frame) return;
  frame->UpdateCaption(document->Title(), static_cast<int>(document->GetViewsVector().size()), g_strListWindowText);
}

void CTavimorView::OnActivateView(bool activate, wxView*, wxView*) {
  // Whatever window is in front names the car the totals files belong to.
  if (TavimorDocument* document = Document()) document->Doc().WriteTitleToProfile();
  if (activate) CTavimorApp::Get().UpdateMainCaption();
}
