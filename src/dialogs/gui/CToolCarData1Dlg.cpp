#include "dialogs/gui/CToolCarData1Dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CToolCarData1DlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "platform/Cp932.h"
#include "tables/ConstStrings.h"
#include "settings/CSetteiShopData.h"

namespace {

// The list's own prefix search, as the unit and engine type are looked up when the dialog opens.
int FindPrefixNoCase(const wxItemContainerImmutable& list, const std::string& prefix) {
  if (prefix.empty()) return wxNOT_FOUND;
  const wxString wanted = wxString::FromUTF8(prefix).Lower();
  for (unsigned i = 0; i < list.GetCount(); ++i)
    if (list.GetString(i).Lower().StartsWith(wanted)) return static_cast<int>(i);
  return wxNOT_FOUND;
}

}  // namespace

CToolCarData1Dlg::CToolCarData1Dlg(wxWindow* parent, CToolCarData1DlgModel& model, ShopPicker pickShop)
    : m_model(model), m_pickShop(std::move(pickShop)) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("149"));
  using M = CToolCarData1DlgModel;
  struct Field {
    const char* name;
    std::string* member;
    int limit;
    int flags;
  };
  const Field fields[] = {
      {"1129", &m_model.m_strAisyou, M::kAisyouLimit, Cp932TextValidator::kPlain},
      {"1128", &m_model.m_strMaker, M::kMakerLimit, Cp932TextValidator::kPlain},
      {"1131", &m_model.m_strCarName, M::kCarNameLimit, Cp932TextValidator::kPlain},
      {"1130", &m_model.m_strGrade, M::kGradeLimit, Cp932TextValidator::kPlain},
      {"1560", &m_model.m_strNenshiki, 0, Cp932TextValidator::kDigits},
      {"1132", &m_model.m_strGendoukiSyurui, 0, Cp932TextValidator::kPlain},
      {"1587", &m_model.m_strBodyColor, 0, Cp932TextValidator::kPlain},
      {"1585", &m_model.m_strTransmission, 0, Cp932TextValidator::kPlain},
      {"1586", &m_model.m_strHandle, 0, Cp932TextValidator::kPlain},
      {"1135", &m_model.m_strShopName, 0, Cp932TextValidator::kPlain},
      {"1133", &m_model.m_strOrgaNo, M::kOrgaNoLimit, Cp932TextValidator::kPlain},
      {"1319", &m_model.m_strBikou, M::kBikouLimit, Cp932TextValidator::kPlain},
  };
  for (const Field& f : fields)
    FindWindow(wxString::FromUTF8(f.name))->SetValidator(Cp932TextValidator(f.member, f.limit, f.flags));

  // Opening: the unit and engine lists, the manufacture date, the item states, then the members.
  auto* unit = XRCCTRL(*this, "1335", wxChoice);
  for (const char* name : g_strNenpiTanniName) unit->Append(wxString::FromUTF8(name));
  auto* engine = XRCCTRL(*this, "1132", wxComboBox);
  for (const char* name : g_strGendoukiSyuruiName) engine->Append(wxString::FromUTF8(name));
  m_model.SetSeizouNengappi();

  XRCCTRL(*this, "1284", wxCheckBox)->Bind(wxEVT_CHECKBOX, &CToolCarData1Dlg::OnBnClickedCheckNenpikei, this);
  XRCCTRL(*this, "1025", wxButton)->Bind(wxEVT_BUTTON, &CToolCarData1Dlg::OnBnClickedButtonShopSelect, this);
  XRCCTRL(*this, "1025", wxButton)->Enable(static_cast<bool>(m_pickShop));
  XRCCTRL(*this, "1133", wxTextCtrl)->Bind(wxEVT_KILL_FOCUS, &CToolCarData1Dlg::OnEnKillfocusEditOrgaNo, this);
  XRCCTRL(*this, "1128", wxTextCtrl)->Bind(wxEVT_KILL_FOCUS, &CToolCarData1Dlg::OnEnKillfocusEditOrgaNo, this);
  Bind(wxEVT_BUTTON, &CToolCarData1Dlg::OnOK, this, wxID_OK);
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

