/*
 * Shows what a browse export is about to do and lets the user adjust it before confirming. The
 * model supplies the summary lines and holds the two open switches; the dialog only moves them to
 * and from the controls. wxWidgets calls TransferDataToWindow when the dialog is initialised and
 * TransferDataFromWindow on OK, so cancelling leaves the switches in the model as they were. The
 * settings button goes through the model, which calls back to show the second dialog.
 */
#include "export/gui/CBrowseFileOutKakuninDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/WindowPlace.h"
#include "export/CBrowseFileOutKakuninDlgModel.h"
#include "export/gui/CToolBrowseOptionDlg2.h"

namespace {

constexpr const char* kIdSummaryPc2 = "1325";
constexpr const char* kIdSettei = "1362";
constexpr const char* kIdSummaryPc1 = "1411";
constexpr const char* kIdSummaryKeitai1 = "1412";
constexpr const char* kIdSummaryWeb1 = "1413";
constexpr const char* kIdOpenBrowser = "1414";
constexpr const char* kIdOpenFolder = "1424";

}  // namespace

// Keeps a reference to the model, which must therefore outlive the dialog. The controls exist only
// once LoadDialog has run, so the labels cannot be filled earlier.
CBrowseFileOutKakuninDlg::CBrowseFileOutKakuninDlg(wxWindow* parent, CBrowseFileOutKakuninDlgModel& model)
    : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("186"));
  Bind(wxEVT_BUTTON, &CBrowseFileOutKakuninDlg::OnButtonSettei, this, XRCID(kIdSettei));
  m_model.MakeSummaryText();
  ShowSummaryText();  // before the size is fixed, so that the longest line fits
  GetSizer()->SetSizeHints(this);
  // Comes after the sizing, since centring depends on the final size.
  CentreOverOwner(*this);
}

void CBrowseFileOutKakuninDlg::ShowSummaryText() {
  XRCCTRL(*this, kIdSummaryPc1, wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strSummaryPc1));
  XRCCTRL(*this, kIdSummaryPc2, wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strSummaryPc2));
  XRCCTRL(*this, kIdSummaryKeitai1, wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strSummaryKeitai1));
  XRCCTRL(*this, kIdSummaryWeb1, wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strSummaryWeb1));
}

bool CBrowseFileOutKakuninDlg::TransferDataToWindow() {
  ShowSummaryText();
  // Only the value 1 ticks a box. Another value, say 2, shows as unticked and is stored as 0 on
  // OK.
  XRCCTRL(*this, kIdOpenBrowser, wxCheckBox)->SetValue(m_model.m_bOpenBrowser == 1);
  XRCCTRL(*this, kIdOpenFolder, wxCheckBox)->SetValue(m_model.m_bOpenFolder == 1);
  return true;
}

bool CBrowseFileOutKakuninDlg::TransferDataFromWindow() {
  m_model.m_bOpenBrowser = XRCCTRL(*this, kIdOpenBrowser, wxCheckBox)->GetValue() ? 1 : 0;
  m_model.m_bOpenFolder = XRCCTRL(*this, kIdOpenFolder, wxCheckBox)->GetValue() ? 1 : 0;
  return true;
}

void CBrowseFileOutKakuninDlg::OnButtonSettei(wxCommandEvent&) {
  // Only the summary lines follow; the check boxes keep what the user set.
  const bool changed = m_model.OnButtonSettei([this](CToolBrowseOptionDlg2Model& settings) {
    // The dialog lives only for this call, while the settings object belongs to the caller and
    // keeps what was transferred into it.
    CToolBrowseOptionDlg2 dlg(this, settings);
    return dlg.ShowModal() == wxID_OK;
  });
  // When the model reports no change, the labels and the window size are left alone.
  if (!changed) return;
  ShowSummaryText();
  // New summary lines can be longer or shorter, so the controls are arranged and the window fitted
  // again. It is not centred again and so stays where the user moved it.
  Layout();
  GetSizer()->SetSizeHints(this);
}
