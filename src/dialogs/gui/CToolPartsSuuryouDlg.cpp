/*
 * Asks for a quantity beside a read-only text from the model. A validator carries the number, and
 * the model has the last word on OK: the dialog ends only when it accepts, otherwise the field
 * gets the focus back.
 */
#include "dialogs/gui/CToolPartsSuuryouDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CToolPartsSuuryouDlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/QuantityValidator.h"
#include "dialogs/gui/WindowPlace.h"

namespace {

constexpr const char* kIdZenSuuryou = "1274";
constexpr const char* kIdSuuryou = "1275";

}  // namespace

CToolPartsSuuryouDlg::CToolPartsSuuryouDlg(wxWindow* parent, CToolPartsSuuryouDlgModel& model)
    : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("167"));
  auto* suuryou = XRCCTRL(*this, kIdSuuryou, wxTextCtrl);
  suuryou->SetValidator(QuantityValidator(&m_model.m_dSuuryou));
  Bind(wxEVT_BUTTON, &CToolPartsSuuryouDlg::OnOK, this, wxID_OK);
  Bind(wxEVT_INIT_DIALOG, [suuryou](wxInitDialogEvent& event) {
    event.Skip();
    suuryou->CallAfter([suuryou] {
      suuryou->SetFocus();
      suuryou->SelectAll();
    });
  });
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

// The label has no validator, so it is filled here; the base call fills the quantity.
bool CToolPartsSuuryouDlg::TransferDataToWindow() {
  XRCCTRL(*this, kIdZenSuuryou, wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strZenSuuryou));
  return wxDialog::TransferDataToWindow();
}

// The event is not skipped, so wxDialog's own OK handling does not run and EndModal is reached
// only through the model's consent.
void CToolPartsSuuryouDlg::OnOK(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  if (m_model.OnOK()) {
    EndModal(wxID_OK);
    return;
  }
  GiveFocusBack(XRCCTRL(*this, kIdSuuryou, wxTextCtrl));
}
