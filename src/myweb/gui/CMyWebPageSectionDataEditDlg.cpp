/*
 * Edits one page section by moving values between the controls and
 * CMyWebPageSectionDataEditDlgModel. Text fields travel through validators, while the check boxes
 * are copied by hand in the two Transfer overrides, which also call PictureControls for the
 * picture check. EnableControls reads the window into the model before it asks which controls are
 * on, so the model follows the controls while the dialog is open and may hold edits even when it
 * ends without OK. The constructor therefore has to fill the window before the first enabling.
 */
#include "myweb/gui/CMyWebPageSectionDataEditDlg.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"
#include "myweb/CMyWebPageSectionDataEditDlgModel.h"
#include "myweb/CToolMyWebOptionDlgModel.h"
#include "myweb/gui/CToolMyWebOptionDlg.h"

using M = CMyWebPageSectionDataEditDlgModel;

namespace {

constexpr const char* kIdJikanSyuukeiJogai = "1318";
constexpr const char* kIdGazouTitle = "1319";
constexpr const char* kIdWebPageSelect = "1362";
constexpr const char* kIdLink2Title = "1409";
constexpr const char* kIdLink1 = "1427";
constexpr const char* kIdLink2 = "1429";
constexpr const char* kIdLink3 = "1435";
constexpr const char* kIdGazouOpen = "1464";
constexpr const char* kIdGazouFolder1 = "1466";
constexpr const char* kIdSectionReport = "1474";
constexpr const char* kIdLink1Url = "1485";
constexpr const char* kIdGazouAri = "1493";
constexpr const char* kIdSectionTitle = "1517";
constexpr const char* kIdGazouFile = "1518";
constexpr const char* kIdYuukou = "1519";
constexpr const char* kIdNewMark = "1520";
constexpr const char* kIdLink2Url = "1521";
constexpr const char* kIdLink3Url = "1522";
constexpr const char* kIdLink4Url = "1523";
constexpr const char* kIdLink5Url = "1524";
constexpr const char* kIdLink1Title = "1525";
constexpr const char* kIdLink3Title = "1526";
constexpr const char* kIdLink4Title = "1527";
constexpr const char* kIdLink5Title = "1528";
constexpr const char* kIdLink4 = "1530";
constexpr const char* kIdLink5 = "1531";
constexpr const char* kIdWebPageFileName = "1533";
constexpr const char* kIdWebPageTitle = "1534";
constexpr const char* kIdGazouSansyou1 = "1535";
constexpr const char* kIdGazouSansyou2 = "1541";
constexpr const char* kIdGazouFolder2 = "1542";

// The check box of one link with the two edits it governs.
struct LinkNames {
  const char* check;
  const char* title;
  const char* url;
};
// The index is the link number in the model's arrays as well, so entry 0 here belongs to
// m_strLinkTitle[0], m_strLinkURL[0] and m_bLinkYuukou[0].
constexpr LinkNames kLinks[M::kLinkCount] = {{kIdLink1, kIdLink1Title, kIdLink1Url},
                                             {kIdLink2, kIdLink2Title, kIdLink2Url},
                                             {kIdLink3, kIdLink3Title, kIdLink3Url},
                                             {kIdLink4, kIdLink4Title, kIdLink4Url},
                                             {kIdLink5, kIdLink5Title, kIdLink5Url}};

}  // namespace

