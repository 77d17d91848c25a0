/*
 * Edits the oil details through validators and a few handlers that go to the page model. Most
 * handlers read the fields into the model, let it react and repaint with ShowModel. The two
 * amounts take a detour: the validators work on double members of the page, which ShowModel fills
 * from the model's floats and TransferDataFromWindow copies back. Code that needs current amounts
 * in the model must therefore go through this class's TransferDataFromWindow.
 */
#include "dialogs/gui/CEditTeikiOilPPage.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>

#include "dialogs/COkiniiriOilDlgModel.h"
#include "dialogs/gui/COkiniiriOilDlg.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/Pickers.h"
#include "tables/ConstStrings.h"

namespace {

constexpr const char* kIdKoukan = "1002";
constexpr const char* kIdHojuu = "1003";
constexpr const char* kIdOilSyu = "1015";
constexpr const char* kIdShiyouOil = "1016";
constexpr const char* kIdOilRyou = "1017";
constexpr const char* kIdTenkazaiUmu = "1018";
constexpr const char* kIdTenkazaiRyou = "1019";
constexpr const char* kIdShopName = "1020";
constexpr const char* kIdBikou = "1021";
constexpr const char* kIdTenkazaiName = "1022";
constexpr const char* kIdOilSelect = "1023";
constexpr const char* kIdTenkazaiSelect = "1024";
constexpr const char* kIdShopSelect = "1025";

}  // namespace

CEditTeikiOilPPage::CEditTeikiOilPPage(CEditTeikiPSheet* sheet)
    : TeikiWizardPage(sheet, Page::oil, "136",
                      "定期交換/整備/洗車データウィザード　(２/４)　－　オイル関係ページ") {
  CEditTeikiOilPPageModel& m = PageModel();
  using M = CEditTeikiOilPPageModel;
  // This validator and the next point at the page's own doubles, not at the model; the text fields
  // below write straight into the model.
  Ctrl(kIdOilRyou)->SetValidator(NumberRangeValidator(&m_dOilRyou, 0.0, M::kOilRyouMax, "0", "100"));
  Ctrl(kIdTenkazaiRyou)
      ->SetValidator(NumberRangeValidator(&m_dTenkazaiRyou, 0.0, M::kTenkazaiRyouMax, "0", "10"));
  Ctrl(kIdShiyouOil)->SetValidator(Cp932TextValidator(&m.m_strShiyouOil, M::kShiyouOilLimit));
  Ctrl(kIdShopName)->SetValidator(Cp932TextValidator(&m.m_strShopName, M::kShopNameLimit));
  Ctrl(kIdTenkazaiName)->SetValidator(Cp932TextValidator(&m.m_strTenkazaiName, 50));
  Ctrl(kIdBikou)->SetValidator(Cp932TextValidator(&m.m_strBikou, 2000));
  auto* type = CtrlAs<wxChoice>(kIdOilSyu);
  for (const char* name : g_strOilTypeName) type->Append(wxString::FromUTF8(name));
  type->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
    TransferDataFromWindow();
    PageModel().OnCbnSelchangeComboOilType(event.GetSelection());
    ShowModel();
  });
  // The value 0 stands for the kIdKoukan button and 1 for kIdHojuu. Nothing else on the page
  // depends on the choice here, so it is stored without a repaint.
  for (int koukan : {0, 1})
    Ctrl(koukan == 0 ? kIdKoukan : kIdHojuu)->Bind(wxEVT_RADIOBUTTON, [this, koukan](wxCommandEvent&) {
      PageModel().m_nKoukanHojuu = koukan;
    });
  Ctrl(kIdTenkazaiUmu)->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
    TransferDataFromWindow();
    PageModel().OnBnClickedCheckTenkazai(event.IsChecked());
    ShowModel();
    // Asked after the model has handled the click, so the focus moves only if the additive
    // controls were really enabled.
    if (PageModel().IsTenkazaiEnabled()) FocusLater(kIdTenkazaiSelect);
  });

  // Common frame of the three selection buttons. Typed text is stored before the picker opens,
  // because the repaint afterwards would replace it with the model's older values.
  auto act = [this](const char* button, auto action) {
    Ctrl(button)->Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) {
      TransferDataFromWindow();
      action();
      ShowModel();
    });
  };
  // The model decides how the selection runs and gets the dialog as a callback; the callback
  // returns true only when the dialog ended with OK.
  act(kIdOilSelect, [this] {
    PageModel().OnBnClickedButtonOil([this](COkiniiriOilDlgModel& dlg) {
      COkiniiriOilDlg view(this, dlg);
      return view.ShowModal() == wxID_OK;
    });
  });
  act(kIdTenkazaiSelect, [this] {
    PageModel().OnBnClickedButtonTenkazai([this](const std::string& youto, CSetteiTenkazaiData& additive) {
      return pickers::PickFavouriteAdditive(this, youto, additive);
    });
  });
  act(kIdShopSelect, [this] {
    PageModel().OnBnClickedButtonShop([this](const std::string& category, CSetteiShopData& shop) {
      return pickers::PickFavouriteShop(this, category, shop);
    });
  });
}

void CEditTeikiOilPPage::ShowModel() {
  CEditTeikiOilPPageModel& m = PageModel();
  // The copies have to be made before the base class repaints, or the amount fields would show the
  // numbers of the previous round.
  m_dOilRyou = m.m_fOilRyou;
  m_dTenkazaiRyou = m.m_fTenkazaiRyou;
  TeikiWizardPage::ShowModel();
  CtrlAs<wxChoice>(kIdOilSyu)->SetSelection(m.ComboOilTypeIndex());
  // Any value other than 0 or 1 leaves both radio buttons untouched.
  if (m.m_nKoukanHojuu == 0 || m.m_nKoukanHojuu == 1)
    CtrlAs<wxRadioButton>(m.m_nKoukanHojuu == 0 ? kIdKoukan : kIdHojuu)->SetValue(true);
  CtrlAs<wxCheckBox>(kIdTenkazaiUmu)->SetValue(m.m_bTenkazaiUmu == 1);
  EnableTenkazaiCtrl();
  if (m.m_bFocusOilType) FocusLater(kIdOilSyu);
}

void CEditTeikiOilPPage::EnableTenkazaiCtrl() {
  const bool enabled = PageModel().IsTenkazaiEnabled();
  for (const char* name : {kIdTenkazaiSelect, kIdTenkazaiName, kIdTenkazaiRyou}) Ctrl(name)->Enable(enabled);
}

// If a field is refused, the result is false and the model's two amounts keep their earlier
// values. Otherwise the doubles are narrowed to the model's float.
bool CEditTeikiOilPPage::TransferDataFromWindow() {
  if (!TeikiWizardPage::TransferDataFromWindow()) return false;
  PageModel().m_fOilRyou = static_cast<float>(m_dOilRyou);
  PageModel().m_fTenkazaiRyou = static_cast<float>(m_dTenkazaiRyou);
  return true;
}
