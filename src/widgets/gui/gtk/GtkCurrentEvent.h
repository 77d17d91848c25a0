#pragma once
// The input event GTK is handling now, where wx tells no difference: a focus given by a click and one
// given by a key reach wx alike (wx 3.2.2, GTK 3.24).

class wxWindow;

namespace gtk_parts {

/// Whether GTK is handling a press of a pointer button now (a notebook takes the focus for its tab strip
/// while it handles the press on a tab).
bool HandlingButtonPress();

/// Whether GTK is handling a press of a pointer button on the window (or a part of it) now: a focus
/// GTK moves for a click names no window to wx's focus events (wx 3.2.2 asks for the focus while GTK
/// has none set), the press does.
bool HandlingButtonPressOn(const wxWindow& window);

}  // namespace gtk_parts
