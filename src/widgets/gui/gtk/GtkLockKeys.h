#pragma once
// Whether Caps Lock and Num Lock are on, as GDK keeps it from the X server's keyboard state events. wx's
// key state asks the server (two round trips a key, wx 3.2.2 on X11), and the status bar's lock panes
// asked after every event: a pointer moving over a window paid four round trips a move.

namespace gtk_parts {

struct LockKeys {
  bool bCaps = false;
  bool bNum = false;
};

/// The lock keys' state as GDK last heard it (GTK 3.24), without asking the X server.
LockKeys LockKeysNow();
/// The same on this display (a GdkDisplay*): both off on none, and on one without a seat, which has no
/// keyboard.
LockKeys LockKeysOf(void* gdkDisplay);

}  // namespace gtk_parts
