/*
 * Runs the wizard and keeps page and model in step. Before a page is left, OnPageChanging stores
 * its fields and asks the sheet model for permission; once the next one is up, OnPageChanged
 * activates it in the model and paints it. The pages reach the models through this sheet.
 */
#include "dialogs/gui/CEditTeikiPSheet.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "dialogs/gui/CDataFuseigouDlg.h"
#include "dialogs/gui/CEditSeibiPPage.h"
#include "dialogs/gui/CEditTeikiAlarmPPage.h"
#include "dialogs/gui/CEditTeikiMoneyPPage.h"
#include "dialogs/gui/CEditTeikiOilPPage.h"
#include "dialogs/gui/CEditTeikiPPage.h"
#include "dialogs/gui/WindowPlace.h"

CEditTeikiPSheet::CEditTeikiPSheet(wxWindow* parent, CEditTeikiPSheetModel& model,
                                   SpotDialogRunner runSpotDialog)
    : m_model(model), m_runSpotDialog(std::move(runSpotDialog)) {
  Create(parent, wxID_ANY, wxString::FromUTF8("定期交換、補充、修理記録編集"), wxNullBitmap,
         wxDefaultPosition, wxDEFAULT_DIALOG_STYLE);
  // Each page sits at the index of its Page value, which PageOf relies on. The wizard window has
  // to be created first, since the pages are built inside it.
  m_pages[static_cast<std::size_t>(Page::event)] = new CEditTeikiPPage(this);
  m_pages[static_cast<std::size_t>(Page::oil)] = new CEditTeikiOilPPage(this);
  m_pages[static_cast<std::size_t>(Page::seibi)] = new CEditSeibiPPage(this);
  m_pages[static_cast<std::size_t>(Page::alarm)] = new CEditTeikiAlarmPPage(this);
  m_pages[static_cast<std::size_t>(Page::money)] = new CEditTeikiMoneyPPage(this);
  // Sized for the largest page.
  for (TeikiWizardPage* page : m_pages) GetPageAreaSizer()->Add(page);
  if (wxWindow* cancel = FindWindow(wxID_CANCEL)) cancel->SetLabel(wxString::FromUTF8("ｷｬﾝｾﾙ"));
  Bind(wxEVT_WIZARD_PAGE_CHANGING, &CEditTeikiPSheet::OnPageChanging, this);
  Bind(wxEVT_WIZARD_PAGE_CHANGED, &CEditTeikiPSheet::OnPageChanged, this);
  // wx lays the wizard out and centres it on the screen as it runs: over the main window once it has.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    event.Skip();
    CentreOverOwner(*this);
  });
}

// The first page is activated and painted before the modal loop starts. RunWizard returns true
// only after Finish.
bool CEditTeikiPSheet::Run() {
  m_model.Activate(Page::event);
  PageOf(Page::event)->ShowModel();
  return RunWizard(PageOf(Page::event));
}

void CEditTeikiPSheet::OnPageChanging(wxWizardEvent& event) {
  auto* page = dynamic_cast<TeikiWizardPage*>(event.GetPage());
  if (!page) return;
  // The event names the page being left. A true direction means forward, and Finish counts as
  // forward too.
  if (event.GetDirection()) {
    if (!page->TakeModel() || !m_model.OnWizardNext(page->Kind())) {
      page->ShowModel();
      event.Veto();
      // The conflict is explained only for the event page, after the veto has been set, so the
      // user returns to that page when the dialog closes.
      if (auto& conflict = m_model.m_pageEvent.m_aConflict; page->Kind() == Page::event && conflict) {
        CDataFuseigouDlg dlg(this, *conflict);
        dlg.ShowModal();
      }
    }
    return;
  }
  // The result is ignored on purpose of going back: a refused field does not hold the user on the
  // page, only the model can.
  page->TransferDataFromWindow();
  if (!m_model.OnWizardBack(page->Kind())) event.Veto();
}

void CEditTeikiPSheet::OnPageChanged(wxWizardEvent& event) {
  auto* page = dynamic_cast<TeikiWizardPage*>(event.GetPage());
  if (!page) return;
  m_model.Activate(page->Kind());
  page->ShowModel();
  SetTitle(page->Caption());
}
