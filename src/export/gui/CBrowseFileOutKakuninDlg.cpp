#include "export/gui/CBrowseFileOutKakuninDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "export/CBrowseFileOutKakuninDlgModel.h"
#include "export/gui/CToolBrowseOptionDlg2.h"

CBrowseFileOutKakuninDlg::CBrowseFileOutKakuninDlg(wxWindow* parent, CBrowseFileOutKakuninDlgModel& model)
    : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("186"));
  Bind(wxEVT_BUTTON, &CBrowseFileOutKakuninDlg::OnButtonSettei, this, XRCID("1362"));
  m_model.MakeSummaryText();
  ShowSummaryText();  // before the size is fixed, so that the longest line fits
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

void CBrowseFileOutKakuninDlg::ShowSummaryText() {
  XRCCTRL(*this, "1411", wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strSummaryPc1));
  XRCCTRL(*this, "1325", wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strSummaryPc2));
  XRCCTRL(*this, "1412", wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strSummaryKeitai1));
  XRCCTRL(*this, "1413", wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strSummaryWeb1));
}

bool CBrowseFileOutKakuninDlg::TransferDataToWindow() {
  ShowSummaryText();
  XRCCTRL(*this, "1414", wxCheckBox)->SetValue(m_model.m_bOpenBrowser == 1);
  XRCCTRL(*this, "1424", wxCheckBox)->SetValue(m_model.m_bOpenFolder == 1);
  return true;
}

bool CBrowseFileOutKakuninDlg::TransferDataFromWindow() {
  m_model.m_bOpenBrowser = XRCCTRL(*this, "1414", wxCheckBox)->GetValue() ? 1 : 0;
  m_model.m_bOpenFolder = XRCCTRL(*this, "1424", wxCheckBox)->GetValue() ? 1 : 0;
  return true;
}

void CBrowseFileOutKakuninDlg::OnButtonSettei(wxCommandEvent&) {
  // Only the summary lines follow; the check boxes keep what the user set.
  const bool changed = m_model.OnButtonSettei([this](CToolBrowseOptionDlg2Model& settings) {
    CToolBrowseOptionDlg2 dlg(this, settings);
    return dlg.ShowModal() == wxID_OK;
  });
  if (!changed) return;
  ShowSummaryText();
  Layout();
  GetSizer()->SetSizeHints(this);
}
