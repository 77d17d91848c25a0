/*
 * Loads a dialog from its XRC resource and fills it once, in the constructor; the model is not
 * kept and nothing is read back into it.
 */
#include "dialogs/gui/CDataFuseigouDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CDataFuseigouDlgModel.h"
#include "dialogs/gui/WindowPlace.h"

namespace {

constexpr const char* kIdOdometer = "1013";
constexpr const char* kIdHiduke = "1057";
constexpr const char* kIdEventTitle = "1058";
constexpr const char* kIdKyoriTanni = "1060";

}  // namespace

CDataFuseigouDlg::CDataFuseigouDlg(wxWindow* parent, const CDataFuseigouDlgModel& model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("145"));
  // ChangeValue sets the text without sending a text event, which SetValue would do.
  XRCCTRL(*this, kIdHiduke, wxTextCtrl)->ChangeValue(wxString::FromUTF8(model.m_strHiduke));
  XRCCTRL(*this, kIdEventTitle, wxTextCtrl)->ChangeValue(wxString::FromUTF8(model.m_strEventTitle));
  XRCCTRL(*this, kIdOdometer, wxTextCtrl)->ChangeValue(wxString::Format(wxS("%d"), model.m_nOdometer));
  XRCCTRL(*this, kIdKyoriTanni, wxStaticText)->SetLabel(wxString::FromUTF8(model.m_strKyoriTanni));
  // No Cancel button: Escape and the close box end the dialog as OK does.
  SetEscapeId(wxID_OK);
  // Comes after the texts, so the fitted size allows for the unit label just set.
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}
