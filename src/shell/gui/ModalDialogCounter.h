#pragma once
// Tells the held forwarded opens when each modal dialog of the program starts and ends, message boxes
// and file dialogs included (the main window stays enabled under them, so it cannot tell), and calls
// back on the main loop after the last one has ended.
#include <wx/modalhook.h>

#include <functional>

class ForwardedOpens;
class wxWindow;

class ModalDialogCounter : public wxModalDialogHook {
 public:
  ModalDialogCounter(ForwardedOpens& opens, std::function<void()> afterLastDialog);
  ~ModalDialogCounter() override;
  /// Counts this window as a modal dialog from now until it is destroyed: a window that works as one
  /// without being a dialog (the print preview disables the others).
  void CountAsDialog(wxWindow& window);
  ModalDialogCounter(const ModalDialogCounter&) = delete;
  ModalDialogCounter& operator=(const ModalDialogCounter&) = delete;

 protected:
  int Enter(wxDialog* dialog) override;
  void Exit(wxDialog* dialog) override;

 private:
  void Ended();

  ForwardedOpens& m_opens;
  std::function<void()> m_afterLastDialog;
};
