#include "dialogs/gui/COkiniiriTenkazaiShinkiDlg.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/COkiniiriTenkazaiShinkiDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "tables/ConstStrings.h"

COkiniiriTenkazaiShinkiDlg::COkiniiriTenkazaiShinkiDlg(wxWindow* parent, COkiniiriTenkazaiShinkiDlgModel& model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("142"));
  using M = COkiniiriTenkazaiShinkiDlgModel;
  FindWindow(wxS("1041"))->SetValidator(Cp932TextValidator(&model.m_strBrand, M::kBrandLimit));
  FindWindow(wxS("1042"))->SetValidator(Cp932TextValidator(&model.m_strTenkazaiName, M::kTenkazaiNameLimit));
  wxWindow* url = FindWindow(wxS("1043"));
  url->SetValidator(Cp932TextValidator(&model.m_strURL, M::kURLLimit));
  BindFieldTest(url, [this, &model] {
    TransferDataFromWindow();
    return model.OnEnKillfocusEditURL();
  });
  // The use is taken only from a picked entry; the field shows a use that is no entry.
  auto* youto = XRCCTRL(*this, "1015", wxComboBox);
  for (const char* name : g_strTenkazaiYoutoName) youto->Append(wxString::FromUTF8(name));
  if (const int i = model.ComboYoutoIndex(); i >= 0)
    youto->SetSelection(i);
  else
    youto->ChangeValue(wxString::FromUTF8(model.m_strYouto));
  youto->Bind(wxEVT_COMBOBOX, [&model](wxCommandEvent& event) { model.OnCbnSelchangeComboYouto(event.GetSelection()); });
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}
