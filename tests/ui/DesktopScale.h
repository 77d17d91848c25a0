#pragma once
// The two kinds of pixels the scenarios meet, and the one place where they are converted. The running
// program counts window pixels: every place and size its windows give (ClientToScreen, GetScreenRect and
// GTK's own places included) is in wx's units. The X server counts the screen's pixels: xdotool's clicks
// and window geometry, xwininfo and the grabs. At a desktop scale of 2 (GDK_SCALE=2) a window pixel is
// two screen pixels each way. A wxRect or wxPoint from the program is in window pixels; a ScreenRect is in
// the screen's. The conversions of places run on the main loop (inside Driver::Query).
#include <wx/gdicmn.h>

#include "ui/ScreenTools.h"

class wxWindow;

namespace ui {

class Driver;

/// Asks the running program for its desktop scale (its main window's content scale factor), once a run,
/// before the steps start.
void LearnDesktopScale(Driver& driver);
/// Screen pixels a window pixel, each way, in the program's run (1 outside one).
int DesktopScale();

/// A length the program gives (a size, a margin, a step) in the screen's pixels.
int ToScreen(int windowPixels);
/// A length the X server gives in window pixels (a part pixel counts whole).
int ToWindow(int screenPixels);

/// A rectangle or point the program gives relative to the screen's corner, of a window inside within's
/// top-level window, in the screen's pixels. The window manager may put a top-level window at an odd
/// screen pixel, which its place in window pixels leaves out: the place is taken from the X server's.
ScreenRect ToScreen(const wxWindow& within, const wxRect& windowPixels);
wxPoint ToScreen(const wxWindow& within, const wxPoint& windowPixels);
/// The window's whole rectangle on the screen.
ScreenRect ScreenRectOf(const wxWindow& window);
/// A screen point over a window inside within's top-level window, in window pixels relative to the
/// screen's corner (as ScreenToClient takes it).
wxPoint ToWindow(const wxWindow& within, const wxPoint& screenPixels);

}  // namespace ui
