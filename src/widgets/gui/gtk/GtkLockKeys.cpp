#include "widgets/gui/gtk/GtkLockKeys.h"

#include <gdk/gdk.h>

namespace gtk_parts {

LockKeys LockKeysNow() { return LockKeysOf(gdk_display_get_default()); }

LockKeys LockKeysOf(void* gdkDisplay) {
  auto* display = static_cast<GdkDisplay*>(gdkDisplay);
  // GDK's Wayland keymap asks the display's seat for its keyboard: under a compositor that offers no
  // seat that is a critical from gdk_seat_get_keyboard at every status refresh (GTK 3.24).
  if (!display || !gdk_display_get_default_seat(display)) return {};
  GdkKeymap* keymap = gdk_keymap_get_for_display(display);
  if (!keymap) return {};
  return {gdk_keymap_get_caps_lock_state(keymap) != FALSE, gdk_keymap_get_num_lock_state(keymap) != FALSE};
}

}  // namespace gtk_parts
