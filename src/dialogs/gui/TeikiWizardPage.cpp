/*
 * Gives wizard pages their navigation and data transfer. The sheet's model decides the page order
 * and the sheet turns a page kind into its window, so the pages hold no links to each other.
 * Values travel through the validators of the controls in the loaded panel.
 */
#include "dialogs/gui/TeikiWizardPage.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/CEditTeikiPSheet.h"

TeikiWizardPage::TeikiWizardPage(CEditTeikiPSheet* sheet, Page page, const char* layout, const char* caption)
    : wxWizardPage(sheet), m_sheet(sheet), m_page(page), m_caption(wxString::FromUTF8(caption)) {
  // The fields are children of the panel, not of the page, so both need this flag for validation
  // and transfer to reach them.
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  m_panel = wxXmlResource::Get()->LoadPanel(this, wxString::FromUTF8(layout));
  m_panel->SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_panel, 1, wxEXPAND);
  SetSizerAndFit(sizer);
}

CEditTeikiPSheetModel& TeikiWizardPage::Model() const { return m_sheet->Model(); }

wxWizardPage* TeikiWizardPage::GetPrev() const {
  const Page prev = Model().PrevOf(m_page);
  // The model answers with the same page when there is none before it; a null pointer tells the
  // wizard so.
  return prev == m_page ? nullptr : m_sheet->PageOf(prev);
}

wxWizardPage* TeikiWizardPage::GetNext() const {
  // The wizard asks before page 1's Next has replaced page 2: the kind chosen now decides.
  if (m_page == Page::event) return m_sheet->PageOf(Model().Page2OfKind());
  const Page next = Model().NextOf(m_page);
  return next == m_page ? nullptr : m_sheet->PageOf(next);
}

void TeikiWizardPage::ShowModel() { TransferDataToWindow(); }

// When validation refuses a value, the transfer is skipped and the page model keeps its old
// values.
bool TeikiWizardPage::TakeModel() { return Validate() && TransferDataFromWindow(); }

wxWindow* TeikiWizardPage::Ctrl(const char* name) const {
  return m_panel->FindWindow(wxString::FromUTF8(name));
}

void TeikiWizardPage::SetLabelOf(const char* name, const std::string& text) const {
  if (auto* label = CtrlAs<wxStaticText>(name)) label->SetLabel(wxString::FromUTF8(text));
}

void TeikiWizardPage::ShowCtrls(std::initializer_list<const char*> names, bool show) const {
  for (const char* name : names)
    if (wxWindow* ctrl = Ctrl(name)) ctrl->Show(show);
}

void TeikiWizardPage::FocusLater(const char* name) const {
  // Posting to the control's own handler means the pending call is dropped if the control is
  // destroyed first.
  if (wxWindow* ctrl = Ctrl(name)) ctrl->GetEventHandler()->CallAfter([ctrl] { ctrl->SetFocus(); });
}
