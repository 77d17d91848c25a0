#pragma once
// Where the input method looks for the windows it serves.
//
// Under a Japanese locale GTK's default input method is XIM, which asks for the X window of every
// window it is given, the moment that window takes the focus: GDK then turns that window (and those
// above and beside it) into real X windows. wx gives each of its own windows (lists, toolbars, panels,
// frames) an input context on its client area, so every click made another one; and GTK repaints a
// real child X window whole, whatever part of it changed: a scroll bar's thumb moving to the end of a
// list redrew the whole document window. These windows take keys, never composed text: their input
// contexts are pointed at their top-level window, which is a real X window already.
class wxEvtHandler;

/// Bound on the application, so it reaches every window as it is realised.
void KeepInputMethodsOnTopLevelWindows(wxEvtHandler& app);
