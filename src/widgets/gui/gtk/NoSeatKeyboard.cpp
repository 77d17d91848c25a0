/*
 * Installs a GLib log handler for GDK's criticals that drops one exact message while the default
 * display has no seat, and hands the others to GLib's default handler. The display is looked up at
 * each message, so the handler can be installed before one is open.
 */
#include "widgets/gui/gtk/NoSeatKeyboard.h"

#include <gdk/gdk.h>

#include <cstring>

namespace gtk_parts {

namespace {

// A critical made fatal (G_DEBUG=fatal-criticals) is told all the same: GLib ends the program after it.
void TellUnlessKeyboardOfNoSeat(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
  if (!(level & G_LOG_FLAG_FATAL) && IsKeyboardOfNoSeat(domain, message, gdk_display_get_default())) return;
  g_log_default_handler(domain, level, message, nullptr);
}

}  // namespace

void QuietKeyboardOfNoSeat() {
  // The static's initialiser runs once, so a repeated call adds no second handler.
  static const guint handler = g_log_set_handler(
      "Gdk", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
      TellUnlessKeyboardOfNoSeat, nullptr);
  (void)handler;
}

bool IsKeyboardOfNoSeat(const char* domain, const char* message, void* gdkDisplay) {
  auto* display = static_cast<GdkDisplay*>(gdkDisplay);
  return domain && message && std::strcmp(domain, "Gdk") == 0 &&
         std::strcmp(message, "gdk_seat_get_keyboard: assertion 'GDK_IS_SEAT (seat)' failed") == 0 &&
         display && !gdk_display_get_default_seat(display);
}

}  // namespace gtk_parts
