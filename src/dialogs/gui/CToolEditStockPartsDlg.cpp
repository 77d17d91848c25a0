/*
 * Edits the purchase data of a part whose amounts depend on one another, with the arithmetic left
 * to the model. A change of tax mode, or leaving one of the price fields, runs one cycle: read the
 * controls into the model, recalculate, write the results back. Quantity and category have their
 * own handlers built on the same read, model call and write back. The model also decides which
 * fields can be edited or seen, and OK closes the dialog only when both the model and the
 * validators accept the values.
 */
#include "dialogs/gui/CToolEditStockPartsDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CToolEditStockPartsDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/QuantityValidator.h"
#include "dialogs/gui/ReadOnlyFields.h"
#include "dialogs/gui/WindowPlace.h"
#include "tables/ConstStrings.h"

namespace {

constexpr const char* kIdSyoukei = "1070";
constexpr const char* kIdZeirituLabel = "1075";
constexpr const char* kIdZeirituPercent = "1076";
constexpr const char* kIdSotozeiLabel = "1077";
constexpr const char* kIdBuhinMei = "1207";
constexpr const char* kIdHinban = "1208";
constexpr const char* kIdKounyuubi = "1209";
constexpr const char* kIdTanka = "1210";
constexpr const char* kIdSuuryou = "1211";
constexpr const char* kIdZeiritu = "1212";
constexpr const char* kIdSotozei1 = "1213";
constexpr const char* kIdSotozei2 = "1214";
constexpr const char* kIdUchizei = "1215";
constexpr const char* kIdZei = "1216";
constexpr const char* kIdGoukei = "1217";
constexpr const char* kIdGoukeiKeihiKomi = "1218";
constexpr const char* kIdKeihi = "1219";
constexpr const char* kIdShiharaisaki = "1221";
constexpr const char* kIdBikou = "1222";
constexpr const char* kIdSyumoku = "1223";
constexpr const char* kIdSankouJunseiBuban = "1237";
constexpr const char* kIdBuhinMaker = "1238";
constexpr const char* kIdHacchuubi = "1239";

// The index is the value of m_iZeiMode: mode 0 is radio button 1213, mode 1 is 1214 and mode 2 is
// 1215.
const char* const kZeiModeRadios[3] = {kIdSotozei1, kIdSotozei2, kIdUchizei};

}  // namespace

CToolEditStockPartsDlg::CToolEditStockPartsDlg(wxWindow* parent, CToolEditStockPartsDlgModel& model)
    : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("163"));
  using M = CToolEditStockPartsDlgModel;
  struct Text {
    const char* name;
    std::string* member;
    int limit;
  };
  const Text texts[] = {
      {kIdBuhinMei, &m_model.m_strBuhinMei, M::kTextLimit},
      {kIdHinban, &m_model.m_strHinban, M::kTextLimit},
      {kIdBuhinMaker, &m_model.m_strBuhinMaker, M::kTextLimit},
      {kIdSankouJunseiBuban, &m_model.m_strSankouJunseiBuban, M::kTextLimit},
      {kIdHacchuubi, &m_model.m_strHacchuubi, 0},
      {kIdShiharaisaki, &m_model.m_strShiharaisaki, 0},
      {kIdBikou, &m_model.m_strBikou, M::kBikouLimit},
  };
  for (const Text& t : texts)
    FindWindow(wxString::FromUTF8(t.name))->SetValidator(Cp932TextValidator(t.member, t.limit));
  struct Amount {
    const char* name;
    int* member;
    int high;
  };
  // Each amount is held between 0 and its own maximum. The limits also apply to amounts the model
  // computes, as OnOK validates again after the calculation.
  const Amount amounts[] = {
      {kIdTanka, &m_model.m_nTanka, M::kTankaMax},
      {kIdSyoukei, &m_model.m_nSyoukei, M::kGoukeiMax},
      {kIdZei, &m_model.m_nZei, M::kZeiMax},
      {kIdGoukei, &m_model.m_nGoukei, M::kGoukeiMax},
      {kIdKeihi, &m_model.m_nKeihi, M::kKeihiMax},
      {kIdGoukeiKeihiKomi, &m_model.m_nGoukeiKeihiKomi, M::kGoukeiMax},
  };
  for (const Amount& a : amounts)
    FindWindow(wxString::FromUTF8(a.name))->SetValidator(NumberRangeValidator(a.member, 0, a.high));
  FindWindow(wxString::FromAscii(kIdSuuryou))->SetValidator(QuantityValidator(&m_model.m_dSuuryou));
  FindWindow(wxString::FromAscii(kIdZeiritu))
      ->SetValidator(NumberRangeValidator(&m_model.m_dZeiritu, 0.0, M::kZeirituMax, "0", "100"));
  FindWindow(wxString::FromAscii(kIdKounyuubi))->SetValidator(OleDateValidator(&m_model.m_timeKounyuubi));

  auto* syumoku = XRCCTRL(*this, kIdSyumoku, wxChoice);
  for (const char* name : g_strMoneySyumokuName) syumoku->Append(wxString::FromUTF8(name));
  syumoku->Bind(wxEVT_CHOICE, &CToolEditStockPartsDlg::OnCbnSelchangeComboSyumoku, this);
  for (const char* name : kZeiModeRadios)
    XRCCTRL(*this, name, wxRadioButton)->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
      ReadAndRecalc();
    });
  for (const char* name : {kIdTanka, kIdZeiritu, kIdGoukei, kIdKeihi}) {
    // Skip lets the control finish its own handling of the focus change. The recalculation
    // rewrites fields, so CallAfter puts it off until that change is over, and the test keeps it
    // from being queued while the dialog is hidden or being destroyed.
    FindWindow(wxString::FromUTF8(name))->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
      event.Skip();
      if (IsShown() && !IsBeingDeleted()) CallAfter([this] { ReadAndRecalc(); });
    });
  }
  // The model tests the quantity before the input mode or the fields are updated: when it refuses,
  // the callback returns false and the fields are not rewritten.
  BindFieldTest(FindWindow(wxString::FromAscii(kIdSuuryou)), [this] {
    TransferDataFromWindow();
    if (!m_model.OnEnKillfocusEditSuuryou()) return false;
    SetInputMode();
    TransferDataToWindow();
    return true;
  });
  Bind(wxEVT_BUTTON, &CToolEditStockPartsDlg::OnOK, this, wxID_OK);
  // The model is initialised before the dialog is shown, because showing it makes wxDialog call
  // TransferDataToWindow with the model's values.
  m_model.OnInitDialog();
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

