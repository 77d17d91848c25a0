#include "myweb/gui/CMyWebGroupDataEditDlg.h"

#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/DialogValidators.h"
#include "myweb/CMyWebGroupDataEditDlgModel.h"

using M = CMyWebGroupDataEditDlgModel;

CMyWebGroupDataEditDlg::CMyWebGroupDataEditDlg(wxWindow* parent, CMyWebGroupDataEditDlgModel& model) : m_model(model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("198"));
  FindWindow(wxS("1481"))->SetValidator(Cp932TextValidator(&m_model.m_strGroupTitle, M::kTitleMax));
  FindWindow(wxS("1319"))->SetValidator(Cp932TextValidator(&m_model.m_strGroupFileName, M::kFileNameMax));
  FindWindow(wxS("1485"))->SetValidator(Cp932TextValidator(&m_model.m_strComment, M::kCommentMax));
  m_picture = std::make_unique<mywebgui::PictureControls>(
      *this, m_model, mywebgui::PictureControlNames{"1496", "1482", "1474", "1362", "1322", "1495", "1462", "1464"},
      M::kGazouTitleMax, M::kGazouFileNameMax, true);
  Bind(wxEVT_BUTTON, &CMyWebGroupDataEditDlg::OnOK, this, wxID_OK);
  m_model.OnInitDialog();
  TransferDataToWindow();
  m_picture->Enable();
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

bool CMyWebGroupDataEditDlg::TransferDataToWindow() {
  mywebgui::SetCheck(*this, "1483", m_model.m_bYuukou);
  mywebgui::SetCheck(*this, "1484", m_model.m_bNewMark);
  mywebgui::SetCheck(*this, "1500", m_model.m_bJikanSyuukeiJogai);
  mywebgui::SetCheck(*this, "1509", m_model.m_bHidukeHyoujiJogai);
  m_picture->TransferTo();
  return wxDialog::TransferDataToWindow();
}

bool CMyWebGroupDataEditDlg::TransferDataFromWindow() {
  m_model.m_bYuukou = mywebgui::GetCheck(*this, "1483");
  m_model.m_bNewMark = mywebgui::GetCheck(*this, "1484");
  m_model.m_bJikanSyuukeiJogai = mywebgui::GetCheck(*this, "1500");
  m_model.m_bHidukeHyoujiJogai = mywebgui::GetCheck(*this, "1509");
  m_picture->TransferFrom();
  return wxDialog::TransferDataFromWindow();
}

void CMyWebGroupDataEditDlg::OnOK(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  switch (m_model.CheckInput()) {
    case M::kFocusNone: EndModal(wxID_OK); return;
    case M::kFocusTitle: FindWindow(wxS("1481"))->SetFocus(); return;
    case M::kFocusFileName: FindWindow(wxS("1319"))->SetFocus(); return;
    case M::kFocusGazouTitle: FindWindow(wxS("1482"))->SetFocus(); return;
    case M::kFocusSansyou1: FindWindow(wxS("1362"))->SetFocus(); return;
  }
}
