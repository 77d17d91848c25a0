#include "dialogs/gui/WindowPlace.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/mdi.h>
#include <wx/sizer.h>
#include <wx/time.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <functional>
#include <utility>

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

std::function<void()>& MainWindowShow() {
  static std::function<void()> show;
  return show;
}

/// Where a window is on the screen with its frame: as the window manager has framed it, or as wx takes it
/// before it is mapped.
wxRect FrameOf(const wxTopLevelWindow& window) {
  wxRect rect;
  if (!gtk_parts::FramedRect(window, rect)) rect = window.GetScreenRect();
  return rect;
}

wxTopLevelWindow* TopLevelOwner(wxTopLevelWindow& window) {
  return dynamic_cast<wxTopLevelWindow*>(OwnerOnScreen(window));
}

/// Puts the window's frame centred over its owner's frame (or the screen's work area), as far as the two
/// are known now, its title within the work area: an owner partly off the screen leaves it reachable.
void PlaceCentred(wxTopLevelWindow& window, const wxSize& asked) {
  wxTopLevelWindow* owner = TopLevelOwner(window);
  const wxRect area = wxDisplay(owner != nullptr ? owner : &window).GetClientArea();
  const wxRect over = owner != nullptr ? FrameOf(*owner) : area;
  // Just after the map on a busy machine the window can still have the size GTK gave it before the one
  // it was made with, which it takes a moment later from its top-left corner: at least that one counts.
  wxSize size = FrameOf(window).GetSize();
  size.IncTo(asked);
  const int x = over.GetLeft() + (over.GetWidth() - size.x) / 2;
  const int y = over.GetTop() + (over.GetHeight() - size.y) / 2;
  gtk_parts::MoveFrameTo(window,
                         wxPoint(std::max(area.GetLeft(), std::min(x, area.GetRight() + 1 - size.x)),
                                 std::max(area.GetTop(), std::min(y, area.GetBottom() + 1 - size.y))));
}

}  // namespace

void ShowMainWindowFirstWith(std::function<void()> show) { MainWindowShow() = std::move(show); }

void ShowMainWindowFirst() {
  wxWindow* main = wxTheApp->GetTopWindow();
  if (main != nullptr && !main->IsShown() && MainWindowShow()) MainWindowShow()();
}

void ShowMainWindowFirstFramed() {
  auto* main = dynamic_cast<wxTopLevelWindow*>(wxTheApp->GetTopWindow());
  if (main == nullptr || main->IsShown() || !MainWindowShow()) return;
  MainWindowShow()();
  const wxEventLoopGuarantor loop;  // before the program's loop runs, one for the wait
  wxRect framed;
  const wxLongLong until = wxGetLocalTimeMillis() + 2000;
  while (!gtk_parts::FramedRect(*main, framed) && wxGetLocalTimeMillis() < until) {
    wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_UI);
    wxMilliSleep(5);
  }
}

void CentreOverOwner(wxTopLevelWindow& window) {
  if (wxTheApp->GetTopWindow() != &window) ShowMainWindowFirst();
  // The size the window was made with, without the frame the window manager has yet to give it.
  const wxSize asked = window.GetSize();
  PlaceCentred(window, asked);
  // Neither the window's frame nor that of a main window being shown is known before it is mapped, and
  // the window manager places the window by its own rule as it maps it: centred again then.
  gtk_parts::WhenNextMapped(window, [asked](wxTopLevelWindow& mapped) {
    PlaceCentred(mapped, asked);
    // A main window shown just before may be mapped after the window: centred again once it is.
    wxRect framed;
    if (wxTopLevelWindow* owner = TopLevelOwner(mapped); owner && !gtk_parts::FramedRect(*owner, framed))
      gtk_parts::AfterFirstMap(*owner, [window = wxWeakRef<wxTopLevelWindow>(&mapped), asked](wxWindow&) {
        if (window.get() != nullptr) PlaceCentred(*window.get(), asked);
      });
  });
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
