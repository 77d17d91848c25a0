/*
 * Edits a set of numeric limits and shows the browse name, which is changed in a dialog of its
 * own. The limits are driven by the model's NumberFields table: each entry ties a control to a
 * model member and a permitted range through a validator. Checking and copying them is then left
 * to the wxDialog base class.
 */
#include "export/gui/CToolBrowseOptionDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"
#include "export/CToolBrowseOptionDlgModel.h"
#include "export/CToolEditCarNameForBrawseFolderDlgModel.h"
#include "export/gui/CToolEditCarNameForBrawseFolderDlg.h"

namespace {

constexpr const char* kIdCarNameEdit = "1362";
constexpr const char* kIdCarNameForBrawse = "1399";

}  // namespace

CToolBrowseOptionDlg::CToolBrowseOptionDlg(wxWindow* parent, CToolBrowseOptionDlgModel& model)
    : m_model(model) {
  // Asks wxWidgets to carry validation and data transfer down into nested panels, so that limits
  // placed inside one are reached too.
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("185"));
  // The window keeps its own clone of the validator, but the clone still points into m_model,
  // which must outlive the dialog. Each control name in the table has to exist in the resource,
  // because the result of FindWindow is used at once.
  for (const CToolBrowseOptionDlgModel::NumberField& f : CToolBrowseOptionDlgModel::NumberFields())
    FindWindow(wxString::FromUTF8(f.control))
        ->SetValidator(NumberRangeValidator(&(m_model.*f.member), f.low, f.high));
  Bind(wxEVT_BUTTON, &CToolBrowseOptionDlg::OnButtonCarName, this, XRCID(kIdCarNameEdit));
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

// The name has no validator set here, so it is copied by hand, and nothing in this class reads it
// back. ChangeValue is used because, unlike SetValue, it sends no text event.
bool CToolBrowseOptionDlg::TransferDataToWindow() {
  XRCCTRL(*this, kIdCarNameForBrawse, wxTextCtrl)
      ->ChangeValue(wxString::FromUTF8(m_model.m_strCarNameForBrawse));
  return wxDialog::TransferDataToWindow();
}

void CToolBrowseOptionDlg::OnButtonCarName(wxCommandEvent&) {
  // The limits typed so far are taken in (and checked) first, so that showing the name again keeps them.
  if (!Validate() || !TransferDataFromWindow()) return;
  m_model.OnButtonCarName([this](CToolEditCarNameForBrawseFolderDlgModel& editor) {
    CToolEditCarNameForBrawseFolderDlg dlg(this, editor);
    return dlg.ShowModal() == wxID_OK;
  });
  // Refreshes every field, not just the name. If the model held 30 and the user had typed 50, this
  // would put 30 back without the transfer above.
  TransferDataToWindow();
}
