#pragma once
// A top-level window whose drawing waits until GTK has laid out what changed in it, where wx's Freeze
// paints it black: a frozen wx window swallows GTK's draw signal, and GTK shows the backing surface of
// the paint, cleared and never drawn on, in its place (wx 3.2.2, GTK 3.24, X11).
class wxWindow;

namespace gtk_parts {

/// Holds every paint of the window's X windows (what the screen shows stays as it is) until the end of
/// GTK's next layout of it; the paint after that draws the window whole, as laid out. What that frame is
/// to show (a new window's menu bar) is set before it, not when wx is next idle, which comes after the
/// frame. With no frame clock (a window never shown) nothing is held.
void HoldDrawingUntilLaidOut(wxWindow& topLevel);

}  // namespace gtk_parts
