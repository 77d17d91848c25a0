#include "widgets/gui/gtk/DisplaySeat.h"

#include <gdk/gdk.h>

namespace gtk_parts {

bool DisplayHasSeat() {
  // Asked each time: a compositor may announce a seat later (wl_seat is a global that can come and go).
  GdkDisplay* display = gdk_display_get_default();
  return display == nullptr || gdk_display_get_default_seat(display) != nullptr;
}

}  // namespace gtk_parts
