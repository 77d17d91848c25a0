/*
 * Edits one money line, with the model doing the arithmetic. Leaving a number field or changing
 * the tax mode runs a calculation step on the model, while the item and shop pickers store the
 * fields, change the model and write everything back. TransferDataToWindow fills the calculated
 * fields itself and leaves the editable ones to their validators. SetInputMode then decides which
 * amounts can be typed and whether the tax controls appear.
 */
#include "dialogs/gui/CMoneyEditDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "dialogs/CMoneyEditDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/Pickers.h"
#include "dialogs/gui/WindowPlace.h"
#include "settings/CSetteiShopData.h"

namespace {

constexpr int kIdShopSelect = 1025;
// This id and kIdSuuryou come from the model, so both sides name these two controls by the same
// numbers.
constexpr int kIdSyumoku = CMoneyEditDlgModel::kIdSyumoku;
constexpr int kIdHinmei = 1067;
constexpr int kIdTanka = 1068;
constexpr int kIdSuuryou = CMoneyEditDlgModel::kIdSuuryou;
constexpr int kIdSyoukei = 1070;
constexpr int kIdSyouhizeiritu = 1071;
constexpr int kIdSyouhizei = 1072;
constexpr int kIdKingaku = 1073;
constexpr int kIdShiharaiSaki = 1074;
constexpr int kIdZeirituLabel = 1075;
constexpr int kIdZeirituPercent = 1076;
constexpr int kIdSotozeiLabel = 1077;
constexpr int kIdSotozei1 = 1080;
constexpr int kIdSotozei2 = 1081;
constexpr int kIdUchizei = 1083;
constexpr int kIdHinban = 1084;
constexpr int kIdBikou = 1085;
constexpr int kIdShiharaibi = 1086;
constexpr int kIdSotozeiEn = 1090;
constexpr int kIdKeihi = 1200;
constexpr int kIdKingakuKeihiKomi = 1201;
constexpr int kIdSyumokuSyousai = 1362;

// Used for writing the tax mode to the buttons and for reading it back, so both directions rest on
// this one order.
constexpr std::initializer_list<int> kZeiModeIds = {kIdSotozei1, kIdSotozei2, kIdUchizei};

}  // namespace

CMoneyEditDlg::CMoneyEditDlg(wxWindow* parent, CMoneyEditDlgModel& model) : m_model(model) {
  LoadLayout(parent, "146");
  using M = CMoneyEditDlgModel;
  Ctrl(kIdHinmei)->SetValidator(Cp932TextValidator(&m_model.m_strHinmei, 0));
  Ctrl(kIdHinban)->SetValidator(Cp932TextValidator(&m_model.m_strHinban, M::kHinbanLimit));
  Ctrl(kIdBikou)->SetValidator(Cp932TextValidator(&m_model.m_strBikou, M::kBikouLimit));
  Ctrl(kIdTanka)->SetValidator(NumberRangeValidator(&m_model.m_nTanka, 0, M::kTankaMax));
  Ctrl(kIdSuuryou)
      ->SetValidator(NumberRangeValidator(&m_model.m_dSuuryou, 0.0, M::kSuuryouMax, "0", "10000"));
  Ctrl(kIdSyouhizeiritu)
      ->SetValidator(NumberRangeValidator(&m_model.m_dSyouhizeiritu, 0.0, M::kZeirituMax, "0", "100"));
  Ctrl(kIdKingaku)->SetValidator(NumberRangeValidator(&m_model.m_nKingaku, 0, M::kKingakuMax));
  Ctrl(kIdKeihi)->SetValidator(NumberRangeValidator(&m_model.m_nKeihi, 0, M::kKeihiMax));
  Ctrl(kIdShiharaibi)->SetValidator(OleDateValidator(&m_model.m_timeShiharaibi));

  for (int id : kZeiModeIds) Ctrl(id)->Bind(wxEVT_RADIOBUTTON, &CMoneyEditDlg::OnZeiMode, this);
  for (int id : {kIdTanka, kIdSyouhizeiritu, kIdKingaku, kIdKeihi})
    BindLeave(id, [this] { return Recalc(); });
  // The quantity has its own model handler, whose result is passed to Step; the four fields above
  // just recalculate.
  BindLeave(kIdSuuryou, [this] { return Step([this] { return m_model.OnKillfocusSuuryou(); }); });
  Ctrl(kIdSyumoku)->Bind(wxEVT_CHOICE, &CMoneyEditDlg::OnSelchangeSyumoku, this);
  Ctrl(kIdSyumokuSyousai)->Bind(wxEVT_BUTTON, &CMoneyEditDlg::OnSyumokuDetail, this);
  Ctrl(kIdShopSelect)->Bind(wxEVT_BUTTON, &CMoneyEditDlg::OnShopSelect, this);
  Bind(wxEVT_BUTTON, &CMoneyEditDlg::OnOK, this, wxID_OK);

  // The model is initialised first because the combo is filled from its item list and the first
  // transfer shows its values.
  m_model.OnInitDialog();
  FillSyumokuCombo();
  TransferDataToWindow();
  Relayout();
  CentreOverOwner(*this);
}

