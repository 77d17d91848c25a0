/*
 * Asks for the output options and carries them between four public members and the controls.
 * wxWidgets calls TransferDataToWindow when the dialog is shown and TransferDataFromWindow on OK,
 * so the members must be set before ShowModal and hold the new choice only after OK.
 */
#include "myweb/gui/CMyWebHtmlFileOutKakuninDlg.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/WindowPlace.h"
#include "myweb/gui/MyWebControls.h"

namespace {

constexpr const char* kIdOpenBrowser = "1543";
constexpr const char* kIdOpenFolder = "1544";
constexpr const char* kIdEntityHenkan = "1548";
constexpr const char* kIdDesignGazouMigi = "1549";
constexpr const char* kIdDesignGazouHidari = "1550";

}  // namespace

CMyWebHtmlFileOutKakuninDlg::CMyWebHtmlFileOutKakuninDlg(wxWindow* parent) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("204"));
  // Fits the window to its contents and makes that its smallest size, so it comes before the
  // centring.
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

bool CMyWebHtmlFileOutKakuninDlg::TransferDataToWindow() {
  XRCCTRL(*this, kIdDesignGazouMigi, wxRadioButton)->SetValue(m_nMyWebDesignType == 0);
  XRCCTRL(*this, kIdDesignGazouHidari, wxRadioButton)->SetValue(m_nMyWebDesignType == 1);
  mywebgui::SetCheck(*this, kIdEntityHenkan, m_bMyWebEntityFlg);
  mywebgui::SetCheck(*this, kIdOpenBrowser, m_bMyWebOpenBrowser);
  mywebgui::SetCheck(*this, kIdOpenFolder, m_bMyWebOpenFolder);
  return true;
}

bool CMyWebHtmlFileOutKakuninDlg::TransferDataFromWindow() {
  // One button decides: 1 when it is chosen, otherwise 0.
  m_nMyWebDesignType = XRCCTRL(*this, kIdDesignGazouHidari, wxRadioButton)->GetValue() ? 1 : 0;
  m_bMyWebEntityFlg = mywebgui::GetCheck(*this, kIdEntityHenkan);
  m_bMyWebOpenBrowser = mywebgui::GetCheck(*this, kIdOpenBrowser);
  m_bMyWebOpenFolder = mywebgui::GetCheck(*this, kIdOpenFolder);
  return true;
}
