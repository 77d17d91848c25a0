/*
 * Builds a small editor from a dialog resource and ties its two text fields to the caller's model
 * by validators. wxWidgets runs these when the dialog opens and on OK. They point into the model,
 * so it must outlive the dialog.
 */
#include "settings/gui/CSeibiSyukokuShinkiDlg.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"
#include "settings/CSeibiSyukokuShinkiDlgModel.h"

namespace {

constexpr const char* kIdSeibiKasyoName = "1382";
constexpr const char* kIdSeibiKasyoTanni = "1383";

}  // namespace

CSeibiSyukokuShinkiDlg::CSeibiSyukokuShinkiDlg(wxWindow* parent, CSeibiSyukokuShinkiDlgModel& model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("178"));
  XRCCTRL(*this, kIdSeibiKasyoName, wxTextCtrl)
      ->SetValidator(Cp932TextValidator(&model.m_strSeibiKasyoName, 0));
  XRCCTRL(*this, kIdSeibiKasyoTanni, wxTextCtrl)
      ->SetValidator(Cp932TextValidator(&model.m_strSeibiKasyoTanni, 0));
  // Fits the window to its contents first, so that centring uses the final size.
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
  XRCCTRL(*this, kIdSeibiKasyoName, wxTextCtrl)->SetFocus();
}
