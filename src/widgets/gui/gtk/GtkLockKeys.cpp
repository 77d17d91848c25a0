#include "widgets/gui/gtk/GtkLockKeys.h"

#include <gdk/gdk.h>

namespace gtk_parts {

LockKeys LockKeysNow() {
  GdkDisplay* display = gdk_display_get_default();
  GdkKeymap* keymap = display ? gdk_keymap_get_for_display(display) : nullptr;
  if (!keymap) return {};
  return {gdk_keymap_get_caps_lock_state(keymap) != FALSE, gdk_keymap_get_num_lock_state(keymap) != FALSE};
}

}  // namespace gtk_parts
