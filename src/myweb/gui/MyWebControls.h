#pragma once
// Small pieces the home-page dialogs share: check boxes by resource name, and the picture controls that
// the group, page and page-section dialogs wire to their shared picture model.
#include <wx/dialog.h>

#include "myweb/CMyWebPictureDlgModel.h"

namespace mywebgui {

void SetCheck(wxWindow& dialog, const char* name, int value);
int GetCheck(wxWindow& dialog, const char* name);
void EnableByName(wxWindow& dialog, const char* name, bool bEnable);
/// A button handler by resource name.
void OnButton(wxWindow& dialog, const char* name, std::function<void()> handler);

/// The resource names of a dialog's picture controls.
struct PictureControlNames {
  const char* ari;
  const char* title;
  const char* file;
  const char* sansyou1;
  const char* sansyou2;
  const char* open;
  const char* folder1;
  const char* folder2;
};

/// Wires the picture controls of a dialog to its picture model: the text validators, "画像あり" (with the
/// clear question when bAskClear), the two choice buttons, the three open buttons and the enabling.
/// afterChange runs after every enabling (the section dialog enables its links there).
class PictureControls {
 public:
  PictureControls(wxDialog& dialog, CMyWebPictureDlgModel& model, const PictureControlNames& names,
                  int titleMax, int fileMax, bool bAskClear);
  /// Reads the controls, then enables the picture controls by the model's rule.
  void Enable();
  void TransferTo();
  void TransferFrom();

 private:
  void Choose(int nSansyouType);

  wxDialog& m_dialog;
  CMyWebPictureDlgModel& m_model;
  PictureControlNames m_names;
};

}  // namespace mywebgui
