/*
 * Loads a dialog from XRC and ties its named controls to the variables that the layout points at,
 * which must outlive the dialog. Texts travel through validators run by the wxDialog transfer
 * calls, while the two overrides move the check boxes and picture controls themselves. OK stores
 * the input first and has it checked afterwards.
 */
#include "myweb/gui/MyWebRecordEditDlg.h"

#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"

MyWebRecordEditDlg::MyWebRecordEditDlg(wxWindow* parent, CMyWebPictureDlgModel& model,
                                       MyWebRecordEditLayout layout)
    : m_layout(std::move(layout)) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxString::FromUTF8(m_layout.dialogName));
  // Must follow LoadDialog, which creates the controls that FindWindow looks up.
  for (const auto& text : m_layout.texts)
    FindWindow(wxString::FromUTF8(text.name))->SetValidator(Cp932TextValidator(text.value, text.maxBytes));
  m_picture = std::make_unique<mywebgui::PictureControls>(
      *this, model, m_layout.picture, m_layout.gazouTitleMax, m_layout.gazouFileNameMax, true);
  Bind(wxEVT_BUTTON, &MyWebRecordEditDlg::OnOK, this, wxID_OK);
  model.OnInitDialog();
  TransferDataToWindow();
  m_picture->Enable();
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

bool MyWebRecordEditDlg::TransferDataToWindow() {
  for (const auto& check : m_layout.checks) mywebgui::SetCheck(*this, check.name, *check.value);
  m_picture->TransferTo();
  return wxDialog::TransferDataToWindow();
}

bool MyWebRecordEditDlg::TransferDataFromWindow() {
  for (const auto& check : m_layout.checks) *check.value = mywebgui::GetCheck(*this, check.name);
  m_picture->TransferFrom();
  return wxDialog::TransferDataFromWindow();
}

void MyWebRecordEditDlg::OnOK(wxCommandEvent&) {
  // The input is stored before checkInput, which takes no arguments, runs; after a refusal it
  // stays stored and the dialog stays open.
  if (!Validate() || !TransferDataFromWindow()) return;
  using M = CMyWebGroupDataEditDlgModel;
  const char* focus = nullptr;
  switch (m_layout.checkInput()) {
    case M::kFocusNone: EndModal(wxID_OK); return;
    // Relies on the layout's order of texts: title at 0, file name at 1.
    case M::kFocusTitle: focus = m_layout.texts[0].name; break;
    case M::kFocusFileName: focus = m_layout.texts[1].name; break;
    case M::kFocusGazouTitle: focus = m_layout.picture.title; break;
    case M::kFocusSansyou1: focus = m_layout.picture.sansyou1; break;
  }
  FindWindow(wxString::FromUTF8(focus))->SetFocus();
}
