#include "dialogs/gui/WindowPlace.h"

#include <wx/app.h>
#include <wx/mdi.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

// GObject's and GTK's own calls, declared here: their headers are not installed with wx's.
extern "C" {
unsigned long g_signal_connect_data(void* instance, const char* signal, void (*handler)(), void* data,
                                    void (*destroy)(void*, void*), int flags);
void* g_object_get_data(void* object, const char* key);
void g_object_set_data(void* object, const char* key, void* data);
void gtk_window_move(void* window, int x, int y);
}

namespace {

/// The window a window belongs to on the screen.
wxWindow* OwnerOnScreen(wxTopLevelWindow& window) {
  wxWindow* parent = window.GetParent();
  wxWindow* owner = parent != nullptr ? wxGetTopLevelParent(parent) : nullptr;
  if (auto* child = wxDynamicCast(owner, wxMDIChildFrame)) owner = child->GetMDIParent();
  if (owner == nullptr || !owner->IsShown()) owner = wxTheApp->GetTopWindow();
  return owner != &window ? owner : nullptr;
}

struct WantedPlace {
  wxWeakRef<wxTopLevelWindow> window;
  wxPoint place;
  bool bMapped = false;
};

constexpr const char* kWantedPlaceKey = "tavimor-wanted-place";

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

void KeepPlaceWhenMapped(wxTopLevelWindow& window) {
  void* handle = window.GetHandle();
  if (handle == nullptr) return;
  // The place asked for now: wx's own idea of the place is not kept through the first show of a kind of
  // window in a run (it learns the window manager's frame then).
  if (auto* kept = static_cast<WantedPlace*>(g_object_get_data(handle, kWantedPlaceKey))) {
    kept->place = window.GetPosition();
    kept->bMapped = false;
    return;
  }
  auto* wanted = new WantedPlace{&window, window.GetPosition()};
  g_object_set_data(handle, kWantedPlaceKey, wanted);  // freed with the handler
  // "map-event" comes once the window manager has mapped the window; its own configure of the window
  // comes first, so the place is put back out of GTK's event, through GTK itself: wx takes the window
  // for being where it asked and would do nothing.
  auto mapped = +[](void*, void*, void* data) -> int {
    auto* w = static_cast<WantedPlace*>(data);
    if (w->bMapped || w->window.get() == nullptr) return 0;
    w->bMapped = true;
    w->window->CallAfter([window = w->window, place = w->place] {
      if (window.get() != nullptr) gtk_window_move(window->GetHandle(), place.x, place.y);
    });
    return 0;
  };
  g_signal_connect_data(
      handle, "map-event", reinterpret_cast<void (*)()>(mapped), wanted,
      [](void* data, void*) { delete static_cast<WantedPlace*>(data); }, 0);
}
