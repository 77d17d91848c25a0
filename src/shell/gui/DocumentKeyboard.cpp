#include "shell/gui/DocumentKeyboard.h"

#include <wx/docmdi.h>
#include <wx/mdi.h>
#include <wx/scrolwin.h>
#include <wx/weakref.h>

#include "shell/gui/CTavimorScrollView.h"
#include "shell/gui/CTavimorView.h"
#include "widgets/gui/gtk/GtkCurrentEvent.h"

namespace {

/// The control of a document window that takes the keys.
wxWindow* KeyControlOf(wxMDIChildFrame& child) {
  auto* frame = dynamic_cast<wxDocMDIChildFrame*>(&child);
  wxView* view = frame != nullptr ? frame->GetView() : nullptr;
  if (dynamic_cast<CTavimorView*>(view) != nullptr)
    return wxWindow::FindWindowById(CTavimorView::kLogListId, &child);
  if (auto* graph = dynamic_cast<CTavimorScrollView*>(view)) return graph->Canvas();
  return nullptr;
}

/// Whether the focus lies in a window other than the main window and its documents (a dialog, a tool
/// window): that window keeps it.
bool FocusElsewhere(wxMDIParentFrame& main) {
  wxWindow* focus = wxWindow::FindFocus();
  return focus != nullptr && wxGetTopLevelParent(focus) != &main &&
         dynamic_cast<wxMDIChildFrame*>(wxGetTopLevelParent(focus)) == nullptr;
}

}  // namespace

void FocusDocumentSoon(wxMDIChildFrame& child) {
  child.CallAfter([weak = wxWeakRef<wxMDIChildFrame>(&child)] {
    wxMDIChildFrame* frame = weak.get();
    if (frame == nullptr) return;
    auto* main = dynamic_cast<wxMDIParentFrame*>(frame->GetMDIParent());
    if (main == nullptr || main->GetActiveChild() != frame || FocusElsewhere(*main)) return;
    wxWindow* control = KeyControlOf(*frame);
    wxWindow* focus = wxWindow::FindFocus();
    if (control != nullptr && control->IsShownOnScreen() && focus != control &&
        (focus == nullptr || focus == frame || focus->GetParent() != control))
      control->SetFocus();
  });
}

void PassFocusToDocument(wxMDIChildFrame& child) {
  // GTK gives the focus to the page itself as its tab is chosen: the page hands it on.
  child.Bind(wxEVT_SET_FOCUS, [&child](wxFocusEvent& event) {
    event.Skip();
    if (event.GetWindow() != nullptr && event.GetWindow() == wxWindow::FindFocus()) return;
    FocusDocumentSoon(child);
  });
}

void BindDocumentKeyboard(wxMDIParentFrame& main) {
  main.Bind(wxEVT_CHAR_HOOK, [&main](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool bNext = key == WXK_TAB || key == WXK_F6;
    if (!bNext || event.GetModifiers() & ~wxMOD_SHIFT & ~wxMOD_CONTROL || !event.ControlDown()) {
      event.Skip();
      return;
    }
    // GTK's notebook stops at its ends; the keys go round, as in other programs.
    wxMDIChildFrame* before = main.GetActiveChild();
    if (event.ShiftDown())
      main.ActivatePrevious();
    else
      main.ActivateNext();
    const wxWindowList& pages = main.GetClientWindow()->GetChildren();
    if (main.GetActiveChild() == before && pages.size() > 1) {
      wxWindow* end = event.ShiftDown() ? pages.back() : pages.front();
      if (auto* child = dynamic_cast<wxMDIChildFrame*>(end); child != nullptr && child != before)
        child->Activate();
    }
    if (wxMDIChildFrame* child = main.GetActiveChild()) FocusDocumentSoon(*child);
  });
  // A click on a document window's tab gives GTK's focus to the tab strip, where End chose the last tab
  // and the first arrow went to the tabs: the window in front takes the keys, as it does when a key
  // chooses its tab (its activation hands them on only where the click chose another tab). The strip
  // reached by the keyboard keeps them.
  main.GetClientWindow()->Bind(wxEVT_SET_FOCUS, [&main](wxFocusEvent& event) {
    event.Skip();
    if (!gtk_parts::HandlingButtonPress()) return;
    if (wxMDIChildFrame* child = main.GetActiveChild()) FocusDocumentSoon(*child);
  });
  // Back from a dialog whose opener is gone, GTK gives the focus to no control of the main window.
  main.Bind(wxEVT_ACTIVATE, [&main](wxActivateEvent& event) {
    event.Skip();
    if (!event.GetActive()) return;
    main.CallAfter([weak = wxWeakRef<wxMDIParentFrame>(&main)] {
      wxMDIParentFrame* frame = weak.get();
      if (frame == nullptr || !frame->IsActive() || wxWindow::FindFocus() != nullptr) return;
      if (wxMDIChildFrame* child = frame->GetActiveChild()) FocusDocumentSoon(*child);
    });
  });
}
