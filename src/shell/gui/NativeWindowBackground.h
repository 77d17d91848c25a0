#pragma once
// Backgrounds for the windows that GTK gives an X window of their own.
//
// Under a Japanese locale GTK's default input method is XIM, which asks for the X window of each text
// field's GDK window: GDK then makes that window and every one above and beside it a real X window.
// wx's client areas are such windows, and GTK draws a real X window on its own, without the
// background its top-level window would have painted behind it; wx's own background for them is the
// theme's, which is transparent. Every redraw then draws labels, frames and texts on top of what the
// window held: labels turn bold, closed lists and message boxes stay visible.
class wxEvtHandler;

/// Makes every window that paints nothing behind its children clear to the colour GTK shows around
/// it before the children draw; bound on the application, so it reaches the windows of every dialog
/// and frame that do not erase their background themselves.
void PaintBackgroundsOfNativeWindows(wxEvtHandler& app);