// Rebuilds the list as well as the selection, so it is also called after the detail dialog, when
// SelectSyumoku may have left other items in the model.
void CMoneyEditDlg::FillSyumokuCombo() {
  auto* combo = CtrlAs<wxChoice>(kIdSyumoku);
  combo->Clear();
  for (const std::string& name : m_model.m_aSyumokuItems) combo->Append(wxString::FromUTF8(name));
  combo->SetSelection(m_model.m_nSyumokuSel);
}

// The payee, subtotal, tax and total with expenses have no validator and are written by hand. The
// tax mode is shown before the base call fills the validated fields.
bool CMoneyEditDlg::TransferDataToWindow() {
  SetTextId(kIdShiharaiSaki, m_model.m_strShiharaiSaki);
  SetNumberId(kIdSyoukei, m_model.m_nSyoukei);
  SetNumberId(kIdSyouhizei, m_model.m_nSyouhizei);
  SetNumberId(kIdKingakuKeihiKomi, m_model.m_nKingakuKeihiKomi);
  SetRadioValue(kZeiModeIds, m_model.m_nZeiMode);
  SetInputMode();
  return wxDialog::TransferDataToWindow();
}

bool CMoneyEditDlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  // A negative result means no button is chosen, and the model then keeps its mode.
  if (const int mode = RadioValue(kZeiModeIds); mode >= 0) m_model.m_nZeiMode = mode;
  return true;
}

// The tax mode determines whether the total or the unit price can be typed. The layout is redone
// because the tax controls may have appeared or vanished.
void CMoneyEditDlg::SetInputMode() {
  const ZeiModeInput input = m_model.InputMode();
  SetEditableId(kIdKingaku, input.totalEditable);
  SetEditableId(kIdTanka, input.tankaEditable);
  ShowIds({kIdSyouhizeiritu, kIdSyouhizei, kIdZeirituLabel, kIdZeirituPercent, kIdSotozeiLabel, kIdSotozeiEn},
          input.taxShown);
  Relayout();
}

// The model's Recalc gives no result that is used here, so the step reports true.
bool CMoneyEditDlg::Recalc() {
  return Step([this] {
    m_model.Recalc();
    return true;
  });
}

void CMoneyEditDlg::OnZeiMode(wxCommandEvent&) { Recalc(); }

void CMoneyEditDlg::OnSelchangeSyumoku(wxCommandEvent&) {
  // Typed values are stored first, as the transfer back to the window would overwrite them.
  TransferDataFromWindow();
  m_model.OnSelchangeSyumoku(CtrlAs<wxChoice>(kIdSyumoku)->GetSelection());
  TransferDataToWindow();
  Ctrl(kIdSyumoku)->SetFocus();
}

void CMoneyEditDlg::OnSyumokuDetail(wxCommandEvent&) {
  if (!DatesTaken()) return;
  TransferDataFromWindow();
  std::string name;
  // On cancel the typed values are already in the model, but the item, the combo and the window
  // stay as they are.
  if (!pickers::PickMoneySyumoku(this, name)) return;
  m_model.SelectSyumoku(name);
  FillSyumokuCombo();
  TransferDataToWindow();
}

void CMoneyEditDlg::OnShopSelect(wxCommandEvent&) {
  if (!DatesTaken()) return;
  TransferDataFromWindow();
  CSetteiShopData shop;
  // Cancelling leaves the shop in the model unchanged; the local shop object is simply dropped.
  if (!pickers::PickFavouriteShop(this, "ＡＬＬ", shop)) return;
  m_model.SelectShop(shop);
  TransferDataToWindow();
}

// Takes the place of wxDialog's own OK handling, as the event is not skipped. Validate runs before
// the transfer, so a refused field keeps the dialog open before any value is copied to the model.
void CMoneyEditDlg::OnOK(wxCommandEvent&) {
  if (!DatesTaken()) return;
  if (!Validate() || !TransferDataFromWindow()) return;
  EndModal(wxID_OK);
}
