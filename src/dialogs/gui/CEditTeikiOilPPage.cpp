#include "dialogs/gui/CEditTeikiOilPPage.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>

#include "dialogs/COkiniiriOilDlgModel.h"
#include "dialogs/gui/COkiniiriOilDlg.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/Pickers.h"
#include "tables/ConstStrings.h"

CEditTeikiOilPPage::CEditTeikiOilPPage(CEditTeikiPSheet* sheet)
    : TeikiWizardPage(sheet, Page::oil, "136", "定期交換/整備/洗車データウィザード　(２/４)　－　オイル関係ページ") {
  CEditTeikiOilPPageModel& m = PageModel();
  using M = CEditTeikiOilPPageModel;
  Ctrl("1017")->SetValidator(NumberRangeValidator(&m_dOilRyou, 0.0, M::kOilRyouMax, "0", "100"));
  Ctrl("1019")->SetValidator(NumberRangeValidator(&m_dTenkazaiRyou, 0.0, M::kTenkazaiRyouMax, "0", "10"));
  Ctrl("1016")->SetValidator(Cp932TextValidator(&m.m_strShiyouOil, 100));
  Ctrl("1020")->SetValidator(Cp932TextValidator(&m.m_strShopName, 100));
  Ctrl("1022")->SetValidator(Cp932TextValidator(&m.m_strTenkazaiName, 50));
  Ctrl("1021")->SetValidator(Cp932TextValidator(&m.m_strBikou, 2000));
  auto* type = CtrlAs<wxChoice>("1015");
  for (const char* name : g_strOilTypeName) type->Append(wxString::FromUTF8(name));
  type->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
    TransferDataFromWindow();
    PageModel().OnCbnSelchangeComboOilType(event.GetSelection());
    ShowModel();
  });
  for (int koukan : {0, 1})
    Ctrl(koukan == 0 ? "1002" : "1003")->Bind(wxEVT_RADIOBUTTON, [this, koukan](wxCommandEvent&) {
      PageModel().m_nKoukanHojuu = koukan;
    });
  Ctrl("1018")->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
    TransferDataFromWindow();
    PageModel().OnBnClickedCheckTenkazai(event.IsChecked());
    ShowModel();
    if (PageModel().IsTenkazaiEnabled()) FocusLater("1024");
  });

  auto act = [this](const char* button, auto action) {
    Ctrl(button)->Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) {
      TransferDataFromWindow();
      action();
      ShowModel();
    });
  };
  act("1023", [this] {
    PageModel().OnBnClickedButtonOil([this](COkiniiriOilDlgModel& dlg) {
      COkiniiriOilDlg view(this, dlg);
      return view.ShowModal() == wxID_OK;
    });
  });
  act("1024", [this] {
    PageModel().OnBnClickedButtonTenkazai([this](const std::string& youto, CSetteiTenkazaiData& additive) {
      return pickers::PickFavouriteAdditive(this, youto, additive);
    });
  });
  act("1025", [this] {
    PageModel().OnBnClickedButtonShop([this](const std::string& category, CSetteiShopData& shop) {
      return pickers::PickFavouriteShop(this, category, shop);
    });
  });
}

void CEditTeikiOilPPage::ShowModel() {
  CEditTeikiOilPPageModel& m = PageModel();
  m_dOilRyou = m.m_fOilRyou;
  m_dTenkazaiRyou = m.m_fTenkazaiRyou;
  TeikiWizardPage::ShowModel();
  CtrlAs<wxChoice>("1015")->SetSelection(m.ComboOilTypeIndex());
  if (m.m_nKoukanHojuu == 0 || m.m_nKoukanHojuu == 1)
    CtrlAs<wxRadioButton>(m.m_nKoukanHojuu == 0 ? "1002" : "1003")->SetValue(true);
  CtrlAs<wxCheckBox>("1018")->SetValue(m.m_bTenkazaiUmu == 1);
  EnableTenkazaiCtrl();
  if (m.m_bFocusOilType) FocusLater("1015");
}

void CEditTeikiOilPPage::EnableTenkazaiCtrl() {
  const bool enabled = PageModel().IsTenkazaiEnabled();
  for (const char* name : {"1024", "1022", "1019"}) Ctrl(name)->Enable(enabled);
}

bool CEditTeikiOilPPage::TransferDataFromWindow() {
  if (!TeikiWizardPage::TransferDataFromWindow()) return false;
  PageModel().m_fOilRyou = static_cast<float>(m_dOilRyou);
  PageModel().m_fTenkazaiRyou = static_cast<float>(m_dTenkazaiRyou);
  return true;
}
