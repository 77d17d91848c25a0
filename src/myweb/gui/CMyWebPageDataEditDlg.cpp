#include "myweb/gui/CMyWebPageDataEditDlg.h"

#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/DialogValidators.h"
#include "myweb/CMyWebPageDataEditDlgModel.h"

using M = CMyWebPageDataEditDlgModel;

CMyWebPageDataEditDlg::CMyWebPageDataEditDlg(wxWindow* parent, CMyWebPageDataEditDlgModel& model) : m_model(model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("199"));
  FindWindow(wxS("1491"))->SetValidator(Cp932TextValidator(&m_model.m_strPageTitle, M::kTitleMax));
  FindWindow(wxS("1319"))->SetValidator(Cp932TextValidator(&m_model.m_strPageFileName, M::kFileNameMax));
  FindWindow(wxS("1485"))->SetValidator(Cp932TextValidator(&m_model.m_strPageReport, M::kReportMax));
  m_picture = std::make_unique<mywebgui::PictureControls>(
      *this, m_model, mywebgui::PictureControlNames{"1498", "1492", "1474", "1362", "1322", "1462", "1464", "1466"},
      M::kGazouTitleMax, M::kGazouFileNameMax, true);
  Bind(wxEVT_BUTTON, &CMyWebPageDataEditDlg::OnOK, this, wxID_OK);
  m_model.OnInitDialog();
  TransferDataToWindow();
  m_picture->Enable();
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

bool CMyWebPageDataEditDlg::TransferDataToWindow() {
  mywebgui::SetCheck(*this, "1493", m_model.m_bYuukou);
  mywebgui::SetCheck(*this, "1494", m_model.m_bNewMark);
  mywebgui::SetCheck(*this, "1501", m_model.m_bJikanSyuukeiJogai);
  mywebgui::SetCheck(*this, "1510", m_model.m_bHidukeHyoujiJogai);
  m_picture->TransferTo();
  return wxDialog::TransferDataToWindow();
}

bool CMyWebPageDataEditDlg::TransferDataFromWindow() {
  m_model.m_bYuukou = mywebgui::GetCheck(*this, "1493");
  m_model.m_bNewMark = mywebgui::GetCheck(*this, "1494");
  m_model.m_bJikanSyuukeiJogai = mywebgui::GetCheck(*this, "1501");
  m_model.m_bHidukeHyoujiJogai = mywebgui::GetCheck(*this, "1510");
  m_picture->TransferFrom();
  return wxDialog::TransferDataFromWindow();
}

void CMyWebPageDataEditDlg::OnOK(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  switch (m_model.CheckInput()) {
    case M::Focus::kFocusNone: EndModal(wxID_OK); return;
    case M::Focus::kFocusTitle: FindWindow(wxS("1491"))->SetFocus(); return;
    case M::Focus::kFocusFileName: FindWindow(wxS("1319"))->SetFocus(); return;
    case M::Focus::kFocusGazouTitle: FindWindow(wxS("1492"))->SetFocus(); return;
    case M::Focus::kFocusSansyou1: FindWindow(wxS("1362"))->SetFocus(); return;
  }
}
