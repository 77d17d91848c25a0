#include "dialogs/gui/CEditTeikiMoneyPPage.h"

#include <wx/xrc/xmlres.h>

#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/ModelListCtrl.h"

CEditTeikiMoneyPPage::CEditTeikiMoneyPPage(CEditTeikiPSheet* sheet)
    : TeikiWizardPage(sheet, Page::money, "135", "定期交換/整備/洗車データウィザード(４/４) 　－　マネーページ") {
  m_list = new ModelListCtrl(m_panel, XRCID("1061"), [](long, long) { return std::string(); });
  wxXmlResource::Get()->AttachUnknownControl(wxS("1061"), m_list, m_panel);
  Ctrl("1087")->SetValidator(NumberRangeValidator(&PageModel().m_nMoneyGoukei, -2000000000, 2000000000));
}

void CEditTeikiMoneyPPage::ShowModel() { TeikiWizardPage::ShowModel(); }
