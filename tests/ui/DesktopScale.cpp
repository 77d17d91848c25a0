#include "ui/DesktopScale.h"

#include <wx/app.h>
#include <wx/window.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "ui/ProgramRun.h"

// After wx's headers: Xlib's macros (None, Status...) clash with names of wx's.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace ui {

namespace {

std::atomic<int> s_scale{1};

// Where a top-level window is: in the screen's pixels as the X server has it, and in window pixels as GTK
// gives it (the screen's divided by the scale, rounded down).
struct TopLevelOrigin {
  wxPoint screen;
  wxPoint window;
};

TopLevelOrigin OriginOf(const wxWindow& within) {
  GtkWidget* widget = within.GetHandle();
  GtkWidget* top = widget ? gtk_widget_get_toplevel(widget) : nullptr;
  GdkWindow* gdk = top ? gtk_widget_get_window(top) : nullptr;
  if (!gdk || !GDK_IS_X11_WINDOW(gdk)) return {};
  TopLevelOrigin origin;
  gdk_window_get_origin(gdk, &origin.window.x, &origin.window.y);
  Display* display = GDK_WINDOW_XDISPLAY(gdk);
  Window child = 0;
  XTranslateCoordinates(display, GDK_WINDOW_XID(gdk), DefaultRootWindow(display), 0, 0, &origin.screen.x,
                        &origin.screen.y, &child);
  return origin;
}

}  // namespace

void LearnDesktopScale(Driver& driver) {
  s_scale = driver.Query([] {
    const wxWindow* top = wxTheApp->GetTopWindow();
    return top ? std::max(1, static_cast<int>(std::lround(top->GetContentScaleFactor()))) : 1;
  });
}

int DesktopScale() { return s_scale; }

int ToScreen(int windowPixels) { return windowPixels * s_scale; }

int ToWindow(int screenPixels) {
  const int n = s_scale;
  return screenPixels >= 0 ? (screenPixels + n - 1) / n : -(-screenPixels / n);
}

wxPoint ToScreen(const wxWindow& within, const wxPoint& windowPixels) {
  const TopLevelOrigin origin = OriginOf(within);
  return origin.screen + (windowPixels - origin.window) * s_scale.load();
}

ScreenRect ToScreen(const wxWindow& within, const wxRect& windowPixels) {
  const wxPoint at = ToScreen(within, windowPixels.GetPosition());
  return {at.x, at.y, ToScreen(windowPixels.width), ToScreen(windowPixels.height)};
}

ScreenRect ScreenRectOf(const wxWindow& window) { return ToScreen(window, window.GetScreenRect()); }

wxPoint ToWindow(const wxWindow& within, const wxPoint& screenPixels) {
  const TopLevelOrigin origin = OriginOf(within);
  const wxPoint inside = screenPixels - origin.screen;
  const int n = s_scale;
  // Rounded down, also left of or above the window.
  const auto down = [n](int a) { return a >= 0 ? a / n : -((-a + n - 1) / n); };
  return origin.window + wxPoint(down(inside.x), down(inside.y));
}

}  // namespace ui
