#pragma once
// Whether anyone can answer a window: a Wayland compositor may offer no seat at all (weston's headless
// backend), so no keyboard and no pointer. GTK 3.24 grabs through the display's seat when a modal dialog
// shows and when a window's keys are handled, and ends with SIGSEGV where there is none.

namespace gtk_parts {

/// Whether the display has a seat (a keyboard or a pointer could reach a window); true on X11, whose
/// server always has one, and where GTK has no display.
bool DisplayHasSeat();

}  // namespace gtk_parts
