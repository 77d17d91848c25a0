/*
 * Shows the basic options and stores the user's changes in the model. Three number fields go
 * through range validators bound to model members; the check boxes are converted by the transfer
 * overrides, and the unit label is only shown. There is no OK handler here: wxDialog's own one
 * validates, calls TransferDataFromWindow and closes the dialog if both succeed.
 */
#include "dialogs/gui/CToolOptionNewDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CToolOptionNewDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"

namespace {

constexpr const char* kIdSyouhizeiritu = "1277";
constexpr const char* kIdAlarmListKakuninzumiHyouji = "1278";
constexpr const char* kIdAlarmListMaxRow = "1279";
constexpr const char* kIdSoukouKyoriDefault = "1324";
constexpr const char* kIdKyoriTanni = "1325";
constexpr const char* kIdAutoOpenLastFile = "1480";
constexpr const char* kIdAutoSaveOnClose = "1588";

}  // namespace

CToolOptionNewDlg::CToolOptionNewDlg(wxWindow* parent, CToolOptionNewDlgModel& model) : m_model(model) {
  // With this style validation and transfer also reach controls nested inside other windows, not
  // just the dialog's direct children.
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("188"));
  using M = CToolOptionNewDlgModel;
  FindWindow(wxString::FromAscii(kIdSyouhizeiritu))
      ->SetValidator(NumberRangeValidator(&m_model.m_dSyouhizeiritu, M::kSyouhizeirituMin,
                                          M::kSyouhizeirituMax, "0.1", "100.0"));
  FindWindow(wxString::FromAscii(kIdSoukouKyoriDefault))
      ->SetValidator(
          NumberRangeValidator(&m_model.m_nSoukouKyoriDefault, M::kSoukouKyoriMin, M::kSoukouKyoriMax));
  FindWindow(wxString::FromAscii(kIdAlarmListMaxRow))
      ->SetValidator(NumberRangeValidator(&m_model.m_nAlarmListMaxRow, M::kAlarmRowMin, M::kAlarmRowMax));
  // Must run before the dialog is shown, since the first transfer to the controls takes the values
  // the model holds then.
  m_model.OnInitDialog();
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

bool CToolOptionNewDlg::TransferDataToWindow() {
  // The flags are integers: a nonzero value checks the box, and reading back stores 1 or 0, so a
  // stored 2 comes back as 1 when the box stays checked.
  XRCCTRL(*this, kIdAutoSaveOnClose, wxCheckBox)->SetValue(m_model.m_iAutoSaveOnClose != 0);
  XRCCTRL(*this, kIdAutoOpenLastFile, wxCheckBox)->SetValue(m_model.m_iAutoOpenLastFile != 0);
  XRCCTRL(*this, kIdAlarmListKakuninzumiHyouji, wxCheckBox)
      ->SetValue(m_model.m_bAlarmListKakuninzumiHyouji != 0);
  XRCCTRL(*this, kIdKyoriTanni, wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strKyoriTanni));
  return wxDialog::TransferDataToWindow();
}

bool CToolOptionNewDlg::TransferDataFromWindow() {
  // If a validator fails to transfer its field, the flags below are left unchanged in the model.
  if (!wxDialog::TransferDataFromWindow()) return false;
  m_model.m_iAutoSaveOnClose = XRCCTRL(*this, kIdAutoSaveOnClose, wxCheckBox)->GetValue() ? 1 : 0;
  m_model.m_iAutoOpenLastFile = XRCCTRL(*this, kIdAutoOpenLastFile, wxCheckBox)->GetValue() ? 1 : 0;
  m_model.m_bAlarmListKakuninzumiHyouji =
      XRCCTRL(*this, kIdAlarmListKakuninzumiHyouji, wxCheckBox)->GetValue() ? 1 : 0;
  return true;
}
