/*
 * Finds dialog controls by resource name and ties the picture controls to CMyWebPictureDlgModel.
 * The text fields move through validators, and the picture check through TransferTo and
 * TransferFrom, which the owning dialog calls from its own transfers. Enable and Choose in turn
 * start the dialog's transfers, so the model is up to date before it decides anything.
 */
#include "myweb/gui/MyWebControls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "dialogs/gui/DialogValidators.h"
#include "myweb/gui/PictureFileDialog.h"

namespace mywebgui {

namespace {
// Gives null for an unknown name, and the callers use the result unchecked, so a name must match
// the resource exactly.
wxWindow* Find(wxWindow& dialog, const char* name) { return dialog.FindWindow(wxString::FromUTF8(name)); }
}  // namespace

void SetCheck(wxWindow& dialog, const char* name, int value) {
  // Just 1 counts as ticked: a stored 2 is shown unticked and comes back from GetCheck as 0.
  static_cast<wxCheckBox*>(Find(dialog, name))->SetValue(value == 1);
}

int GetCheck(wxWindow& dialog, const char* name) {
  return static_cast<wxCheckBox*>(Find(dialog, name))->GetValue() ? 1 : 0;
}

void EnableByName(wxWindow& dialog, const char* name, bool bEnable) { Find(dialog, name)->Enable(bEnable); }

void OnButton(wxWindow& dialog, const char* name, std::function<void()> handler) {
  Find(dialog, name)->Bind(wxEVT_BUTTON, [handler = std::move(handler)](wxCommandEvent&) { handler(); });
}

PictureControls::PictureControls(wxDialog& dialog, CMyWebPictureDlgModel& model,
                                 const PictureControlNames& names, int titleMax, int fileMax, bool bAskClear)
    : m_dialog(dialog), m_model(model), m_names(names) {
  Find(dialog, names.title)->SetValidator(Cp932TextValidator(&model.m_strGazouTitle, titleMax));
  Find(dialog, names.file)->SetValidator(Cp932TextValidator(&model.m_strGazouFileName, fileMax));
  // The handlers hold this, so the object must stay at one address and live as long as the
  // controls send events.
  Find(dialog, names.ari)->Bind(wxEVT_CHECKBOX, [this, bAskClear](wxCommandEvent&) {
    Enable();
    // The question is put only when bAskClear is set. After a yes the model is shown first,
    // because Enable reads the window and would bring the old texts back.
    if (bAskClear && m_model.AskClearPicture()) {
      m_dialog.TransferDataToWindow();
      Enable();
    }
  });
  OnButton(dialog, names.sansyou1, [this] { Choose(1); });
  OnButton(dialog, names.sansyou2, [this] { Choose(2); });
  OnButton(dialog, names.open, [this] { m_model.OnOpenPicture(); });
  OnButton(dialog, names.folder1, [this] { m_model.OnOpenFolder1(); });
  OnButton(dialog, names.folder2, [this] { m_model.OnOpenFolder2(); });
}

void PictureControls::TransferTo() { SetCheck(m_dialog, m_names.ari, m_model.m_bGazouAri); }

void PictureControls::TransferFrom() { m_model.m_bGazouAri = GetCheck(m_dialog, m_names.ari); }

void PictureControls::Enable() {
  // Reads the whole dialog, not just the picture controls, so the rule below sees the check as it
  // is now.
  m_dialog.TransferDataFromWindow();
  const PictureControlStates s = m_model.EnablePictureControls();
  EnableByName(m_dialog, m_names.title, s.bTitle);
  EnableByName(m_dialog, m_names.file, s.bFileName);
  EnableByName(m_dialog, m_names.sansyou1, s.bSansyou1);
  EnableByName(m_dialog, m_names.sansyou2, s.bSansyou2);
  EnableByName(m_dialog, m_names.folder1, s.bFolder1);
  EnableByName(m_dialog, m_names.folder2, s.bFolder2);
  EnableByName(m_dialog, m_names.open, s.bOpen);
}

// Saves the edits, lets the model ask for a file through the callback, then shows the result;
// nSansyouType tells the model which of the two choice buttons was pressed.
void PictureControls::Choose(int nSansyouType) {
  m_dialog.TransferDataFromWindow();
  m_model.PhotoFileSansyou(
      nSansyouType, [this](const PictureFileRequest& request) { return AskPictureFile(&m_dialog, request); });
  m_dialog.TransferDataToWindow();
  Enable();
}

}  // namespace mywebgui
