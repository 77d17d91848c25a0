#include "shell/gui/ModalDialogCounter.h"

#include <wx/app.h>
#include <wx/defs.h>
#include <wx/window.h>

#include <utility>

#include "shell/ForwardedOpens.h"

ModalDialogCounter::ModalDialogCounter(ForwardedOpens& opens, std::function<void()> afterLastDialog)
    : m_opens(opens), m_afterLastDialog(std::move(afterLastDialog)) {
  Register();
}

ModalDialogCounter::~ModalDialogCounter() { Unregister(); }

int ModalDialogCounter::Enter(wxDialog*) {
  m_opens.DialogShown();
  return wxID_NONE;  // the dialog runs
}

void ModalDialogCounter::Exit(wxDialog*) { Ended(); }

void ModalDialogCounter::CountAsDialog(wxWindow& window) {
  m_opens.DialogShown();
  window.Bind(wxEVT_DESTROY, [this, &window](wxWindowDestroyEvent& event) {
    event.Skip();
    // The windows inside it send theirs up to it.
    if (event.GetEventObject() == &window) Ended();
  });
}

void ModalDialogCounter::Ended() {
  m_opens.DialogClosed();
  // After the dialog's own loop has ended, not inside it.
  if (!m_opens.IsDialogRunning() && m_opens.IsHolding() && wxTheApp) wxTheApp->CallAfter(m_afterLastDialog);
}
