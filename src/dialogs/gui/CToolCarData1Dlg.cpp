/*
 * Edits a car's basic data, with the model deciding which items are shown, enabled and accepted.
 * Validators carry the table's text fields, and the transfer overrides add the check boxes, lists
 * and date label. Handlers follow one pattern: take the controls into the model, let it work, then
 * refresh the window from it. Taking the controls first matters, because the refresh would
 * otherwise overwrite unsaved typing. The shop picker is supplied by the caller and may be empty.
 */
#include "dialogs/gui/CToolCarData1Dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <string>

#include "dialogs/CToolCarData1DlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"
#include "platform/Cp932.h"
#include "settings/CSetteiShopData.h"
#include "tables/ConstStrings.h"

namespace {

constexpr const char* kIdShopSelect = "1025";
constexpr const char* kIdMaker = "1128";
constexpr const char* kIdGendoukiSyurui = "1132";
constexpr const char* kIdOrgaNo = "1133";
constexpr const char* kIdKyoriTanni = "1134";
constexpr const char* kIdNenpikeiTuki = "1284";
constexpr const char* kIdNenpikeiTanni = "1335";
constexpr const char* kIdHaioku = "1336";
constexpr const char* kIdNenpikeiTanniLabel = "1366";
constexpr const char* kIdShinkiNotice = "1479";
constexpr const char* kIdSeizouNengappi = "1589";

// The list's own prefix search, as the unit and engine type are looked up when the dialog opens.
int FindPrefixNoCase(const wxItemContainerImmutable& list, const std::string& prefix) {
  // Every text starts with an empty prefix, so without this test an empty member would select the
  // first item.
  if (prefix.empty()) return wxNOT_FOUND;
  // Both sides are lowered and the first hit wins: "ab" against "xab", "ABC", "abd" gives 1.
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
  // Each row names its control by number and its string by pointer to member; bDigits picks the
  // validator's digit mode.
  for (const CToolCarData1DlgModel::TextField& f : CToolCarData1DlgModel::kTextFields)
    FindWindow(wxString::FromUTF8(std::to_string(f.nControl)))
        ->SetValidator(
            Cp932TextValidator(&(m_model.*f.member), f.nLimit,
                               f.bDigits ? Cp932TextValidator::kDigits : Cp932TextValidator::kPlain));

  // Opening: the unit and engine lists, the manufacture date, the item states, then the members.
  auto* unit = XRCCTRL(*this, kIdNenpikeiTanni, wxChoice);
  // The lists must be filled before TransferDataToWindow runs, as it looks the stored texts up in
  // them.
  for (const char* name : g_strNenpiTanniName) unit->Append(wxString::FromUTF8(name));
  auto* engine = XRCCTRL(*this, kIdGendoukiSyurui, wxComboBox);
  for (const char* name : g_strGendoukiSyuruiName) engine->Append(wxString::FromUTF8(name));
  // Prepares the date text before the opening transfer puts it into the label.
  m_model.SetSeizouNengappi();

  XRCCTRL(*this, kIdNenpikeiTuki, wxCheckBox)
      ->Bind(wxEVT_CHECKBOX, &CToolCarData1Dlg::OnBnClickedCheckNenpikei, this);
  XRCCTRL(*this, kIdShopSelect, wxButton)
      ->Bind(wxEVT_BUTTON, &CToolCarData1Dlg::OnBnClickedButtonShopSelect, this);
  // Without a picker, which is the default, the button is disabled.
  XRCCTRL(*this, kIdShopSelect, wxButton)->Enable(static_cast<bool>(m_pickShop));
  XRCCTRL(*this, kIdOrgaNo, wxTextCtrl)
      ->Bind(wxEVT_KILL_FOCUS, &CToolCarData1Dlg::OnEnKillfocusEditOrgaNo, this);
  // The maker field shares the handler of the number field, so leaving either one refreshes the
  // manufacture date.
  XRCCTRL(*this, kIdMaker, wxTextCtrl)
      ->Bind(wxEVT_KILL_FOCUS, &CToolCarData1Dlg::OnEnKillfocusEditOrgaNo, this);
  Bind(wxEVT_BUTTON, &CToolCarData1Dlg::OnOK, this, wxID_OK);
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

bool CToolCarData1Dlg::TransferDataToWindow() {
  SetItemEnable();
  XRCCTRL(*this, kIdNenpikeiTuki, wxCheckBox)->SetValue(m_model.m_bNenpikei != 0);
  XRCCTRL(*this, kIdHaioku, wxCheckBox)->SetValue(m_model.m_bHaioku != 0);
  auto* unit = XRCCTRL(*this, kIdNenpikeiTanni, wxChoice);
  // No match gives wxNOT_FOUND, which clears the selection.
  unit->SetSelection(FindPrefixNoCase(*unit, m_model.m_strNenpikeiTanni));
  auto* kyori = XRCCTRL(*this, kIdKyoriTanni, wxChoice);
  // Guards the index against the list's size. With two entries, 0 and 1 are selected, while -1 and
  // 2 select nothing and come back as 0 from TransferDataFromWindow.
  kyori->SetSelection(m_model.m_nKyoriTanni >= 0 &&
                              m_model.m_nKyoriTanni < static_cast<int>(kyori->GetCount())
                          ? m_model.m_nKyoriTanni
                          : wxNOT_FOUND);
  XRCCTRL(*this, kIdSeizouNengappi, wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strSeizouNengappi));
  // The engine type is matched against the list, but what the member holds is shown as it is.
  auto* engine = XRCCTRL(*this, kIdGendoukiSyurui, wxComboBox);
  engine->SetSelection(FindPrefixNoCase(*engine, m_model.m_strGendoukiSyurui));
  // The base call comes last so that the validators write their texts after the selection above
  // has changed the combo box.
  return wxDialog::TransferDataToWindow();
}

bool CToolCarData1Dlg::TransferDataFromWindow() {
  // When a validator fails, the check box and list members below keep their old values.
  if (!wxDialog::TransferDataFromWindow()) return false;
  m_model.m_bNenpikei = XRCCTRL(*this, kIdNenpikeiTuki, wxCheckBox)->GetValue() ? 1 : 0;
  m_model.m_bHaioku = XRCCTRL(*this, kIdHaioku, wxCheckBox)->GetValue() ? 1 : 0;
  const int unit = XRCCTRL(*this, kIdNenpikeiTanni, wxChoice)->GetSelection();
  // Stores the full text of the item, so a member that held only its beginning is completed by a
  // round trip. No selection stores an empty string.
  m_model.m_strNenpikeiTanni =
      unit == wxNOT_FOUND ? std::string()
                          : XRCCTRL(*this, kIdNenpikeiTanni, wxChoice)->GetString(unit).utf8_string();
  const int kyori = XRCCTRL(*this, kIdKyoriTanni, wxChoice)->GetSelection();
  m_model.m_nKyoriTanni = kyori == wxNOT_FOUND ? 0 : kyori;
  return true;
}

// Applies two separate rules of the model: one shows or hides the unit with its label, the other
// enables four controls and shows the notice. The unit list obeys both, so it can be visible yet
// disabled.
void CToolCarData1Dlg::SetItemEnable() {
  const bool shown = m_model.IsNenpikeiTanniShown();
  FindWindow(wxString::FromAscii(kIdNenpikeiTanniLabel))->Show(shown);
  FindWindow(wxString::FromAscii(kIdNenpikeiTanni))->Show(shown);
  const bool shinki = m_model.AreShinkiItemsEnabled();
  FindWindow(wxString::FromAscii(kIdShinkiNotice))->Show(shinki);
  for (const char* name : {kIdNenpikeiTuki, kIdNenpikeiTanni, kIdGendoukiSyurui, kIdKyoriTanni})
    FindWindow(wxString::FromUTF8(name))->Enable(shinki);
  // Showing or hiding a window does not rearrange its sizer, so the layout is redone here.
  Layout();
}

void CToolCarData1Dlg::OnBnClickedCheckNenpikei(wxCommandEvent&) {
  // The model must have the new check box state before SetItemEnable asks it what to show.
  TransferDataFromWindow();
  SetItemEnable();
}

void CToolCarData1Dlg::OnBnClickedButtonShopSelect(wxCommandEvent&) {
  // Saves what has been typed, since the refresh at the end rewrites the controls from the model.
  TransferDataFromWindow();
  CSetteiShopData picked;
  // Calling an empty std::function would throw, so it is tested first. After a cancelled pick the
  // shop is not applied, but the model keeps the values just transferred.
  if (!m_pickShop || !m_pickShop(this, picked)) return;
  m_model.SelectShop(picked);
  TransferDataToWindow();
}

void CToolCarData1Dlg::OnEnKillfocusEditOrgaNo(wxFocusEvent& event) {
  // The native control needs the focus event too, so it is passed on even when the handler returns
  // early.
  event.Skip();
  if (IsBeingDeleted() || !IsShown()) return;  // the focus leaves as the dialog closes
  TransferDataFromWindow();
  // Works from the members just transferred; the transfer that follows shows the new date.
  m_model.SetSeizouNengappi();
  TransferDataToWindow();
}

// Replaces wxDialog's own OK handling, as the event is not skipped, so validation, transfer and
// closing all have to be done here.
void CToolCarData1Dlg::OnOK(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  // Only close ends the dialog. The other two results keep it open, and stayOnNenpikeiTanni also
  // moves the focus to the unit list.
  switch (m_model.OnOK()) {
    case CToolCarData1DlgModel::OkResult::close: EndModal(wxID_OK); return;
    case CToolCarData1DlgModel::OkResult::stayOnNenpikeiTanni:
      FindWindow(wxString::FromAscii(kIdNenpikeiTanni))->SetFocus();
      return;
    case CToolCarData1DlgModel::OkResult::stay: return;
  }
}
