#include "widgets/gui/gtk/ServerPagePixels.h"

#include <cairo.h>
#include <gdk/gdk.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/region.h>
#include <wx/window.h>

#include <utility>

namespace gtk_parts {

namespace {

cairo_surface_t* SurfaceOf(void* surface) { return static_cast<cairo_surface_t*>(surface); }

void AddRegion(cairo_t* cr, const wxRegion& region) {
  for (wxRegionIterator part(region); part; ++part)
    cairo_rectangle(cr, part.GetX(), part.GetY(), part.GetW(), part.GetH());
}

}  // namespace

ServerPagePixels::~ServerPagePixels() { Forget(); }

ServerPagePixels::ServerPagePixels(ServerPagePixels&& other) noexcept { *this = std::move(other); }

ServerPagePixels& ServerPagePixels::operator=(ServerPagePixels&& other) noexcept {
  if (this == &other) return *this;
  Forget();
  m_surface = std::exchange(other.m_surface, nullptr);
  m_nWidth = std::exchange(other.m_nWidth, 0);
  m_nHeight = std::exchange(other.m_nHeight, 0);
  m_dScale = std::exchange(other.m_dScale, 0);
  return *this;
}

void ServerPagePixels::Forget() {
  if (m_surface) cairo_surface_destroy(SurfaceOf(m_surface));
  m_surface = nullptr;
  m_nWidth = m_nHeight = 0;
  m_dScale = 0;
}

bool ServerPagePixels::Send(wxWindow& window, const wxBitmap& bitmap, const wxRegion& region) {
  const wxSize size = bitmap.GetDIPSize();
  const double scale = bitmap.GetScaleFactor();
  bool all = false;
  if (!m_surface || size.x != m_nWidth || size.y != m_nHeight || scale != m_dScale) {
    Forget();
    GdkWindow* const drawn = window.GTKGetDrawingWindow();
    if (!drawn || size.x <= 0 || size.y <= 0) return false;
    // In logical pixels, with the window's scale: the server keeps as many pixels as the bitmap has.
    cairo_surface_t* const surface =
        gdk_window_create_similar_surface(drawn, CAIRO_CONTENT_COLOR, size.x, size.y);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface);
      return false;
    }
    double scaleX = 1, scaleY = 1;
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    if (scaleX != scale || scaleY != scale) {
      // The window's scale is not the bitmap's (a move to another monitor between the two): the copy
      // would be blurred, so the bitmap is copied itself until the page is drawn at the window's.
      cairo_surface_destroy(surface);
      return false;
    }
    m_surface = surface;
    m_nWidth = size.x;
    m_nHeight = size.y;
    m_dScale = scale;
    all = true;
  }
  if (!all && region.IsEmpty()) return true;
  cairo_t* const cr = cairo_create(SurfaceOf(m_surface));
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  bitmap.SetSourceSurface(cr, 0, 0);
  // wx keeps a bitmap's device pixels in a surface of scale 1 and scales where it draws it: so here.
  cairo_surface_t* source = nullptr;
  double sourceScale = 1, unused = 1;
  if (cairo_pattern_get_surface(cairo_get_source(cr), &source) == CAIRO_STATUS_SUCCESS)
    cairo_surface_get_device_scale(source, &sourceScale, &unused);
  if (sourceScale != scale) {
    cairo_matrix_t toSource;
    cairo_matrix_init_scale(&toSource, scale / sourceScale, scale / sourceScale);
    cairo_pattern_set_matrix(cairo_get_source(cr), &toSource);
  }
  if (all)
    cairo_rectangle(cr, 0, 0, size.x, size.y);
  else
    AddRegion(cr, region);
  cairo_fill(cr);
  cairo_destroy(cr);
  return true;
}

bool ServerPagePixels::CopyTo(wxDC& target, const wxRect& area) const {
  if (!m_surface) return false;
  wxGraphicsContext* const gc = target.GetGraphicsContext();
  auto* const cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
  if (!cr) return false;
  const wxRect copy = area.Intersect(wxRect(0, 0, m_nWidth, m_nHeight));
  if (copy.IsEmpty()) return true;
  // The DC's scrolling is the context's transformation: the page is placed in page pixels.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, SurfaceOf(m_surface), 0, 0);
  cairo_rectangle(cr, copy.x, copy.y, copy.width, copy.height);
  cairo_fill(cr);
  cairo_restore(cr);
  return true;
}

}  // namespace gtk_parts
