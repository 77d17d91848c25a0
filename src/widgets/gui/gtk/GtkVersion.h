#pragma once
// The GTK the program runs on, from GTK itself: wx's platform information reads 0.0 where it was first
// asked before the application object existed.

namespace gtk_parts {

struct GtkVersion {
  int nMajor = 0, nMinor = 0, nMicro = 0;
};

/// The version of the GTK library loaded.
GtkVersion RunningGtkVersion();

}  // namespace gtk_parts
