/*
 * Shows the entry's money lines in a list and passes the button actions on to the page model's
 * Lines(). The buttons change the model and then call ShowModel, which refills the list, so the
 * list is a view and not a second copy to keep in step. Edit and delete work on the slot selected
 * in the list and are enabled only while there is one.
 */
#include "dialogs/gui/CEditTeikiMoneyPPage.h"

#include <wx/listctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/CToolPartsListMainDlg.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/MoneyLineListView.h"

namespace {

constexpr const char* kIdSakujo = "1029";
constexpr const char* kIdMoneyList = "1061";
constexpr const char* kIdTuika = "1062";
constexpr const char* kIdHensyuu = "1063";
constexpr const char* kIdMoneyGoukei = "1087";
constexpr const char* kIdPartsListSelect = "1273";

}  // namespace

CEditTeikiMoneyPPage::CEditTeikiMoneyPPage(CEditTeikiPSheet* sheet)
    : TeikiWizardPage(sheet, Page::money, "135",
                      "定期交換/整備/洗車データウィザード(４/４) 　－　マネーページ") {
  // The list is built in code and put in the place the layout reserves for it, so it must exist
  // before the columns are set and the handlers bound.
  m_list = new wxListCtrl(m_panel, XRCID(kIdMoneyList), wxDefaultPosition, wxDefaultSize,
                          wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SUNKEN);
  wxXmlResource::Get()->AttachUnknownControl(wxString::FromAscii(kIdMoneyList), m_list, m_panel);
  money_list_view::SetListColumn(m_list, PageModel().Lines());
  Ctrl(kIdMoneyGoukei)
      ->SetValidator(NumberRangeValidator(&PageModel().m_nMoneyGoukei, -2000000000, 2000000000));
  // Deselecting is watched too, so the buttons go grey again when the selection is lost.
  for (auto type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED})
    m_list->Bind(type, [this](wxListEvent&) { EnableEditDeleteButton(); });

  // Wraps a button's action so that the page is repainted afterwards, even if the action's own
  // dialog was cancelled.
  auto act = [this](const char* button, auto action) {
    Ctrl(button)->Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) {
      action();
      ShowModel();
    });
  };
  act(kIdTuika, [this] { money_list_view::Add(this, PageModel().Lines(), PageModel().NewMoneyLine()); });
  act(kIdHensyuu,
      [this] { money_list_view::Edit(this, PageModel().Lines(), money_list_view::SelectedSlot(m_list)); });
  act(kIdSakujo, [this] { PageModel().Lines().Delete(money_list_view::SelectedSlot(m_list)); });
  act(kIdPartsListSelect, [this] {
    PageModel().OnBnClickedButtonPartsList([this](const COleDateTime& timeShiyoubi, CSetteiPartsData& used) {
      return PickUsedPart(this, timeShiyoubi, used);
    });
  });
}

// The button state comes last because it reads the selection, which has to be that of the refilled
// list.
void CEditTeikiMoneyPPage::ShowModel() {
  money_list_view::Refill(m_list, PageModel().Lines());
  TeikiWizardPage::ShowModel();
  EnableEditDeleteButton();
}

// SelectedSlot gives a negative number when nothing is selected; slot 0 is a valid line and
// enables both buttons.
void CEditTeikiMoneyPPage::EnableEditDeleteButton() {
  const bool selected = money_list_view::SelectedSlot(m_list) >= 0;
  for (const char* name : {kIdHensyuu, kIdSakujo}) Ctrl(name)->Enable(selected);
}
