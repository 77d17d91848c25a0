#include "dialogs/gui/CEditTeikiMoneyPPage.h"

#include <wx/listctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/CToolPartsListMainDlg.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/MoneyLineListView.h"

CEditTeikiMoneyPPage::CEditTeikiMoneyPPage(CEditTeikiPSheet* sheet)
    : TeikiWizardPage(sheet, Page::money, "135", "定期交換/整備/洗車データウィザード(４/４) 　－　マネーページ") {
  m_list = new wxListCtrl(m_panel, XRCID("1061"), wxDefaultPosition, wxDefaultSize,
                          wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SUNKEN);
  wxXmlResource::Get()->AttachUnknownControl(wxS("1061"), m_list, m_panel);
  money_list_view::SetListColumn(m_list);
  Ctrl("1087")->SetValidator(NumberRangeValidator(&PageModel().m_nMoneyGoukei, -2000000000, 2000000000));
  for (auto type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED})
    m_list->Bind(type, [this](wxListEvent&) { EnableEditDeleteButton(); });

  auto act = [this](const char* button, auto action) {
    Ctrl(button)->Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) {
      action();
      ShowModel();
    });
  };
  act("1062", [this] { money_list_view::Add(this, PageModel().Lines(), PageModel().NewMoneyLine()); });
  act("1063", [this] { money_list_view::Edit(this, PageModel().Lines(), money_list_view::SelectedSlot(m_list)); });
  act("1029", [this] { PageModel().Lines().Delete(money_list_view::SelectedSlot(m_list)); });
  act("1273", [this] {
    PageModel().OnBnClickedButtonPartsList([this](const COleDateTime& timeShiyoubi, CSetteiPartsData& used) {
      return PickUsedPart(this, timeShiyoubi, used);
    });
  });
}

void CEditTeikiMoneyPPage::ShowModel() {
  money_list_view::Refill(m_list, PageModel().Lines());
  TeikiWizardPage::ShowModel();
  EnableEditDeleteButton();
}

void CEditTeikiMoneyPPage::EnableEditDeleteButton() {
  const bool selected = money_list_view::SelectedSlot(m_list) >= 0;
  for (const char* name : {"1063", "1029"}) Ctrl(name)->Enable(selected);
}
