#pragma once
// The files a second start hands to the running program, held while a modal dialog of the program runs:
// opened inside a dialog's loop, a book would come up behind the dialog and become the book that the
// settings name while the dialog still works on another one.
#include <string>
#include <vector>

class ForwardedOpens {
 public:
  /// A modal dialog or message box of the program starts or ends (the calls come in pairs; dialogs nest).
  void DialogShown() { ++m_nDialogs; }
  void DialogClosed() {
    if (m_nDialogs > 0) --m_nDialogs;
  }
  bool IsDialogRunning() const { return m_nDialogs > 0; }

  /// Keeps the files until TakeReady gives them out; a file held already is held once.
  void Hold(const std::vector<std::string>& files);
  /// The held files in the order they came, once no dialog runs (and then no longer held); none while
  /// one runs.
  std::vector<std::string> TakeReady();
  bool IsHolding() const { return !m_files.empty(); }
  /// Forgets the held files (the program is ending).
  void Drop() { m_files.clear(); }

 private:
  int m_nDialogs = 0;
  std::vector<std::string> m_files;
};