bool CToolEditStockPartsDlg::TransferDataToWindow() {
  auto* syumoku = XRCCTRL(*this, kIdSyumoku, wxChoice);
  syumoku->SetSelection(syumoku->FindString(wxString::FromUTF8(m_model.m_strSyumoku), true));
  // A mode outside 0 to 2 has no radio button, so the buttons then stay as they are.
  if (m_model.m_iZeiMode >= 0 && m_model.m_iZeiMode < 3)
    XRCCTRL(*this, kZeiModeRadios[m_model.m_iZeiMode], wxRadioButton)->SetValue(true);
  SetInputMode();
  return wxDialog::TransferDataToWindow();
}

bool CToolEditStockPartsDlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  auto* syumoku = XRCCTRL(*this, kIdSyumoku, wxChoice);
  // With nothing selected the model keeps its earlier name, so a category missing from the list
  // survives an edit.
  if (syumoku->GetSelection() != wxNOT_FOUND)
    m_model.m_strSyumoku = syumoku->GetStringSelection().utf8_string();
  for (int mode = 0; mode < 3; ++mode)
    if (XRCCTRL(*this, kZeiModeRadios[mode], wxRadioButton)->GetValue()) m_model.m_iZeiMode = mode;
  return true;
}

void CToolEditStockPartsDlg::SetInputMode() {
  SetFieldEditable(*XRCCTRL(*this, kIdTanka, wxTextCtrl), m_model.IsTankaEditable());
  SetFieldEditable(*XRCCTRL(*this, kIdGoukei, wxTextCtrl), m_model.IsGoukeiEditable());
  for (const char* name : {kIdZeiritu, kIdZeirituLabel, kIdZeirituPercent, kIdZei, kIdSotozeiLabel})
    FindWindow(wxString::FromUTF8(name))->Show(m_model.IsZeiShown());
  // Hiding or showing controls changes what the sizers must place, so the layout is run again.
  Layout();
}

void CToolEditStockPartsDlg::ReadAndRecalc() {
  TransferDataFromWindow();
  SetInputMode();
  m_model.Recalc();
  TransferDataToWindow();
}

void CToolEditStockPartsDlg::OnCbnSelchangeComboSyumoku(wxCommandEvent& event) {
  TransferDataFromWindow();
  m_model.OnCbnSelchangeComboSyumoku(event.GetString().utf8_string());
  TransferDataToWindow();
  FindWindow(wxString::FromAscii(kIdSyumoku))->SetFocus();
}

void CToolEditStockPartsDlg::OnOK(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  // A refusal by the model leaves the dialog open with the focus on the quantity.
  if (!m_model.OnOK()) {
    FindWindow(wxString::FromAscii(kIdSuuryou))->SetFocus();
    return;
  }
  TransferDataToWindow();  // the amounts just computed must lie in their ranges too
  if (!Validate()) return;
  EndModal(wxID_OK);
}
