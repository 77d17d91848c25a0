#pragma once
// A display without a seat (a Wayland compositor that offers none, as weston's headless backend) has no
// keyboard, and GTK 3.24 asks GDK for it all the same whenever it wants the keymap: as it starts (the
// accelerators' modifier mask), at the first accelerator of a menu (the primary modifier), and each time
// a window's keys change (its key hash: once for every window that gets mnemonics or accelerators). Each
// asking is a critical from gdk_seat_get_keyboard, 16 at a start, after which GTK goes on with a keymap of
// no keys, as it should. None of them comes from the program's own calls (the lock panes keep clear of
// the keymap there) and GTK offers no way to keep it from asking, so exactly that critical is left unsaid
// on such a display; every other message goes where it went.

namespace gtk_parts {

/// Leaves that critical unsaid from now on; called before GTK starts, since it starts by asking.
void QuietKeyboardOfNoSeat();

/// Whether a message logged in a domain is that critical on this display (a GdkDisplay*): never on a
/// display with a seat, where asking for no seat's keyboard is a fault to be told.
bool IsKeyboardOfNoSeat(const char* domain, const char* message, void* gdkDisplay);

}  // namespace gtk_parts
