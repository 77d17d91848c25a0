#include "dialogs/gui/WindowPlace.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/mdi.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "widgets/gui/gtk/GtkWindowParts.h"

namespace {

/// The window a window belongs to on the screen.
wxWindow* OwnerOnScreen(wxTopLevelWindow& window) {
  wxWindow* parent = window.GetParent();
  wxWindow* owner = parent != nullptr ? wxGetTopLevelParent(parent) : nullptr;
  // dynamic_cast, not wxDynamicCast: the latter static_casts first, a downcast of any other window.
  if (auto* child = dynamic_cast<wxMDIChildFrame*>(owner)) owner = child->GetMDIParent();
  if (owner == nullptr || !owner->IsShown()) owner = wxTheApp->GetTopWindow();
  return owner != &window ? owner : nullptr;
}

}  // namespace

void CentreOverOwner(wxTopLevelWindow& window) {
  if (wxWindow* owner = OwnerOnScreen(window)) {
    const wxRect over = owner->GetScreenRect();
    const wxSize size = window.GetSize();
    window.Move(over.GetLeft() + (over.GetWidth() - size.x) / 2,
                over.GetTop() + (over.GetHeight() - size.y) / 2);
  } else {
    window.CentreOnScreen();
  }
  KeepPlaceWhenMapped(window);
}

void KeepPlaceWhenMapped(wxTopLevelWindow& window) { gtk_parts::PutPlaceBackWhenMapped(window); }

void SizeResizableWindow(wxTopLevelWindow& window, const wxSize& least, const wxSize& opening) {
  const wxSize screen = wxDisplay(&window).GetClientArea().GetSize();
  wxSize smallest = window.ConvertDialogToPixels(least);
  if (wxSizer* sizer = window.GetSizer()) smallest.IncTo(sizer->ComputeFittingWindowSize(&window));
  smallest.DecTo(screen);
  window.SetMinSize(smallest);
  wxSize size = window.ConvertDialogToPixels(opening);
  size.IncTo(smallest);
  size.DecTo(screen);
  window.SetSize(size);
}
