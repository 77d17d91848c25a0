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
#include "tables/ConstStrings.h"

namespace {

const char* const kZeiModeRadios[3] = {"1213", "1214", "1215"};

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
      {"1207", &m_model.m_strBuhinMei, M::kTextLimit},          {"1208", &m_model.m_strHinban, M::kTextLimit},
      {"1238", &m_model.m_strBuhinMaker, M::kTextLimit},        {"1237", &m_model.m_strSankouJunseiBuban, M::kTextLimit},
      {"1239", &m_model.m_strHacchuubi, 0},                     {"1221", &m_model.m_strShiharaisaki, 0},
      {"1222", &m_model.m_strBikou, M::kBikouLimit},
  };
  for (const Text& t : texts) FindWindow(wxString::FromUTF8(t.name))->SetValidator(Cp932TextValidator(t.member, t.limit));
  struct Amount {
    const char* name;
    int* member;
    int high;
  };
  const Amount amounts[] = {
      {"1210", &m_model.m_nTanka, M::kTankaMax},    {"1070", &m_model.m_nSyoukei, M::kGoukeiMax},
      {"1216", &m_model.m_nZei, M::kZeiMax},        {"1217", &m_model.m_nGoukei, M::kGoukeiMax},
      {"1219", &m_model.m_nKeihi, M::kKeihiMax},    {"1218", &m_model.m_nGoukeiKeihiKomi, M::kGoukeiMax},
  };
  for (const Amount& a : amounts) FindWindow(wxString::FromUTF8(a.name))->SetValidator(NumberRangeValidator(a.member, 0, a.high));
  FindWindow(wxS("1211"))->SetValidator(QuantityValidator(&m_model.m_dSuuryou));
  FindWindow(wxS("1212"))->SetValidator(NumberRangeValidator(&m_model.m_dZeiritu, 0.0, M::kZeirituMax, "0", "100"));
  FindWindow(wxS("1209"))->SetValidator(OleDateValidator(&m_model.m_timeKounyuubi));

  auto* syumoku = XRCCTRL(*this, "1223", wxChoice);
  for (const char* name : g_strMoneySyumokuName) syumoku->Append(wxString::FromUTF8(name));
  syumoku->Bind(wxEVT_CHOICE, &CToolEditStockPartsDlg::OnCbnSelchangeComboSyumoku, this);
  for (const char* name : kZeiModeRadios)
    XRCCTRL(*this, name, wxRadioButton)->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ReadAndRecalc(); });
  for (const char* name : {"1210", "1212", "1217", "1219"}) {
    FindWindow(wxString::FromUTF8(name))->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
      event.Skip();
      if (IsShown() && !IsBeingDeleted()) CallAfter([this] { ReadAndRecalc(); });
    });
  }
  BindFieldTest(FindWindow(wxS("1211")), [this] {
    TransferDataFromWindow();
    if (!m_model.OnEnKillfocusEditSuuryou()) return false;
    SetInputMode();
    TransferDataToWindow();
    return true;
  });
  Bind(wxEVT_BUTTON, &CToolEditStockPartsDlg::OnOK, this, wxID_OK);
  m_model.OnInitDialog();
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

bool CToolEditStockPartsDlg::TransferDataToWindow() {
  auto* syumoku = XRCCTRL(*this, "1223", wxChoice);
  syumoku->SetSelection(syumoku->FindString(wxString::FromUTF8(m_model.m_strSyumoku), true));
  if (m_model.m_iZeiMode >= 0 && m_model.m_iZeiMode < 3)
    XRCCTRL(*this, kZeiModeRadios[m_model.m_iZeiMode], wxRadioButton)->SetValue(true);
  SetInputMode();
  return wxDialog::TransferDataToWindow();
}

bool CToolEditStockPartsDlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  auto* syumoku = XRCCTRL(*this, "1223", wxChoice);
  if (syumoku->GetSelection() != wxNOT_FOUND) m_model.m_strSyumoku = syumoku->GetStringSelection().utf8_string();
  for (int mode = 0; mode < 3; ++mode)
    if (XRCCTRL(*this, kZeiModeRadios[mode], wxRadioButton)->GetValue()) m_model.m_iZeiMode = mode;
  return true;
}

void CToolEditStockPartsDlg::SetInputMode() {
  XRCCTRL(*this, "1210", wxTextCtrl)->SetEditable(m_model.IsTankaEditable());
  XRCCTRL(*this, "1217", wxTextCtrl)->SetEditable(m_model.IsGoukeiEditable());
  for (const char* name : {"1212", "1075", "1076", "1216", "1077"})
    FindWindow(wxString::FromUTF8(name))->Show(m_model.IsZeiShown());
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
  FindWindow(wxS("1223"))->SetFocus();
}

void CToolEditStockPartsDlg::OnOK(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  if (!m_model.OnOK()) {
    FindWindow(wxS("1211"))->SetFocus();
    return;
  }
  TransferDataToWindow();  // the amounts just computed must lie in their ranges too
  if (!Validate()) return;
  EndModal(wxID_OK);
}
