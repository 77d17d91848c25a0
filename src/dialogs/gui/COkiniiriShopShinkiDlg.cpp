/*
 * Edits one shop through a table of text fields, a category list, a brand list and a check box.
 * Validators carry the texts, and the two transfer overrides add the check box. A picked category
 * goes straight to the model, which then supplies the brands for the second list. Fields with a
 * test are checked by the model after a fresh transfer from the controls.
 */
#include "dialogs/gui/COkiniiriShopShinkiDlg.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/COkiniiriShopShinkiDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"
#include "tables/ConstStrings.h"

namespace {

constexpr const char* kIdSyubetu = "1044";
constexpr const char* kIdKeiretu = "1335";
constexpr const char* kIdSelf = "1364";

}  // namespace

COkiniiriShopShinkiDlg::COkiniiriShopShinkiDlg(wxWindow* parent, COkiniiriShopShinkiDlgModel& model)
    : m_model(model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("144"));
  using M = COkiniiriShopShinkiDlgModel;
  // Each row gives a control number, a pointer to a string member and a limit. The number is also
  // the window name: nControl 1335 would look up "1335".
  for (const M::TextField& f : M::kTextFields) {
    wxWindow* field = FindWindow(wxString::FromUTF8(std::to_string(f.nControl)));
    field->SetValidator(Cp932TextValidator(&(m_model.*f.member), f.nLimit));
    if (f.test == M::Test::none) continue;
    // f is captured by reference, which works because it refers to an element of the static table
    // and not to a loop copy.
    BindFieldTest(field, [this, &f] {
      TransferDataFromWindow();
      return m_model.TestField(f);
    });
  }
  // The category is taken only from a picked entry; the field shows a category that is no entry.
  auto* syubetu = XRCCTRL(*this, kIdSyubetu, wxComboBox);
  for (const char* name : g_strShopSyubetuName) syubetu->Append(wxString::FromUTF8(name));
  // A negative index means the category is not in the list, so its text is shown without selecting
  // anything.
  if (const int i = m_model.ComboSyubetuIndex(); i >= 0)
    syubetu->SetSelection(i);
  else
    syubetu->ChangeValue(wxString::FromUTF8(m_model.m_strShopSyubetu));
  syubetu->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
    m_model.OnCbnSelchangeComboSyubetu(event.GetSelection());
    SetComboKeiretu();
  });
  // Setting the category from code raises no wxEVT_COMBOBOX, so the first fill of the brands is
  // called directly.
  SetComboKeiretu();
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

void COkiniiriShopShinkiDlg::SetComboKeiretu() {
  auto* keiretu = XRCCTRL(*this, kIdKeiretu, wxComboBox);
  // Clear empties the text as well as the items, so the entry is saved first and put back after
  // the refill, even if the new list lacks it.
  const wxString typed = keiretu->GetValue();
  keiretu->Clear();
  for (const std::string& brand : m_model.SetComboKeiretu()) keiretu->Append(wxString::FromUTF8(brand));
  keiretu->ChangeValue(typed);
}

bool COkiniiriShopShinkiDlg::TransferDataToWindow() {
  // Only 1 shows as checked. A value of 2 would show unchecked and be stored as 0 by the next
  // transfer back.
  XRCCTRL(*this, kIdSelf, wxCheckBox)->SetValue(m_model.m_bSelf == 1);
  return wxDialog::TransferDataToWindow();
}

bool COkiniiriShopShinkiDlg::TransferDataFromWindow() {
  // If a validator fails, m_bSelf keeps its old value.
  if (!wxDialog::TransferDataFromWindow()) return false;
  m_model.m_bSelf = XRCCTRL(*this, kIdSelf, wxCheckBox)->GetValue() ? 1 : 0;
  return true;
}
