#include "myweb/gui/CMyWebPageSectionDataEditDlg.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/DialogValidators.h"
#include "myweb/CMyWebPageSectionDataEditDlgModel.h"
#include "myweb/CToolMyWebOptionDlgModel.h"
#include "myweb/gui/CToolMyWebOptionDlg.h"

using M = CMyWebPageSectionDataEditDlgModel;

namespace {

struct LinkNames {
  const char* check;
  const char* title;
  const char* url;
};
constexpr LinkNames kLinks[M::kLinkCount] = {{"1427", "1525", "1485"},
                                             {"1429", "1409", "1521"},
                                             {"1435", "1526", "1522"},
                                             {"1530", "1527", "1523"},
                                             {"1531", "1528", "1524"}};

}  // namespace

CMyWebPageSectionDataEditDlg::CMyWebPageSectionDataEditDlg(wxWindow* parent,
                                                           CMyWebPageSectionDataEditDlgModel& model)
    : m_model(model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("201"));
  FindWindow(wxS("1517"))->SetValidator(Cp932TextValidator(&m_model.m_strSectionTitle, M::kSectionTitleMax));
  FindWindow(wxS("1474"))->SetValidator(Cp932TextValidator(&m_model.m_strSectionReport, M::kReportMax));
  FindWindow(wxS("1534"))->SetValidator(Cp932TextValidator(&m_model.m_strWebPageTitleInPageSection, 0));
  FindWindow(wxS("1533"))->SetValidator(Cp932TextValidator(&m_model.m_strWebPageFileNameInPageSection, 0));
  for (std::size_t i = 0; i < M::kLinkCount; ++i) {
    FindWindow(wxString::FromUTF8(kLinks[i].title))
        ->SetValidator(Cp932TextValidator(&m_model.m_strLinkTitle[i], M::kLinkTextMax));
    FindWindow(wxString::FromUTF8(kLinks[i].url))
        ->SetValidator(Cp932TextValidator(&m_model.m_strLinkURL[i], M::kLinkTextMax));
    FindWindow(wxString::FromUTF8(kLinks[i].check))->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
      EnableControls();
    });
  }
  m_picture = std::make_unique<mywebgui::PictureControls>(
      *this, m_model,
      mywebgui::PictureControlNames{"1493", "1319", "1518", "1535", "1541", "1464", "1466", "1542"},
      M::kGazouTitleMax, 0, false);
  // The picture check enables the links too (both follow one "EnableControls").
  FindWindow(wxS("1493"))->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
    event.Skip();
    CallAfter([this] { EnableControls(); });
  });
  m_model.runPageChooser = [this](CToolMyWebOptionDlgModel& chooser) {
    CToolMyWebOptionDlg dialog(this, chooser);
    return dialog.ShowModal() == wxID_OK;
  };
  mywebgui::OnButton(*this, "1362", [this] {
    TransferDataFromWindow();
    m_model.OnWebPageSelect();
    TransferDataToWindow();
  });
  Bind(wxEVT_BUTTON, &CMyWebPageSectionDataEditDlg::OnOK, this, wxID_OK);
  m_model.OnInitDialog();
  TransferDataToWindow();
  EnableControls();
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

void CMyWebPageSectionDataEditDlg::EnableControls() {
  m_picture->Enable();
  for (std::size_t i = 0; i < M::kLinkCount; ++i) {
    mywebgui::EnableByName(*this, kLinks[i].title, m_model.IsLinkEnabled(static_cast<int>(i)));
    mywebgui::EnableByName(*this, kLinks[i].url, m_model.IsLinkEnabled(static_cast<int>(i)));
  }
}

bool CMyWebPageSectionDataEditDlg::TransferDataToWindow() {
  mywebgui::SetCheck(*this, "1519", m_model.m_bYuukou);
  mywebgui::SetCheck(*this, "1520", m_model.m_bNewMark);
  mywebgui::SetCheck(*this, "1318", m_model.m_bJikanSyuukeiJogai);
  for (std::size_t i = 0; i < M::kLinkCount; ++i)
    mywebgui::SetCheck(*this, kLinks[i].check, m_model.m_bLinkYuukou[i]);
  m_picture->TransferTo();
  return wxDialog::TransferDataToWindow();
}

bool CMyWebPageSectionDataEditDlg::TransferDataFromWindow() {
  m_model.m_bYuukou = mywebgui::GetCheck(*this, "1519");
  m_model.m_bNewMark = mywebgui::GetCheck(*this, "1520");
  m_model.m_bJikanSyuukeiJogai = mywebgui::GetCheck(*this, "1318");
  for (std::size_t i = 0; i < M::kLinkCount; ++i)
    m_model.m_bLinkYuukou[i] = mywebgui::GetCheck(*this, kLinks[i].check);
  m_picture->TransferFrom();
  return wxDialog::TransferDataFromWindow();
}

void CMyWebPageSectionDataEditDlg::OnOK(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  if (m_model.OnOK()) EndModal(wxID_OK);
}
