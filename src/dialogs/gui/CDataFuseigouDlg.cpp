#include "dialogs/gui/CDataFuseigouDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CDataFuseigouDlgModel.h"

CDataFuseigouDlg::CDataFuseigouDlg(wxWindow* parent, const CDataFuseigouDlgModel& model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("145"));
  XRCCTRL(*this, "1057", wxTextCtrl)->ChangeValue(wxString::FromUTF8(model.m_strHiduke));
  XRCCTRL(*this, "1058", wxTextCtrl)->ChangeValue(wxString::FromUTF8(model.m_strEventTitle));
  XRCCTRL(*this, "1013", wxTextCtrl)->ChangeValue(wxString::Format(wxS("%d"), model.m_nOdometer));
  XRCCTRL(*this, "1060", wxStaticText)->SetLabel(wxString::FromUTF8(model.m_strKyoriTanni));
  // No Cancel button: Escape and the close box end the dialog as OK does.
  SetEscapeId(wxID_OK);
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}