bool CToolCarData1Dlg::TransferDataToWindow() {
  SetItemEnable();
  XRCCTRL(*this, "1284", wxCheckBox)->SetValue(m_model.m_bNenpikei != 0);
  XRCCTRL(*this, "1336", wxCheckBox)->SetValue(m_model.m_bHaioku != 0);
  auto* unit = XRCCTRL(*this, "1335", wxChoice);
  unit->SetSelection(FindPrefixNoCase(*unit, m_model.m_strNenpikeiTanni));
  auto* kyori = XRCCTRL(*this, "1134", wxChoice);
  kyori->SetSelection(m_model.m_nKyoriTanni >= 0 && m_model.m_nKyoriTanni < static_cast<int>(kyori->GetCount())
                          ? m_model.m_nKyoriTanni
                          : wxNOT_FOUND);
  XRCCTRL(*this, "1589", wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strSeizouNengappi));
  // The engine type is matched against the list, but what the member holds is shown as it is.
  auto* engine = XRCCTRL(*this, "1132", wxComboBox);
  engine->SetSelection(FindPrefixNoCase(*engine, m_model.m_strGendoukiSyurui));
  return wxDialog::TransferDataToWindow();
}

bool CToolCarData1Dlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  m_model.m_bNenpikei = XRCCTRL(*this, "1284", wxCheckBox)->GetValue() ? 1 : 0;
  m_model.m_bHaioku = XRCCTRL(*this, "1336", wxCheckBox)->GetValue() ? 1 : 0;
  const int unit = XRCCTRL(*this, "1335", wxChoice)->GetSelection();
  m_model.m_strNenpikeiTanni =
      unit == wxNOT_FOUND ? std::string() : XRCCTRL(*this, "1335", wxChoice)->GetString(unit).utf8_string();
  const int kyori = XRCCTRL(*this, "1134", wxChoice)->GetSelection();
  m_model.m_nKyoriTanni = kyori == wxNOT_FOUND ? 0 : kyori;
  return true;
}

void CToolCarData1Dlg::SetItemEnable() {
  const bool shown = m_model.IsNenpikeiTanniShown();
  FindWindow(wxS("1366"))->Show(shown);
  FindWindow(wxS("1335"))->Show(shown);
  const bool shinki = m_model.AreShinkiItemsEnabled();
  FindWindow(wxS("1479"))->Show(shinki);
  for (const char* name : {"1284", "1335", "1132", "1134"}) FindWindow(wxString::FromUTF8(name))->Enable(shinki);
  Layout();
}

void CToolCarData1Dlg::OnBnClickedCheckNenpikei(wxCommandEvent&) {
  TransferDataFromWindow();
  SetItemEnable();
}

void CToolCarData1Dlg::OnBnClickedButtonShopSelect(wxCommandEvent&) {
  TransferDataFromWindow();
  CSetteiShopData picked;
  if (!m_pickShop || !m_pickShop(this, picked)) return;
  m_model.SelectShop(picked);
  TransferDataToWindow();
}

void CToolCarData1Dlg::OnEnKillfocusEditOrgaNo(wxFocusEvent& event) {
  event.Skip();
  if (IsBeingDeleted() || !IsShown()) return;  // the focus leaves as the dialog closes
  TransferDataFromWindow();
  m_model.SetSeizouNengappi();
  TransferDataToWindow();
}

void CToolCarData1Dlg::OnOK(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  switch (m_model.OnOK()) {
    case CToolCarData1DlgModel::OkResult::close:
      EndModal(wxID_OK);
      return;
    case CToolCarData1DlgModel::OkResult::stayOnNenpikeiTanni:
      FindWindow(wxS("1335"))->SetFocus();
      return;
    case CToolCarData1DlgModel::OkResult::stay:
      return;
  }
}
