#include "widgets/gui/gtk/GtkWindowParts.h"

#include <gtk/gtk.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <utility>

namespace {

struct WantedPlace {
  wxWeakRef<wxTopLevelWindow> window;
  std::function<void(wxTopLevelWindow&)> act;
  bool bMapped = false;
};

constexpr const char* kWantedPlaceKey = "tavimor-wanted-place";

}  // namespace

namespace gtk_parts {

const std::string& ThemeKey() {
  // Read again only once GTK's settings tell of a change: asked with every DC made on a window (each
  // paint of the graph and of every window around it), three properties read through GObject each time.
  static std::string kept;
  static bool bStale = true;
  static GtkSettings* watched = nullptr;
  GtkSettings* settings = gtk_settings_get_default();
  if (settings && settings != watched) {
    for (const char* signal :
         {"notify::gtk-theme-name", "notify::gtk-font-name", "notify::gtk-application-prefer-dark-theme"})
      g_signal_connect(settings, signal, G_CALLBACK(+[](GObject*, GParamSpec*, gpointer) { bStale = true; }),
                       nullptr);
    watched = settings;
    bStale = true;
  }
  if (!bStale) return kept;
  // GTK_THEME, read at start, names the theme for the life of the program; the settings follow the
  // desktop (GTK 3.24).
  kept = g_getenv("GTK_THEME") ? g_getenv("GTK_THEME") : "";
  if (!settings) return kept;
  gchar* theme = nullptr;
  gchar* font = nullptr;
  gboolean dark = FALSE;
  g_object_get(settings, "gtk-theme-name", &theme, "gtk-font-name", &font,
               "gtk-application-prefer-dark-theme", &dark, nullptr);
  kept += std::string("\n") + (theme ? theme : "") + '\n' + (font ? font : "") + (dark ? "\ndark" : "");
  g_free(theme);
  g_free(font);
  bStale = false;
  return kept;
}

bool HasOwnXWindow(const wxWindow& window) {
  // Under a Japanese locale XIM makes text fields' GDK windows, and those above and beside them, real
  // X windows that GTK repaints without their top-level window's background (wx 3.2.2, GTK 3.24).
  GdkWindow* drawing = const_cast<wxWindow&>(window).GTKGetDrawingWindow();
  return drawing != nullptr && gdk_window_has_native(drawing);
}

bool ThemeBackgroundAround(const wxWindow& window, wxColour& colour) {
  // wx's theme background for a client area is transparent, so the colour shown is a parent's
  // (wx 3.2.2, GTK 3.24).
  for (GtkWidget* widget = window.GetHandle(); widget; widget = gtk_widget_get_parent(widget)) {
    GtkStyleContext* context = gtk_widget_get_style_context(widget);
    GdkRGBA rgba{};
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_style_context_get_background_color(context, gtk_style_context_get_state(context), &rgba);
    G_GNUC_END_IGNORE_DEPRECATIONS
    if (rgba.alpha > 0) {
      colour.Set(static_cast<unsigned char>(rgba.red * 255 + 0.5),
                 static_cast<unsigned char>(rgba.green * 255 + 0.5),
                 static_cast<unsigned char>(rgba.blue * 255 + 0.5));
      return true;
    }
  }
  return false;
}

void PointInputContextAtTopLevel(wxWindow& window) {
  // wx gives every window an input context on its own client area, which XIM turns into a real X
  // window at each focus; the top-level window is one already. The context is wx's implementation
  // member m_imContext, which wx documents nowhere (wx 3.2.2, GTK 3.24.38).
  if (!window.m_imContext) return;
  wxWindow* top = wxGetTopLevelParent(&window);
  GdkWindow* topWindow = top ? gtk_widget_get_window(top->GetHandle()) : nullptr;
  if (topWindow) gtk_im_context_set_client_window(window.m_imContext, topWindow);
}

void AllocateBeforeRealised(wxWindow& window, const wxSize& size) {
  // A frame realised at GTK's 1 x 1 placeholder lays its menu bar out 2 pixels wide (a GTK complaint)
  // and is placed at the screen's corner (wx 3.2.2, GTK 3.24).
  GtkWidget* widget = window.GetHandle();
  if (gtk_widget_get_realized(widget) || size.x <= 0 || size.y <= 0) return;
  GtkAllocation own{0, 0, size.x, size.y};
  gtk_widget_set_allocation(widget, &own);
}

void AskPlaceBeforeMapped(wxTopLevelWindow& window, const wxPoint& place) {
  // A frame made at wx's default position reports (0, 0), so a SetSize to (0, 0) moves nothing: GTK gives
  // the window manager no place, and it places the window by its own rule (openbox: centred) (wx 3.2.2,
  // GTK 3.24).
  GtkWidget* widget = window.GetHandle();
  if (widget == nullptr || gtk_widget_get_mapped(widget)) return;
  gtk_window_move(GTK_WINDOW(widget), place.x, place.y);
}

void WhenNextMapped(wxTopLevelWindow& window, std::function<void(wxTopLevelWindow&)> act) {
  // wx's idea of the place is not kept through the first show of a kind of window in a run: it learns
  // the window manager's frame then, and the window manager's own configure comes before "map-event"
  // (wx 3.2.2, GTK 3.24, openbox). What is done then is done out of GTK's event, after that configure.
  GtkWidget* handle = window.GetHandle();
  if (handle == nullptr) return;
  if (auto* kept = static_cast<WantedPlace*>(g_object_get_data(G_OBJECT(handle), kWantedPlaceKey))) {
    kept->act = std::move(act);
    kept->bMapped = false;
    return;
  }
  auto* wanted = new WantedPlace{&window, std::move(act)};
  g_object_set_data(G_OBJECT(handle), kWantedPlaceKey, wanted);  // freed with the handler
  auto mapped = +[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean {
    auto* w = static_cast<WantedPlace*>(data);
    if (w->bMapped || w->window.get() == nullptr || !w->act) return FALSE;
    w->bMapped = true;
    w->window->CallAfter([window = w->window, act = w->act] {
      if (window.get() != nullptr) act(*window.get());
    });
    return FALSE;
  };
  g_signal_connect_data(
      handle, "map-event", G_CALLBACK(mapped), wanted,
      [](gpointer data, GClosure*) { delete static_cast<WantedPlace*>(data); }, GConnectFlags(0));
}

void PutPlaceBackWhenMapped(wxTopLevelWindow& window) {
  // Put back through GTK itself, as wx takes the window for being where it asked and would do nothing.
  WhenNextMapped(window, [place = window.GetPosition()](wxTopLevelWindow& w) {
    gtk_window_move(GTK_WINDOW(w.GetHandle()), place.x, place.y);
  });
}

bool FramedRect(const wxTopLevelWindow& window, wxRect& rect) {
  // Read from the X server each time: the window manager's frame around the window (_NET_FRAME_EXTENTS)
  // and the window's place now. wx counts no title over a maximised window, and a new window's size
  // without its frame until the window manager has framed one of its kind (wx 3.2.2, GTK 3.24). GTK
  // counts a window mapped once it has asked for the map; GDK learns the X server's map, which comes
  // once the window manager has framed the window.
  GtkWidget* handle = window.GetHandle();
  GdkWindow* own = handle != nullptr ? gtk_widget_get_window(handle) : nullptr;
  if (own == nullptr || (gdk_window_get_state(own) & GDK_WINDOW_STATE_WITHDRAWN) != 0) return false;
  GdkRectangle framed{};
  gdk_window_get_frame_extents(own, &framed);
  rect = wxRect(framed.x, framed.y, framed.width, framed.height);
  return true;
}

void MoveFrameTo(wxTopLevelWindow& window, const wxPoint& corner) {
  // GTK's windows have the north-west gravity: the window manager puts the corner of its frame, title
  // included, at the place asked for (ICCCM). Through GTK itself, as wx takes the window for being
  // where it last asked and may do nothing.
  window.Move(corner);
  if (GtkWidget* handle = window.GetHandle()) gtk_window_move(GTK_WINDOW(handle), corner.x, corner.y);
}

void AfterFirstMap(wxTopLevelWindow& window, std::function<void(wxWindow&)> act) {
  // wx has no event for the window manager's map; its show event comes before it (wx 3.2.2, GTK 3.24).
  struct Pending {
    wxWeakRef<wxTopLevelWindow> window;
    std::function<void(wxWindow&)> act;
  };
  auto* pending = new Pending{&window, std::move(act)};
  auto mapped = +[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean {
    auto* p = static_cast<Pending*>(data);
    if (p->act && p->window.get() != nullptr) {
      // Out of GTK's event: the window manager's own configure of the window comes first.
      p->window->CallAfter([window = p->window, act = p->act] {
        if (window.get() != nullptr) act(*window.get());
      });
    }
    p->act = nullptr;
    return FALSE;
  };
  g_signal_connect_data(
      window.GetHandle(), "map-event", G_CALLBACK(mapped), pending,
      [](gpointer data, GClosure*) { delete static_cast<Pending*>(data); }, GConnectFlags(0));
}

void BeforeNextFrame(wxWindow& window, std::function<void()> act) {
  // GDK draws at GDK_PRIORITY_REDRAW; a source of higher priority runs first (GTK 3.24).
  static_assert(G_PRIORITY_HIGH_IDLE < GDK_PRIORITY_REDRAW);
  struct Pending {
    wxWeakRef<wxWindow> window;
    std::function<void()> act;
  };
  g_idle_add_full(
      G_PRIORITY_HIGH_IDLE,
      [](gpointer data) -> gboolean {
        auto* p = static_cast<Pending*>(data);
        if (p->window.get() != nullptr) p->act();
        return G_SOURCE_REMOVE;
      },
      new Pending{&window, std::move(act)}, [](gpointer data) { delete static_cast<Pending*>(data); });
}

bool KeepResizesInside(wxWindow& container) {
  // A scroll bar asks for a new layout when its thumb moves, which GTK passes up to the top-level
  // window; queued in the container, the new layout stays inside it. Before the container has its size
  // it would lay its scroll bars out at GTK's 1 x 1 (wx 3.2.2, GTK 3.24).
  GtkWidget* widget = container.GetHandle();
  if (!GTK_IS_CONTAINER(widget)) return false;
  GtkRequisition minimum{};
  gtk_widget_get_preferred_size(widget, &minimum, nullptr);
  if (gtk_widget_get_allocated_width(widget) < std::max(minimum.width, 2) ||
      gtk_widget_get_allocated_height(widget) < std::max(minimum.height, 2))
    return false;
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_container_set_resize_mode(GTK_CONTAINER(widget), GTK_RESIZE_QUEUE);
  G_GNUC_END_IGNORE_DEPRECATIONS
  return true;
}

void PassResizesUp(wxWindow& container) {
  // A container moved while it queues its own re-layouts is left wanting one that never comes: GTK
  // then runs its frame clock, 60 wake-ups a second, for as long as the program runs (wx 3.2.2,
  // GTK 3.24.38).
  GtkWidget* widget = container.GetHandle();
  if (!GTK_IS_CONTAINER(widget)) return;
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_container_set_resize_mode(GTK_CONTAINER(widget), GTK_RESIZE_PARENT);
  G_GNUC_END_IGNORE_DEPRECATIONS
}

void UsePlainScrollBars(wxWindow& scrolled) {
  // Every step of the overlay bars' fade repaints the whole area while the pointer rests on it
  // (wx 3.2.2, GTK 3.24).
  GtkWidget* widget = scrolled.GetHandle();
  if (GTK_IS_SCROLLED_WINDOW(widget))
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}

namespace {

using BareMoveHandler = std::function<void(const wxPoint&)>;

gboolean OnAreaEvent(GtkWidget* area, GdkEvent* event, gpointer handler) {
  // The "event" signal comes before "motion-notify-event", on which wx handles moves (wx 3.2.2, GTK 3.24);
  // GTK's dispatch has already given a move under a grab elsewhere (a modal dialog's, an open menu's) to
  // the grab's window.
  if (event->type != GDK_MOTION_NOTIFY) return FALSE;
  GdkEventMotion& motion = event->motion;
  constexpr guint kHeld = GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK | GDK_BUTTON4_MASK |
                          GDK_BUTTON5_MASK | GDK_SHIFT_MASK | GDK_CONTROL_MASK;
  if ((motion.state & kHeld) != 0 || motion.window != gtk_widget_get_window(area)) return FALSE;
  // As wx places a move in a window of ours: its own area's origin is the client area's.
  (*static_cast<BareMoveHandler*>(handler))(wxPoint(static_cast<int>(motion.x), static_cast<int>(motion.y)));
  // A hint (a window realised before its events were changed) brings no more moves until asked for.
  if (motion.is_hint) gdk_event_request_motions(&motion);
  return TRUE;
}

}  // namespace

void TakeBareMoves(wxWindow& window, std::function<void(const wxPoint&)> moved) {
  if (!window.m_wxwindow) return;
  // wx asks for moves as hints, a move each until the program asks the X server where the pointer is (a
  // round trip after every move): every move comes as it is, as GDK's queue gathers those not yet handled.
  if (GdkWindow* own = gtk_widget_get_window(window.m_wxwindow))
    gdk_window_set_events(own, GdkEventMask(gdk_window_get_events(own) & ~GDK_POINTER_MOTION_HINT_MASK));
  else
    gtk_widget_set_events(window.m_wxwindow,
                          gtk_widget_get_events(window.m_wxwindow) & ~GDK_POINTER_MOTION_HINT_MASK);
  g_signal_connect_data(
      window.m_wxwindow, "event", G_CALLBACK(OnAreaEvent), new BareMoveHandler(std::move(moved)),
      [](gpointer handler, GClosure*) { delete static_cast<BareMoveHandler*>(handler); }, GConnectFlags(0));
}

int NaturalWidth(const wxWindow& window) {
  // wx sizes a static box for its title by its own text extent and borders, at large text sizes a few
  // pixels less than GTK's frame keeps for the title (wx 3.2.2, GTK 3.24).
  int nMinimum = 0, nNatural = 0;
  gtk_widget_get_preferred_width(window.GetHandle(), &nMinimum, &nNatural);
  return nNatural;
}

}  // namespace gtk_parts
