#include "shell/gui/MessageOwner.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

namespace {

// The dialog of the innermost event being handled that came from one.
wxWindow* g_raiser = nullptr;

/// A dialog shown now that can speak for a message, a message box aside. Looked up among the live
/// windows before it is touched: a dialog destroyed while its event still ran is never dereferenced.
wxDialog* ShownDialog(wxWindow* window) {
  if (window == nullptr || wxTopLevelWindows.Find(window) == nullptr) return nullptr;
  auto* dialog = dynamic_cast<wxDialog*>(window);
  if (dialog == nullptr || !dialog->IsShown() || dialog->IsBeingDeleted()) return nullptr;
  return dynamic_cast<wxGenericMessageDialog*>(dialog) != nullptr ? nullptr : dialog;
}

/// The newest modal dialog shown: the one in front, where a nested one opens over the one that opened it.
wxDialog* FrontModalDialog() {
  for (auto node = wxTopLevelWindows.GetLast(); node != nullptr; node = node->GetPrevious())
    if (wxDialog* dialog = ShownDialog(node->GetData()); dialog != nullptr && dialog->IsModal())
      return dialog;
  return nullptr;
}

}  // namespace

MessageRaiserNote::MessageRaiserNote(const wxEvent& event) : m_previous(g_raiser) {
  auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
  if (window == nullptr) return;
  wxWindow* top = wxGetTopLevelParent(window);
  if (dynamic_cast<wxDialog*>(top) != nullptr) g_raiser = top;
}

MessageRaiserNote::~MessageRaiserNote() { g_raiser = m_previous; }

wxWindow* MessageOwner() {
  if (wxDialog* front = FrontModalDialog()) return front;
  if (wxDialog* raiser = ShownDialog(g_raiser)) return raiser;
  wxWindow* main = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
  return main != nullptr && !main->IsBeingDeleted() ? main : nullptr;
}
