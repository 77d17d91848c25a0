#include "myweb/gui/CMyWebHtmlFileOutKakuninDlg.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "myweb/gui/MyWebControls.h"

CMyWebHtmlFileOutKakuninDlg::CMyWebHtmlFileOutKakuninDlg(wxWindow* parent) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("204"));
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

bool CMyWebHtmlFileOutKakuninDlg::TransferDataToWindow() {
  XRCCTRL(*this, "1549", wxRadioButton)->SetValue(m_nMyWebDesignType == 0);
  XRCCTRL(*this, "1550", wxRadioButton)->SetValue(m_nMyWebDesignType == 1);
  mywebgui::SetCheck(*this, "1548", m_bMyWebEntityFlg);
  mywebgui::SetCheck(*this, "1543", m_bMyWebOpenBrowser);
  mywebgui::SetCheck(*this, "1544", m_bMyWebOpenFolder);
  return true;
}

bool CMyWebHtmlFileOutKakuninDlg::TransferDataFromWindow() {
  m_nMyWebDesignType = XRCCTRL(*this, "1550", wxRadioButton)->GetValue() ? 1 : 0;
  m_bMyWebEntityFlg = mywebgui::GetCheck(*this, "1548");
  m_bMyWebOpenBrowser = mywebgui::GetCheck(*this, "1543");
  m_bMyWebOpenFolder = mywebgui::GetCheck(*this, "1544");
  return true;
}
