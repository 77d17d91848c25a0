#include "dialogs/gui/CEditSeibiPPage.h"

#include <wx/choice.h>

#include "dialogs/COkiniiriItemDlgModel.h"
#include "dialogs/gui/CEditTeikiPSheet.h"
#include "dialogs/gui/COkiniiriItemDlg.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/Pickers.h"

namespace {

const char* const kSagyouSyubetu[] = {"交換", "補充", "添加", "新規取付", "取り外し", "分解整備", "清掃", "点検",
                                      "調整", "修理", "締付", "加工", "板金", "塗装", "処理", "その他"};

}  // namespace

CEditSeibiPPage::CEditSeibiPPage(CEditTeikiPSheet* sheet)
    : TeikiWizardPage(sheet, Page::seibi, "131",
                      "定期交換/整備/洗車データウィザード　(２/４)　－　オイル以外の定期交換/整備/洗車関係ページ") {
  CEditSeibiPPageModel& m = PageModel();
  Ctrl("1384")->SetValidator(NumberRangeValidator(&m_dSuuryou, 0.0, 100.0, "0", "100"));
  Ctrl("1378")->SetValidator(Cp932TextValidator(&m.m_strSeibiKasyo, 0));
  Ctrl("1376")->SetValidator(Cp932TextValidator(&m.m_strShopName, 0));
  Ctrl("1084")->SetValidator(Cp932TextValidator(&m.m_strBrand, 30));
  Ctrl("1319")->SetValidator(Cp932TextValidator(&m.m_strHinmei, 30));
  Ctrl("1377")->SetValidator(Cp932TextValidator(&m.m_strBikou, 2000));
  auto* sagyou = CtrlAs<wxChoice>("1335");
  for (const char* name : kSagyouSyubetu) sagyou->Append(wxString::FromUTF8(name));
  sagyou->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { PageModel().m_nSagyouSyubetu = event.GetSelection(); });

  auto act = [this](const char* button, auto action) {
    Ctrl(button)->Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) {
      TransferDataFromWindow();
      action();
      ShowModel();
    });
  };
  act("1362", [this] {
    PageModel().OnBnClickedButtonSeibiKasyo(
        [this](CSeibiSyumokuAlarmDlgModel& dlg) { return m_sheet->RunSpotDialog(this, dlg); });
  });
  act("1387", [this] {
    PageModel().OnBnClickedButtonOkiniiri([this](COkiniiriItemDlgModel& dlg) {
      COkiniiriItemDlg view(this, dlg);
      return view.ShowModal() == wxID_OK;
    });
  });
  act("1322", [this] {
    PageModel().OnBnClickedButtonShop([this](const std::string& category, CSetteiShopData& shop) {
      return pickers::PickFavouriteShop(this, category, shop);
    });
  });
}

void CEditSeibiPPage::ShowModel() {
  const CEditSeibiPPageModel& m = PageModel();
  m_dSuuryou = m.m_fSuuryou;
  TeikiWizardPage::ShowModel();
  CtrlAs<wxChoice>("1335")->SetSelection(m.m_nSagyouSyubetu);
  SetLabelOf("1385", m.m_strSuuryouTanni);
  if (m.m_bFocusSeibiKasyoButton) FocusLater("1362");
  m_panel->Layout();
}

bool CEditSeibiPPage::TransferDataFromWindow() {
  if (!TeikiWizardPage::TransferDataFromWindow()) return false;
  PageModel().m_fSuuryou = static_cast<float>(m_dSuuryou);
  return true;
}
