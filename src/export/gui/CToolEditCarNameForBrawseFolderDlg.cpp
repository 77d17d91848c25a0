/*
 * Lets the user edit a car name and accepts it only after two checks: the model's own, then the
 * byte limit held by the validator. The model also supplies the two label texts. OnOK takes the
 * place of the framework's handler, so the dialog closes with OK only through it.
 */
#include "export/gui/CToolEditCarNameForBrawseFolderDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"
#include "export/CToolEditCarNameForBrawseFolderDlgModel.h"
#include "platform/Cp932.h"

namespace {

constexpr const char* kIdCarName = "1398";
constexpr const char* kIdLabel1 = "1545";
constexpr const char* kIdLabel2 = "1546";

}  // namespace

CToolEditCarNameForBrawseFolderDlg::CToolEditCarNameForBrawseFolderDlg(
    wxWindow* parent, CToolEditCarNameForBrawseFolderDlgModel& model)
    : m_model(model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("184"));
  // The validator writes straight into the model's m_strCarName, so the model must outlive the
  // dialog.
  FindWindow(wxString::FromAscii(kIdCarName))
      ->SetValidator(
          Cp932TextValidator(&m_model.m_strCarName, CToolEditCarNameForBrawseFolderDlgModel::kMaxNameBytes));
  Bind(wxEVT_BUTTON, &CToolEditCarNameForBrawseFolderDlg::OnOK, this, wxID_OK);
  // Has to run before the labels are read from the model. The edit box is filled later, by the
  // validator, when the dialog is initialised.
  m_model.OnInitDialog();
  XRCCTRL(*this, kIdLabel1, wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strLabel1));
  XRCCTRL(*this, kIdLabel2, wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strLabel2));
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

void CToolEditCarNameForBrawseFolderDlg::OnOK(wxCommandEvent&) {
  auto* edit = XRCCTRL(*this, kIdCarName, wxTextCtrl);
  // The text goes into the model before any check, because the model's OnOK takes no argument and
  // works on its own state. A refused name therefore stays in m_strCarName.
  m_model.m_strCarName = cp932::Representable(edit->GetValue().utf8_string());
  // A refusal keeps the dialog open and returns the user to the edit box.
  if (!m_model.OnOK()) {
    GiveFocusBack(edit);
    return;
  }
  // The byte limit, then the value once more, as the framework's OK does.
  if (Validate() && TransferDataFromWindow()) EndModal(wxID_OK);
}
