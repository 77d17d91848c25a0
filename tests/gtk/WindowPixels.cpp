/*
 * Captures a window by having GTK draw it into an image in memory, and reads or sets the screen
 * and theme settings that change how it looks. The setters act on the default GtkSettings, shared
 * by the whole program, so a change outlasts the call until it is set again.
 */
#include "WindowPixels.h"

#include <cairo.h>
#include <gtk/gtk.h>

#include <cstddef>
#include <memory>

namespace gtktest {

std::vector<unsigned char> DrawnPixels(wxWindow* window) {
  // At the desktop's scale, as the screen shows it: a capture at scale 1 would hide a blurred copy.
  const double scale = window->GetContentScaleFactor();
  const wxSize size = window->GetSize() * scale;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), &cairo_surface_destroy);
  // GTK draws in window units and cairo enlarges them: a 300 by 200 window at scale 2 fills a 600
  // by 400 image.
  cairo_surface_set_device_scale(surface.get(), scale, scale);
  cairo_t* cr = cairo_create(surface.get());
  gtk_widget_draw(GTK_WIDGET(window->GetHandle()), cr);
  cairo_destroy(cr);
  // Cairo requires a flush before the pixels are read directly.
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
                            static_cast<std::size_t>(size.y);
  return std::vector<unsigned char>(data, data + bytes);
}

double TextResolution(wxWindow* window) {
  return gdk_screen_get_resolution(gtk_widget_get_screen(GTK_WIDGET(window->GetHandle())));
}

bool SetDesktopFontOptions(int nAntialias, const char* hintStyle) {
  GdkScreen* screen = gdk_screen_get_default();
  const auto hash = [screen] {
    const cairo_font_options_t* options = gdk_screen_get_font_options(screen);
    return options ? cairo_font_options_hash(options) : 0;
  };
  // Must be taken before the settings change, as the result compares the two hashes.
  const unsigned long before = hash();
  GtkSettings* settings = gtk_settings_get_default();
  // An empty style gives -1 and null, the defaults; the last nullptr ends the argument list.
  g_object_set(settings, "gtk-xft-antialias", nAntialias, "gtk-xft-hinting", hintStyle[0] ? 1 : -1,
               "gtk-xft-hintstyle", hintStyle[0] ? hintStyle : nullptr, nullptr);
  return hash() != before;
}

bool SetPreferDarkTheme(bool bDark) {
  g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", bDark ? TRUE : FALSE,
               nullptr);
  return g_getenv("GTK_THEME") != nullptr;
}

}  // namespace gtktest
