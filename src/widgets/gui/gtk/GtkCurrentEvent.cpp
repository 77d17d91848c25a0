/*
 * Both checks take a copy of GTK's current event, read what they need and free it before deciding;
 * with no current event they answer false.
 */
#include "widgets/gui/gtk/GtkCurrentEvent.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace gtk_parts {

bool HandlingButtonPress() {
  GdkEvent* event = gtk_get_current_event();
  if (event == nullptr) return false;
  const GdkEventType type = gdk_event_get_event_type(event);
  gdk_event_free(event);
  return type == GDK_BUTTON_PRESS || type == GDK_2BUTTON_PRESS || type == GDK_3BUTTON_PRESS;
}

bool HandlingButtonPressOn(const wxWindow& window) {
  GdkEvent* event = gtk_get_current_event();
  if (event == nullptr) return false;
  const GdkEventType type = gdk_event_get_event_type(event);
  GtkWidget* pressed = gtk_get_event_widget(event);
  gdk_event_free(event);
  if (type != GDK_BUTTON_PRESS && type != GDK_2BUTTON_PRESS && type != GDK_3BUTTON_PRESS) return false;
  GtkWidget* handle = window.GetHandle();
  // A press on a child widget counts too; gtk_widget_is_ancestor is false for the widget itself,
  // hence the separate equality test.
  return handle != nullptr && pressed != nullptr &&
         (pressed == handle || gtk_widget_is_ancestor(pressed, handle));
}

}  // namespace gtk_parts
