/*
 * Binds a table of text fields to the model and lets it test some of them as they are left.
 * wxDialog itself handles loading and OK.
 */
#include "dialogs/gui/CToolCarData3Dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CToolCarData3DlgModel.h"
#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"

CToolCarData3Dlg::CToolCarData3Dlg(wxWindow* parent, CToolCarData3DlgModel& model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("157"));
  for (const CToolCarData3DlgModel::TextField& f : CToolCarData3DlgModel::kTextFields) {
    wxWindow* field = FindWindow(wxString::FromUTF8(std::to_string(f.nControl)));
    field->SetValidator(Cp932TextValidator(
        &(model.*f.member), f.nLimit, f.bLower ? Cp932TextValidator::kLower : Cp932TextValidator::kPlain));
    // Rows without a test get only their validator.
    if (f.test == CToolCarData3DlgModel::Test::none) continue;
    BindFieldTest(field, [this, &model, &f] {
      TransferDataFromWindow();
      // The result is kept while the controls are refreshed, so changes the test makes to the
      // model show up whether it passed or not.
      const bool passed = model.TestField(f);
      TransferDataToWindow();
      return passed;
    });
  }
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}
