#pragma once
// Tells the held forwarded opens when each modal dialog of the program starts and ends, message boxes
// and file dialogs included (the main window stays enabled under them, so it cannot tell), and calls
// back on the main loop after the last one has ended.
#include <wx/modalhook.h>

#include <functional>

class ForwardedOpens;

class ModalDialogCounter : public wxModalDialogHook {
 public:
  ModalDialogCounter(ForwardedOpens& opens, std::function<void()> afterLastDialog);
  ~ModalDialogCounter() override;
  ModalDialogCounter(const ModalDialogCounter&) = delete;
  ModalDialogCounter& operator=(const ModalDialogCounter&) = delete;

 protected:
  int Enter(wxDialog* dialog) override;
  void Exit(wxDialog* dialog) override;

 private:
  ForwardedOpens& m_opens;
  std::function<void()> m_afterLastDialog;
};