CMyWebPageSectionDataEditDlg::CMyWebPageSectionDataEditDlg(wxWindow* parent,
                                                           CMyWebPageSectionDataEditDlgModel& model)
    : m_model(model) {
  // Lets Validate and the transfers reach validators on controls nested inside other windows, not
  // just the direct children.
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("201"));
  // The validator holds a pointer to the model's string, so the model must outlive the dialog.
  FindWindow(wxString::FromAscii(kIdSectionTitle))
      ->SetValidator(Cp932TextValidator(&m_model.m_strSectionTitle, M::kSectionTitleMax));
  FindWindow(wxString::FromAscii(kIdSectionReport))
      ->SetValidator(Cp932TextValidator(&m_model.m_strSectionReport, M::kReportMax));
  FindWindow(wxString::FromAscii(kIdWebPageTitle))
      ->SetValidator(Cp932TextValidator(&m_model.m_strWebPageTitleInPageSection, 0));
  FindWindow(wxString::FromAscii(kIdWebPageFileName))
      ->SetValidator(Cp932TextValidator(&m_model.m_strWebPageFileNameInPageSection, 0));
  for (std::size_t i = 0; i < M::kLinkCount; ++i) {
    FindWindow(wxString::FromUTF8(kLinks[i].title))
        ->SetValidator(Cp932TextValidator(&m_model.m_strLinkTitle[i], M::kLinkTextMax));
    FindWindow(wxString::FromUTF8(kLinks[i].url))
        ->SetValidator(Cp932TextValidator(&m_model.m_strLinkURL[i], M::kLinkTextMax));
    FindWindow(wxString::FromUTF8(kLinks[i].check))->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
      EnableControls();
    });
  }
  // Must exist before the first transfer or EnableControls call, since both use m_picture
  // unchecked. The final false means that ticking or clearing the picture check asks no question
  // about clearing the picture.
  m_picture = std::make_unique<mywebgui::PictureControls>(
      *this, m_model,
      mywebgui::PictureControlNames{kIdGazouAri, kIdGazouTitle, kIdGazouFile, kIdGazouSansyou1,
                                    kIdGazouSansyou2, kIdGazouOpen, kIdGazouFolder1, kIdGazouFolder2},
      M::kGazouTitleMax, 0, false);
  // The picture check enables the links too (both follow one "EnableControls").
  FindWindow(wxString::FromAscii(kIdGazouAri))->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
    event.Skip();
    CallAfter([this] { EnableControls(); });
  });
  // The model decides when to open the chooser and supplies its model; this callback just shows
  // the window and reports whether it ended with OK.
  m_model.runPageChooser = [this](CToolMyWebOptionDlgModel& chooser) {
    CToolMyWebOptionDlg dialog(this, chooser);
    return dialog.ShowModal() == wxID_OK;
  };
  mywebgui::OnButton(*this, kIdWebPageSelect, [this] {
    // Typed text goes to the model first; otherwise the transfer back after the choice would
    // overwrite it with the older values.
    TransferDataFromWindow();
    m_model.OnWebPageSelect();
    TransferDataToWindow();
  });
  Bind(wxEVT_BUTTON, &CMyWebPageSectionDataEditDlg::OnOK, this, wxID_OK);
  // The order matters: the model prepares its values, the window shows them, and EnableControls
  // then reads the window back. Enabling before the transfer would write the still empty controls
  // into the model.
  m_model.OnInitDialog();
  TransferDataToWindow();
  EnableControls();
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

void CMyWebPageSectionDataEditDlg::EnableControls() {
  // Enable calls this dialog's TransferDataFromWindow, which also refreshes the link checks in the
  // model. It has to come before the loop, or IsLinkEnabled would answer from the state before the
  // click.
  m_picture->Enable();
  for (std::size_t i = 0; i < M::kLinkCount; ++i) {
    mywebgui::EnableByName(*this, kLinks[i].title, m_model.IsLinkEnabled(static_cast<int>(i)));
    mywebgui::EnableByName(*this, kLinks[i].url, m_model.IsLinkEnabled(static_cast<int>(i)));
  }
}

bool CMyWebPageSectionDataEditDlg::TransferDataToWindow() {
  mywebgui::SetCheck(*this, kIdYuukou, m_model.m_bYuukou);
  mywebgui::SetCheck(*this, kIdNewMark, m_model.m_bNewMark);
  mywebgui::SetCheck(*this, kIdJikanSyuukeiJogai, m_model.m_bJikanSyuukeiJogai);
  for (std::size_t i = 0; i < M::kLinkCount; ++i)
    mywebgui::SetCheck(*this, kLinks[i].check, m_model.m_bLinkYuukou[i]);
  m_picture->TransferTo();
  // The base call runs the validators, which carry the text fields; the checks above have none and
  // are copied by hand.
  return wxDialog::TransferDataToWindow();
}

// Mirrors TransferDataToWindow; a new check box has to be added to both, or its value is lost on
// the next round trip.
bool CMyWebPageSectionDataEditDlg::TransferDataFromWindow() {
  m_model.m_bYuukou = mywebgui::GetCheck(*this, kIdYuukou);
  m_model.m_bNewMark = mywebgui::GetCheck(*this, kIdNewMark);
  m_model.m_bJikanSyuukeiJogai = mywebgui::GetCheck(*this, kIdJikanSyuukeiJogai);
  for (std::size_t i = 0; i < M::kLinkCount; ++i)
    m_model.m_bLinkYuukou[i] = mywebgui::GetCheck(*this, kLinks[i].check);
  m_picture->TransferFrom();
  return wxDialog::TransferDataFromWindow();
}

void CMyWebPageSectionDataEditDlg::OnOK(wxCommandEvent&) {
  // Validate comes first so that rejected text does not reach the model through this path; on
  // failure the dialog stays open.
  if (!Validate() || !TransferDataFromWindow()) return;
  // The model has the last word: when its OnOK returns false the dialog stays open with the
  // entries in place.
  if (m_model.OnOK()) EndModal(wxID_OK);
}
