#include "settings/gui/CSeibiSyukokuShinkiDlg.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/DialogValidators.h"
#include "settings/CSeibiSyukokuShinkiDlgModel.h"

CSeibiSyukokuShinkiDlg::CSeibiSyukokuShinkiDlg(wxWindow* parent, CSeibiSyukokuShinkiDlgModel& model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("178"));
  XRCCTRL(*this, "1382", wxTextCtrl)->SetValidator(Cp932TextValidator(&model.m_strSeibiKasyoName, 0));
  XRCCTRL(*this, "1383", wxTextCtrl)->SetValidator(Cp932TextValidator(&model.m_strSeibiKasyoTanni, 0));
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
  XRCCTRL(*this, "1382", wxTextCtrl)->SetFocus();
}
