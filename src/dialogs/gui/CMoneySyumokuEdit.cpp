/*
 * Edits one text that a validator binds to the model, and closes with OK only once the model
 * accepts it.
 */
#include "dialogs/gui/CMoneySyumokuEdit.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CMoneySyumokuEditModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"

namespace {

constexpr const char* kIdSyumoku = "1457";

}  // namespace

CMoneySyumokuEdit::CMoneySyumokuEdit(wxWindow* parent, CMoneySyumokuEditModel& model) : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("193"));
  auto* name = XRCCTRL(*this, kIdSyumoku, wxTextCtrl);
  name->SetValidator(Cp932TextValidator(&m_model.m_strSyumoku, CMoneySyumokuEditModel::kSyumokuMaxBytes));
  // Skip lets the default handler run after this one and fill the field; without it the text would
  // not be loaded.
  Bind(wxEVT_INIT_DIALOG, [name](wxInitDialogEvent& event) {
    event.Skip();
    name->SetFocus();
  });
  Bind(wxEVT_BUTTON, &CMoneySyumokuEdit::OnOK, this, wxID_OK);
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

void CMoneySyumokuEdit::OnOK(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  // By now the model holds the typed text; a refusal keeps the dialog open and returns the focus
  // to the field.
  if (!m_model.OnOK()) {
    GiveFocusBack(XRCCTRL(*this, kIdSyumoku, wxTextCtrl));
    return;
  }
  EndModal(wxID_OK);
}
