#include "dialogs/gui/gtk/GtkWindowParts.h"

#include <gtk/gtk.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace gtk_parts {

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
  // window at each focus; the top-level window is one already (wx 3.2.2, GTK 3.24).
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

void UsePlainScrollBars(wxWindow& scrolled) {
  // Every step of the overlay bars' fade repaints the whole area while the pointer rests on it
  // (wx 3.2.2, GTK 3.24).
  GtkWidget* widget = scrolled.GetHandle();
  if (GTK_IS_SCROLLED_WINDOW(widget))
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}

}  // namespace gtk_parts
