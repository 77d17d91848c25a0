/*
 * Asks the loaded library, not the compile-time version macros.
 */
#include "widgets/gui/gtk/GtkVersion.h"

#include <gtk/gtk.h>

namespace gtk_parts {

GtkVersion RunningGtkVersion() {
  // Braces allow no implicit narrowing from guint to int.
  return GtkVersion{static_cast<int>(gtk_get_major_version()), static_cast<int>(gtk_get_minor_version()),
                    static_cast<int>(gtk_get_micro_version())};
}

}  // namespace gtk_parts
