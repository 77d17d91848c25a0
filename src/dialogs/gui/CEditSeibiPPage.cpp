/*
 * Binds one wizard page for maintenance work to its part of the sheet's model. Validators move the
 * texts, the quantity passes through a member of the page, and the kind of work is stored as soon
 * as it is chosen. The three selection buttons share one sequence: read the page, let the model
 * run its picker through a callback, show the model again.
 */
#include "dialogs/gui/CEditSeibiPPage.h"

#include <wx/choice.h>

#include "dialogs/COkiniiriItemDlgModel.h"
#include "dialogs/gui/CEditTeikiPSheet.h"
#include "dialogs/gui/COkiniiriItemDlg.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/Pickers.h"

namespace {

constexpr const char* kIdBrand = "1084";
constexpr const char* kIdHinmei = "1319";
constexpr const char* kIdShopSelect = "1322";
constexpr const char* kIdSagyouSyubetu = "1335";
constexpr const char* kIdSeibiKasyoSelect = "1362";
constexpr const char* kIdShopName = "1376";
constexpr const char* kIdBikou = "1377";
constexpr const char* kIdSeibiKasyo = "1378";
constexpr const char* kIdSuuryou = "1384";
constexpr const char* kIdSuuryouTanni = "1385";
constexpr const char* kIdOkiniiriSelect = "1387";

// The model stores the position in this list, 0 for 交換 and 15 for その他, so reordering or inserting
// entries changes the meaning of stored numbers.
const char* const kSagyouSyubetu[] = {"交換", "補充", "添加", "新規取付", "取り外し", "分解整備",
                                      "清掃", "点検", "調整", "修理",     "締付",     "加工",
                                      "板金", "塗装", "処理", "その他"};

}  // namespace

CEditSeibiPPage::CEditSeibiPPage(CEditTeikiPSheet* sheet)
    : TeikiWizardPage(
          sheet, Page::seibi, "131",
          "定期交換/整備/洗車データウィザード　(２/４)　－　オイル以外の定期交換/整備/洗車関係ページ") {
  CEditSeibiPPageModel& m = PageModel();
  // The validator needs a double while the model holds a float, so it works on m_dSuuryou;
  // ShowModel and TransferDataFromWindow convert.
  Ctrl(kIdSuuryou)->SetValidator(NumberRangeValidator(&m_dSuuryou, 0.0, 100.0, "0", "100"));
  Ctrl(kIdSeibiKasyo)->SetValidator(Cp932TextValidator(&m.m_strSeibiKasyo, 0));
  Ctrl(kIdShopName)->SetValidator(Cp932TextValidator(&m.m_strShopName, 0));
  Ctrl(kIdBrand)->SetValidator(Cp932TextValidator(&m.m_strBrand, CEditSeibiPPageModel::kBrandLimit));
  Ctrl(kIdHinmei)->SetValidator(Cp932TextValidator(&m.m_strHinmei, CEditSeibiPPageModel::kHinmeiLimit));
  Ctrl(kIdBikou)->SetValidator(Cp932TextValidator(&m.m_strBikou, CEditSeibiPPageModel::kBikouLimit));
  auto* sagyou = CtrlAs<wxChoice>(kIdSagyouSyubetu);
  for (const char* name : kSagyouSyubetu) sagyou->Append(wxString::FromUTF8(name));
  sagyou->Bind(wxEVT_CHOICE,
               [this](wxCommandEvent& event) { PageModel().m_nSagyouSyubetu = event.GetSelection(); });

  // The action is captured by copy, since the handler runs long after this helper has returned.
  // Reading the page first keeps typed text from being overwritten by ShowModel.
  auto act = [this](const char* button, auto action) {
    Ctrl(button)->Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) {
      TransferDataFromWindow();
      action();
      ShowModel();
    });
  };
  act(kIdSeibiKasyoSelect, [this] {
    PageModel().OnBnClickedButtonSeibiKasyo(
        [this](CSeibiSyumokuAlarmDlgModel& dlg) { return m_sheet->RunSpotDialog(this, dlg); });
  });
  act(kIdOkiniiriSelect, [this] {
    PageModel().OnBnClickedButtonOkiniiri([this](COkiniiriItemDlgModel& dlg) {
      COkiniiriItemDlg view(this, dlg);
      return view.ShowModal() == wxID_OK;
    });
  });
  act(kIdShopSelect, [this] {
    PageModel().OnBnClickedButtonShop([this](const std::string& category, CSetteiShopData& shop) {
      return pickers::PickFavouriteShop(this, category, shop);
    });
  });
}

// The quantity is copied to the page before the base class shows the model, so the validator's
// member is already current.
void CEditSeibiPPage::ShowModel() {
  const CEditSeibiPPageModel& m = PageModel();
  m_dSuuryou = m.m_fSuuryou;
  TeikiWizardPage::ShowModel();
  CtrlAs<wxChoice>(kIdSagyouSyubetu)->SetSelection(m.m_nSagyouSyubetu);
  SetLabelOf(kIdSuuryouTanni, m.m_strSuuryouTanni);
  if (m.m_bFocusSeibiKasyoButton) FocusLater(kIdSeibiKasyoSelect);
  m_panel->Layout();
}

// The quantity reaches the model only after the base transfer succeeds; on failure the old value
// stays.
bool CEditSeibiPPage::TransferDataFromWindow() {
  if (!TeikiWizardPage::TransferDataFromWindow()) return false;
  PageModel().m_fSuuryou = static_cast<float>(m_dSuuryou);
  return true;
}
