#include "widgets/gui/gtk/ServerPicture.h"

#include <cairo.h>
#include <gtk/gtk.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/window.h>

#include <utility>

namespace gtk_parts {

namespace {

cairo_surface_t* SurfaceOf(void* surface) { return static_cast<cairo_surface_t*>(surface); }

// The device pixels a logical one of the bitmap's surface holds: wx 3.2 gives a scaled bitmap's surface
// its scale, but a surface without it is read as device pixels all the same.
double DeviceScaleOf(cairo_surface_t* surface) {
  double sx = 1, sy = 1;
  cairo_surface_get_device_scale(surface, &sx, &sy);
  return sx;
}

void AddRegion(cairo_t* cr, const wxRegion& region) {
  for (wxRegionIterator part(region); part; ++part) {
    const wxRect r = part.GetRect();
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  }
}

}  // namespace

ServerPicture::~ServerPicture() { Drop(); }

ServerPicture::ServerPicture(ServerPicture&& other) noexcept { *this = std::move(other); }

ServerPicture& ServerPicture::operator=(ServerPicture&& other) noexcept {
  if (this == &other) return *this;
  Drop();
  m_surface = std::exchange(other.m_surface, nullptr);
  m_size = std::exchange(other.m_size, wxSize());
  m_dScale = std::exchange(other.m_dScale, 0.0);
  return *this;
}

void ServerPicture::Drop() {
  if (m_surface) cairo_surface_destroy(SurfaceOf(m_surface));
  m_surface = nullptr;
}

bool ServerPicture::Send(wxWindow& window, const wxBitmap& bitmap, double scale, const wxRegion& parts) {
  if (!bitmap.IsOk()) return false;
  const wxSize size = bitmap.GetLogicalSize();
  if (!m_surface || m_size != size || m_dScale != scale) {
    Drop();
    GdkWindow* const like = window.GTKGetDrawingWindow();
    if (!like) return false;
    // Of the window's kind and device scale: GDK gives the surface the window's scale.
    cairo_surface_t* const made =
        gdk_window_create_similar_surface(like, CAIRO_CONTENT_COLOR, size.x, size.y);
    if (cairo_surface_status(made) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(made);
      return false;
    }
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(made, &sx, &sy);
    if (sx != scale || sy != scale) {  // a window at another scale than the page's: copied by wx instead
      cairo_surface_destroy(made);
      return false;
    }
    m_surface = made;
    m_size = size;
    m_dScale = scale;
  }
  if (parts.IsEmpty()) return true;
  // wx 3.2 (GTK 3) keeps a drawn bitmap's pixels in a cairo image surface: its target.
  cairo_t* const from = bitmap.CairoCreate();
  if (!from) {
    Drop();  // what it holds is no longer known
    return false;
  }
  cairo_surface_t* const pixels = cairo_get_target(from);
  cairo_t* const cr = cairo_create(SurfaceOf(m_surface));
  AddRegion(cr, parts);
  cairo_clip(cr);
  // The bitmap's device pixels onto the surface's, one to one.
  const double perLogical = scale / DeviceScaleOf(pixels);
  cairo_scale(cr, 1.0 / perLogical, 1.0 / perLogical);
  cairo_set_source_surface(cr, pixels, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_destroy(from);
  return true;
}

bool ServerPicture::PaintOnto(wxDC& dc, const wxRect& area) const {
  wxGraphicsContext* const gc = dc.GetGraphicsContext();
  cairo_t* const cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
  if (!cr || !m_surface) return false;
  cairo_save(cr);
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  cairo_clip(cr);
  cairo_set_source_surface(cr, SurfaceOf(m_surface), 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
  return true;
}

}  // namespace gtk_parts
