#pragma once
// The two kinds of pixels the scenarios meet, and the one place where they are converted. The running
// program counts window pixels: every place and size its windows give (ClientToScreen and
// GetScreenRect included) is in wx's units. The X server counts the screen's pixels: xdotool's clicks
// and window geometry, xwininfo and the grabs. At a desktop scale of 2 (GDK_SCALE=2) a window pixel is
// two screen pixels each way. A wxRect or wxPoint from the program is in window pixels; a ScreenRect is in
// the screen's.
#include <wx/gdicmn.h>

#include "ui/ScreenTools.h"

namespace ui {

class Driver;

/// Asks the running program for its desktop scale (its main window's content scale factor), once a run,
/// before the steps start.
void LearnDesktopScale(Driver& driver);
/// Screen pixels a window pixel, each way, in the program's run (1 outside one).
int DesktopScale();

/// A rectangle or point the program gives, relative to the screen's corner, in the screen's pixels.
ScreenRect ToScreen(const wxRect& windowPixels);
wxPoint ToScreen(const wxPoint& windowPixels);
/// A length or a screen coordinate the program gives in the screen's pixels.
int ToScreen(int windowPixels);

/// A rectangle the X server gives in window pixels, as the program would give it (a part pixel counts
/// whole).
wxRect ToWindow(const ScreenRect& screenPixels);
/// A screen point in window pixels (the window pixel it lies in).
wxPoint ToWindow(const wxPoint& screenPixels);

}  // namespace ui
