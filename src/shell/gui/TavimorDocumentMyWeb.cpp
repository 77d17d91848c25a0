// The wx document's home-page side: the two menu commands and the dialogs the record book asks for.
#include <wx/app.h>
#include <wx/display.h>

#include <cstdlib>

#include "dialogs/gui/ToolWindowParts.h"
#include "document/CTavimorDoc.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "myweb/CMyWebPageSectionDataEditDlgModel.h"
#include "myweb/CToolMyWebOptionDlgModel.h"
#include "myweb/gui/CMyWebBaseListDlg.h"
#include "myweb/gui/CMyWebPageSectionDataEditDlg.h"
#include "myweb/gui/CToolMyWebOptionDlg.h"
#include "shell/gui/BusyCursorPause.h"
#include "shell/gui/TavimorDocument.h"
#include "widgets/WindowPlacement.h"

void TavimorDocument::OnToolMyWeb(wxCommandEvent&) { m_doc->OnToolMyWeb(); }
void TavimorDocument::OnToolMyWebOption(wxCommandEvent&) { m_doc->OnToolMyWebOption(); }

bool TavimorDocument::RunMyWebOptionDialog(CToolMyWebOptionDlgModel& model) {
  BusyCursorPause pause(m_nWaitDepth);
  // Lets the options dialog open the car name dialog on top of itself. The callback holds this
  // document's pointer and stays in the caller's model after the dialog closes, so it must not be
  // called once the document is gone.
  model.runCarNameEditor = [this](std::string& strName) { return RunCarNameDialog(1, strName); };
  CToolMyWebOptionDlg dlg(wxTheApp->GetTopWindow(), model);
  return dlg.ShowModal() == wxID_OK;
}

bool TavimorDocument::RunMyWebBaseListDialog(CMyWebBaseListDlgModel& model) {
  BusyCursorPause pause(m_nWaitDepth);
  // The stored rectangle may lie on a display that is no longer connected. It is then replaced by
  // an empty one before the dialog is built, since the dialog receives the model in its
  // constructor.
  if (!CheckWindowRectOnScreen(model.m_rectMyWebBaseListDlg, PresentDisplays()))
    model.m_rectMyWebBaseListDlg = CRect{};
  CMyWebBaseListDlg dlg(wxTheApp->GetTopWindow(), model);
  return dlg.ShowModal() == wxID_OK;
}

// Edits the caller's model directly; the result tells whether OK was chosen.
bool TavimorDocument::RunMyWebSectionEditDialog(CMyWebPageSectionDataEditDlgModel& model) {
  BusyCursorPause pause(m_nWaitDepth);
  CMyWebPageSectionDataEditDlg dlg(wxTheApp->GetTopWindow(), model);
  return dlg.ShowModal() == wxID_OK;
}
