// The lock panes' reading on a display without a seat (a Wayland compositor that offers none): both keys
// off, and not a word from GDK.
#include <gdk/gdk.h>
#include <gdk/gdkwayland.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/gui/gtk/GtkLockKeys.h"

namespace guitest {
namespace {

std::vector<std::string> gdkMessages;

TEST(LockKeysTest, ADisplayWithoutASeatHasNoLockOnAndGdkSaysNothing) {
  // A Wayland display never connected: GDK made it, and no seat was ever announced to it. It is kept
  // (closing it would speak to a compositor that is not there).
  auto* display = static_cast<GdkDisplay*>(g_object_new(GDK_TYPE_WAYLAND_DISPLAY, nullptr));
  ASSERT_EQ(gdk_display_get_default_seat(display), nullptr);
  const guint handler = g_log_set_handler(
      "Gdk", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
      +[](const gchar*, GLogLevelFlags, const gchar* message, gpointer) { gdkMessages.push_back(message); },
      nullptr);
  const gtk_parts::LockKeys keys = gtk_parts::LockKeysOf(display);
  g_log_remove_handler("Gdk", handler);
  EXPECT_FALSE(keys.bCaps);
  EXPECT_FALSE(keys.bNum);
  EXPECT_EQ(gdkMessages, std::vector<std::string>{});
}

}  // namespace
}  // namespace guitest
