#include "dialogs/gui/CToolOptionNewDlg.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CToolOptionNewDlgModel.h"
#include "dialogs/gui/DialogValidators.h"

CToolOptionNewDlg::CToolOptionNewDlg(wxWindow* parent, CToolOptionNewDlgModel& model) : m_model(model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("188"));
  using M = CToolOptionNewDlgModel;
  FindWindow(wxS("1277"))
      ->SetValidator(NumberRangeValidator(&m_model.m_dSyouhizeiritu, M::kSyouhizeirituMin, M::kSyouhizeirituMax,
                                          "0.1", "100.0"));
  FindWindow(wxS("1324"))
      ->SetValidator(NumberRangeValidator(&m_model.m_nSoukouKyoriDefault, M::kSoukouKyoriMin, M::kSoukouKyoriMax));
  FindWindow(wxS("1279"))
      ->SetValidator(NumberRangeValidator(&m_model.m_nAlarmListMaxRow, M::kAlarmRowMin, M::kAlarmRowMax));
  m_model.OnInitDialog();
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

bool CToolOptionNewDlg::TransferDataToWindow() {
  XRCCTRL(*this, "1588", wxCheckBox)->SetValue(m_model.m_iAutoSaveOnClose != 0);
  XRCCTRL(*this, "1480", wxCheckBox)->SetValue(m_model.m_iAutoOpenLastFile != 0);
  XRCCTRL(*this, "1278", wxCheckBox)->SetValue(m_model.m_bAlarmListKakuninzumiHyouji != 0);
  XRCCTRL(*this, "1325", wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strKyoriTanni));
  return wxDialog::TransferDataToWindow();
}

bool CToolOptionNewDlg::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  m_model.m_iAutoSaveOnClose = XRCCTRL(*this, "1588", wxCheckBox)->GetValue() ? 1 : 0;
  m_model.m_iAutoOpenLastFile = XRCCTRL(*this, "1480", wxCheckBox)->GetValue() ? 1 : 0;
  m_model.m_bAlarmListKakuninzumiHyouji = XRCCTRL(*this, "1278", wxCheckBox)->GetValue() ? 1 : 0;
  return true;
}
