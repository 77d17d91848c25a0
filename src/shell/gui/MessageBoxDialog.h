#pragma once
// The program's message box: wx's own box with the record book's buttons, its lines broken here, centred
// over the window it speaks for and transient for it.
#include <wx/msgdlg.h>

#include <string_view>

class MessageBoxDialog : public wxGenericMessageDialog {
 public:
  /// A box of platform::MessageButtons and platform::MessageIcon over owner (null: over the screen).
  MessageBoxDialog(wxWindow* owner, std::string_view text, int buttons, int icon);

  /// Shows the box and waits for its answer, a platform::MessageResult.
  int Ask();
  /// Shows a box that no one waits for: it closes with any of its buttons and is destroyed then.
  static void ShowWithoutWaiting(wxWindow* owner, std::string_view text, int buttons, int icon);

  /// Centred over its owner as the window manager frames the two, before it is mapped and once it is.
  bool Show(bool show = true) override;

 private:
  bool m_bCancelFirst;
};
