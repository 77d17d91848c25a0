/*
 * Edits one additive: three texts through validators and the use through a combo box. The texts
 * reach the model on OK or when the address is tested, whereas a picked use is passed on at once.
 * wxDialog's own OK handling validates, transfers and closes. No member keeps the model, but the
 * validators and handlers refer to it, so it must outlive the dialog.
 */
#include "dialogs/gui/COkiniiriTenkazaiShinkiDlg.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/COkiniiriTenkazaiShinkiDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"
#include "tables/ConstStrings.h"

namespace {

constexpr const char* kIdYouto = "1015";
constexpr const char* kIdBrand = "1041";
constexpr const char* kIdTenkazaiName = "1042";
constexpr const char* kIdURL = "1043";

}  // namespace

COkiniiriTenkazaiShinkiDlg::COkiniiriTenkazaiShinkiDlg(wxWindow* parent,
                                                       COkiniiriTenkazaiShinkiDlgModel& model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("142"));
  using M = COkiniiriTenkazaiShinkiDlgModel;
  FindWindow(wxString::FromAscii(kIdBrand))
      ->SetValidator(Cp932TextValidator(&model.m_strBrand, M::kBrandLimit));
  FindWindow(wxString::FromAscii(kIdTenkazaiName))
      ->SetValidator(Cp932TextValidator(&model.m_strTenkazaiName, M::kTenkazaiNameLimit));
  wxWindow* url = FindWindow(wxString::FromAscii(kIdURL));
  url->SetValidator(Cp932TextValidator(&model.m_strURL, M::kURLLimit));
  // Copies all validated fields, not just the address, so the model tests the current text.
  BindFieldTest(url, [this, &model] {
    TransferDataFromWindow();
    return model.OnEnKillfocusEditURL();
  });
  // The use is taken only from a picked entry; the field shows a use that is no entry.
  auto* youto = XRCCTRL(*this, kIdYouto, wxComboBox);
  for (const char* name : g_strTenkazaiYoutoName) youto->Append(wxString::FromUTF8(name));
  // An index of 0 or more selects that entry; a negative one shows the stored text with nothing
  // selected.
  if (const int i = model.ComboYoutoIndex(); i >= 0)
    youto->SetSelection(i);
  else
    youto->ChangeValue(wxString::FromUTF8(model.m_strYouto));
  // Bound to picks from the list only, so typing in the field does not call the model.
  youto->Bind(wxEVT_COMBOBOX,
              [&model](wxCommandEvent& event) { model.OnCbnSelchangeComboYouto(event.GetSelection()); });
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}
