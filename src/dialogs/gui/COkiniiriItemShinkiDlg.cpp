/*
 * Ties four text controls to four strings of the model through validators and adds no handlers of
 * its own. wxDialog fills the controls on opening and, on OK, validates and copies them back
 * before closing. The validators point into the model, so it must outlive the dialog.
 */
#include "dialogs/gui/COkiniiriItemShinkiDlg.h"

#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/COkiniiriItemShinkiDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"

namespace {

constexpr const char* kIdHinmei = "1319";
constexpr const char* kIdBrand = "1391";
constexpr const char* kIdSyubetu = "1392";
constexpr const char* kIdURL = "1393";

}  // namespace

COkiniiriItemShinkiDlg::COkiniiriItemShinkiDlg(wxWindow* parent, COkiniiriItemShinkiDlgModel& model) {
  // Lets validation and transfer reach controls nested in panels, not just direct children.
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("180"));
  using M = COkiniiriItemShinkiDlgModel;
  FindWindow(wxString::FromAscii(kIdBrand))
      ->SetValidator(Cp932TextValidator(&model.m_strBrand, M::kBrandLimit));
  FindWindow(wxString::FromAscii(kIdHinmei))
      ->SetValidator(Cp932TextValidator(&model.m_strHinmei, M::kHinmeiLimit));
  FindWindow(wxString::FromAscii(kIdSyubetu))->SetValidator(Cp932TextValidator(&model.m_strSyubetu, 0));
  FindWindow(wxString::FromAscii(kIdURL))->SetValidator(Cp932TextValidator(&model.m_strURL, 0));
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}
