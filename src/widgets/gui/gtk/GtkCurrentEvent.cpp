#include "widgets/gui/gtk/GtkCurrentEvent.h"

#include <gtk/gtk.h>

namespace gtk_parts {

bool HandlingButtonPress() {
  GdkEvent* event = gtk_get_current_event();
  if (event == nullptr) return false;
  const GdkEventType type = gdk_event_get_event_type(event);
  gdk_event_free(event);
  return type == GDK_BUTTON_PRESS || type == GDK_2BUTTON_PRESS || type == GDK_3BUTTON_PRESS;
}

}  // namespace gtk_parts
