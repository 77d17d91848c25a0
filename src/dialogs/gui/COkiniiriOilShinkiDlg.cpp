/*
 * Edits one oil, with grade and viscosity lists that depend on the chosen type. The texts travel
 * through validators when the dialog opens and on OK, while the lists write each pick into the
 * model at once. Picking a type tells the model first and then rebuilds the three dependent lists
 * from it. Handlers and validators refer to the model's own strings, so the model must outlive the
 * dialog.
 */
#include "dialogs/gui/COkiniiriOilShinkiDlg.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/COkiniiriOilShinkiDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"
#include "tables/ConstStrings.h"

namespace {

constexpr const char* kIdOilSyu = "1015";
constexpr const char* kIdBrand = "1032";
constexpr const char* kIdOilName = "1033";
constexpr const char* kIdGrade = "1034";
constexpr const char* kIdNendoLow = "1035";
constexpr const char* kIdNendoHigh = "1036";
constexpr const char* kIdURL = "1037";

/// The items into the list, the one equal to value selected.
void Fill(wxChoice* choice, const std::vector<std::string>& items, const std::string& value) {
  choice->Clear();
  for (const std::string& item : items) choice->Append(wxString::FromUTF8(item));
  // If no item matches, the list stays unselected, because Clear dropped the old selection; value
  // is not changed here.
  choice->SetStringSelection(wxString::FromUTF8(value));
}

/// The selected item's text into value whenever the list's selection changes.
void TakeSelection(wxChoice* choice, std::string& value) {
  // The handler keeps a reference to value, so the string must live as long as the list.
  choice->Bind(wxEVT_CHOICE, [&value](wxCommandEvent& event) { value = event.GetString().utf8_string(); });
}

}  // namespace

COkiniiriOilShinkiDlg::COkiniiriOilShinkiDlg(wxWindow* parent, COkiniiriOilShinkiDlgModel& model)
    : m_model(model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("140"));
  using M = COkiniiriOilShinkiDlgModel;
  auto* brand = XRCCTRL(*this, kIdBrand, wxComboBox);
  for (const std::string& name : M::BrandItems()) brand->Append(wxString::FromUTF8(name));
  brand->SetValidator(Cp932TextValidator(&model.m_strBrand, M::kBrandLimit));
  FindWindow(wxString::FromAscii(kIdOilName))
      ->SetValidator(Cp932TextValidator(&model.m_strOilName, M::kOilNameLimit));
  wxWindow* url = FindWindow(wxString::FromAscii(kIdURL));
  url->SetValidator(Cp932TextValidator(&model.m_strURL, M::kURLLimit));
  // The transfer comes first so that the model tests what is typed now, not the address from the
  // last transfer.
  BindFieldTest(url, [this] {
    TransferDataFromWindow();
    return m_model.OnEnKillfocusEditURL();
  });

  auto* type = XRCCTRL(*this, kIdOilSyu, wxChoice);
  for (const char* name : g_strOilTypeName) type->Append(wxString::FromUTF8(name));
  type->SetSelection(model.ComboOilTypeIndex());
  // Comes before the first fill of the lists, which reads m_wOilType.
  model.StrToWordOilType();
  m_grade = XRCCTRL(*this, kIdGrade, wxChoice);
  m_nendoLow = XRCCTRL(*this, kIdNendoLow, wxChoice);
  m_nendoHigh = XRCCTRL(*this, kIdNendoHigh, wxChoice);
  // Needs the three list pointers set just above.
  AddStringComboOilAPIGrade();
  type->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
    // The model must learn the new type before the refill, since the lists are built from the
    // model and not from the event.
    m_model.OnCbnSelchangeComboOilType(event.GetSelection());
    AddStringComboOilAPIGrade();
  });
  TakeSelection(m_grade, model.m_strOilGrade);
  TakeSelection(m_nendoLow, model.m_strOilNendoLow);
  TakeSelection(m_nendoHigh, model.m_strOilNendoHigh);
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

void COkiniiriOilShinkiDlg::AddStringComboOilAPIGrade() {
  Fill(m_grade, m_model.GradeItems(m_model.m_wOilType), m_model.m_strOilGrade);
  Fill(m_nendoLow, m_model.NendoLowItems(), m_model.m_strOilNendoLow);
  Fill(m_nendoHigh, m_model.NendoHighItems(), m_model.m_strOilNendoHigh);
  // A type with only "なし" stands on it, as OK then takes it.
  const std::pair<wxChoice*, std::string*> nendos[] = {{m_nendoLow, &m_model.m_strOilNendoLow},
                                                       {m_nendoHigh, &m_model.m_strOilNendoHigh}};
  for (const auto& [nendo, value] : nendos) {
    // With one entry, index 0 is selected and its text stored. With three entries the loop leaves
    // list and string alone, even if Fill found no match. The grade list is not treated this way.
    if (nendo->GetCount() != 1) continue;
    // SetSelection raises no wxEVT_CHOICE, so the TakeSelection handler does not run and the
    // string has to be stored here.
    nendo->SetSelection(0);
    *value = nendo->GetString(0).utf8_string();
  }
}
