// Which of GDK's messages are left unsaid on a display without a seat: the one critical of GTK asking for
// that seat's keyboard, and only there. The messages are GDK's own, made by asking it as GTK does.
#include "widgets/gui/gtk/NoSeatKeyboard.h"

#include <gdk/gdk.h>
#include <gdk/gdkwayland.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guitest {
namespace {

std::vector<std::string> said;

// What GDK logs while f runs.
template <class F>
std::vector<std::string> GdkSays(F f) {
  said.clear();
  const guint handler = g_log_set_handler(
      "Gdk", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
      +[](const gchar*, GLogLevelFlags, const gchar* message, gpointer) { said.push_back(message); },
      nullptr);
  f();
  g_log_remove_handler("Gdk", handler);
  return said;
}

TEST(NoSeatKeyboardTest, OnlyTheKeyboardOfNoSeatIsLeftUnsaid) {
  // A Wayland display never connected: no seat was ever announced to it (kept, as closing it would speak
  // to a compositor that is not there). The window tests' X display has one.
  auto* noSeat = static_cast<GdkDisplay*>(g_object_new(GDK_TYPE_WAYLAND_DISPLAY, nullptr));
  ASSERT_EQ(gdk_display_get_default_seat(noSeat), nullptr);
  GdkDisplay* withSeat = gdk_display_get_default();
  ASSERT_NE(withSeat, nullptr);
  ASSERT_NE(gdk_display_get_default_seat(withSeat), nullptr);

  const std::vector<std::string> keyboard =
      GdkSays([&] { gdk_seat_get_keyboard(gdk_display_get_default_seat(noSeat)); });
  const std::vector<std::string> pointer =
      GdkSays([&] { gdk_seat_get_pointer(gdk_display_get_default_seat(noSeat)); });
  ASSERT_EQ(keyboard.size(), 1u);
  ASSERT_EQ(pointer.size(), 1u);

  const struct {
    const char* domain;
    std::string message;
    GdkDisplay* display;
    bool bUnsaid;
  } cases[] = {
      {"Gdk", keyboard[0], noSeat, true},
      {"Gdk", keyboard[0], withSeat, false},  // a fault of whoever asked for no seat's keyboard
      {"Gdk", keyboard[0], nullptr, false},
      {"Gdk", pointer[0], noSeat, false},
      {"Gtk", keyboard[0], noSeat, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gtk_parts::IsKeyboardOfNoSeat(c.domain, c.message.c_str(), c.display), c.bUnsaid)
        << c.domain << ": " << c.message << (c.display == noSeat ? " (no seat)" : "");
}

}  // namespace
}  // namespace guitest
