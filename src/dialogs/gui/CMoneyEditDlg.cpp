#include "dialogs/gui/CMoneyEditDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "dialogs/CMoneyEditDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/Pickers.h"
#include "settings/CSetteiShopData.h"

namespace {

constexpr std::initializer_list<int> kZeiModeIds = {1080, 1081, 1083};

}  // namespace

CMoneyEditDlg::CMoneyEditDlg(wxWindow* parent, CMoneyEditDlgModel& model) : m_model(model) {
  LoadLayout(parent, "146");
  using M = CMoneyEditDlgModel;
  Ctrl(1067)->SetValidator(Cp932TextValidator(&m_model.m_strHinmei, 0));
  Ctrl(1084)->SetValidator(Cp932TextValidator(&m_model.m_strHinban, M::kHinbanLimit));
  Ctrl(1085)->SetValidator(Cp932TextValidator(&m_model.m_strBikou, M::kBikouLimit));
  Ctrl(1068)->SetValidator(NumberRangeValidator(&m_model.m_nTanka, 0, M::kTankaMax));
  Ctrl(1069)->SetValidator(NumberRangeValidator(&m_model.m_dSuuryou, 0.0, M::kSuuryouMax, "0", "10000"));
  Ctrl(1071)->SetValidator(NumberRangeValidator(&m_model.m_dSyouhizeiritu, 0.0, M::kZeirituMax, "0", "100"));
  Ctrl(1073)->SetValidator(NumberRangeValidator(&m_model.m_nKingaku, 0, M::kKingakuMax));
  Ctrl(1200)->SetValidator(NumberRangeValidator(&m_model.m_nKeihi, 0, M::kKeihiMax));
  Ctrl(1086)->SetValidator(OleDateValidator(&m_model.m_timeShiharaibi));

  for (int id : kZeiModeIds) Ctrl(id)->Bind(wxEVT_RADIOBUTTON, &CMoneyEditDlg::OnZeiMode, this);
  for (int id : {1068, 1071, 1073, 1200}) BindLeave(id, [this] { return Recalc(); });
  BindLeave(1069, [this] { return Step([this] { return m_model.OnKillfocusSuuryou(); }); });
  Ctrl(1065)->Bind(wxEVT_CHOICE, &CMoneyEditDlg::OnSelchangeSyumoku, this);
  Ctrl(1362)->Bind(wxEVT_BUTTON, &CMoneyEditDlg::OnSyumokuDetail, this);
  Ctrl(1025)->Bind(wxEVT_BUTTON, &CMoneyEditDlg::OnShopSelect, this);
  Bind(wxEVT_BUTTON, &CMoneyEditDlg::OnOK, this, wxID_OK);

  m_model.OnInitDialog();
  FillSyumokuCombo();
  TransferDataToWindow();
  Relayout();
  CentreOnParent();
}

void CMoneyEditDlg::FillSyumokuCombo() {
  auto* combo = CtrlAs<wxChoice>(1065);
  combo->Clear();
  for (const std::string& name : m_model.m_aSyumokuItems) combo->Append(wxString::FromUTF8(name));
  combo->SetSelection(m_model.m_nSyumokuSel);
}

bool CMoneyEditDlg::TransferDataToWindow() {
  SetTextId(1074, m_model.m_strShiharaiSaki);
  SetNumberId(1070, m_model.m_nSyoukei);
  SetNumberId(1072, m_model.m_nSyouhizei);
  SetNumberId(1201, m_model.m_nKingakuKeihiKomi);
  SetRadioValue(kZeiModeIds, m_model.m_nZeiMode);
  SetInputMode();
  return wxDialog::TransferDataToWindow();
}

bool CMoneyEditDlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  if (const int mode = RadioValue(kZeiModeIds); mode >= 0) m_model.m_nZeiMode = mode;
  return true;
}

void CMoneyEditDlg::SetInputMode() {
  const ZeiModeInput input = m_model.InputMode();
  SetEditableId(1073, input.totalEditable);
  SetEditableId(1068, input.tankaEditable);
  ShowIds({1071, 1072, 1075, 1076, 1077, 1090}, input.taxShown);
  Relayout();
}

bool CMoneyEditDlg::Recalc() {
  return Step([this] {
    m_model.Recalc();
    return true;
  });
}

void CMoneyEditDlg::OnZeiMode(wxCommandEvent&) { Recalc(); }

void CMoneyEditDlg::OnSelchangeSyumoku(wxCommandEvent&) {
  TransferDataFromWindow();
  m_model.OnSelchangeSyumoku(CtrlAs<wxChoice>(1065)->GetSelection());
  TransferDataToWindow();
  Ctrl(1065)->SetFocus();
}

void CMoneyEditDlg::OnSyumokuDetail(wxCommandEvent&) {
  TransferDataFromWindow();
  std::string name;
  if (!pickers::PickMoneySyumoku(this, name)) return;
  m_model.SelectSyumoku(name);
  FillSyumokuCombo();
  TransferDataToWindow();
}

void CMoneyEditDlg::OnShopSelect(wxCommandEvent&) {
  TransferDataFromWindow();
  CSetteiShopData shop;
  if (!pickers::PickFavouriteShop(this, "ＡＬＬ", shop)) return;
  m_model.SelectShop(shop);
  TransferDataToWindow();
}

void CMoneyEditDlg::OnOK(wxCommandEvent&) {
  if (!CompleteFocusedLeave()) return;
  if (!Validate() || !TransferDataFromWindow()) return;
  EndModal(wxID_OK);
}
