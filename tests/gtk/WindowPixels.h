#pragma once
// What the window tests need of GTK itself: a window's pixels as GTK draws them, and the text resolution
// GTK lays texts out at. In wx's terms; only this folder's sources see the toolkit's headers.
#include <wx/window.h>

#include <vector>

namespace gtktest {

/// The window as GTK draws it now, pixel for pixel at the desktop's scale (its paint handlers run to draw
/// it): ARGB rows of GetSize() times GetContentScaleFactor() pixels.
std::vector<unsigned char> DrawnPixels(wxWindow* window);
/// The resolution, in dots per inch, that texts are laid out at on the window's screen: 96 times
/// GDK_DPI_SCALE, or what the desktop's text scale sets.
double TextResolution(wxWindow* window);
/// Sets the desktop's font options as its settings daemon would: antialiasing (1 on, 0 off, -1 the
/// default) and hinting ("hintnone", "hintslight", "hintmedium", "hintfull"; empty: the default).
/// Whether the screen's font options changed.
bool SetDesktopFontOptions(int nAntialias, const char* hintStyle);
/// Asks for the theme's dark variant, or not, as a desktop's setting does; whether GTK_THEME, which
/// names the variant for the life of the program, leaves the setting nothing to change.
bool SetPreferDarkTheme(bool bDark);

}  // namespace gtktest
