#include "dialogs/gui/COkiniiriItemShinkiDlg.h"

#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/COkiniiriItemShinkiDlgModel.h"
#include "dialogs/gui/DialogValidators.h"

COkiniiriItemShinkiDlg::COkiniiriItemShinkiDlg(wxWindow* parent, COkiniiriItemShinkiDlgModel& model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("180"));
  using M = COkiniiriItemShinkiDlgModel;
  FindWindow(wxS("1391"))->SetValidator(Cp932TextValidator(&model.m_strBrand, M::kBrandLimit));
  FindWindow(wxS("1319"))->SetValidator(Cp932TextValidator(&model.m_strHinmei, M::kHinmeiLimit));
  FindWindow(wxS("1392"))->SetValidator(Cp932TextValidator(&model.m_strSyubetu, 0));
  FindWindow(wxS("1393"))->SetValidator(Cp932TextValidator(&model.m_strURL, 0));
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}
