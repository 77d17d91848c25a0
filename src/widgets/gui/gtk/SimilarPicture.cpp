/*
 * Records what a callback draws in an off-screen cairo surface made like a DC's target, then
 * paints that surface over a DC as often as asked. The constructor does the drawing and stores the
 * surface last, so an early return leaves the picture empty and DrawOver then does nothing.
 * TargetKey puts the target's properties into a string that a caller can compare before using a
 * kept picture again.
 */
#include "widgets/gui/gtk/SimilarPicture.h"

#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

namespace gtk_parts {

namespace {

cairo_t* CairoOf(wxDC& dc) {
  wxGraphicsContext* gc = dc.GetGraphicsContext();
  return gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
}

}  // namespace

SimilarPicture::SimilarPicture(wxDC& dc, wxSize size, const std::function<void(wxDC&)>& draw) {
  cairo_t* const like = CairoOf(dc);
  if (!like || size.x <= 0 || size.y <= 0) return;
  // The same device scale and font options as the paint's surface: a similar surface has them.
  cairo_surface_t* const surface =
      cairo_surface_create_similar(cairo_get_target(like), CAIRO_CONTENT_COLOR_ALPHA, size.x, size.y);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return;
  }
  cairo_t* const cr = cairo_create(surface);
  wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
  cairo_destroy(cr);  // the graphics context holds its own reference
  if (!gc) {
    cairo_surface_destroy(surface);
    return;
  }
  // Lines and texts placed as on the paint's DC.
  const wxGraphicsContext* paint = dc.GetGraphicsContext();
  gc->SetContentScaleFactor(paint->GetContentScaleFactor());
  gc->EnableOffset(paint->OffsetEnabled());
  {
    // The wxGCDC owns gc and deletes it as this block ends, so its drawing is finished before the
    // surface is flushed and kept.
    wxGCDC on(gc);
    draw(on);
  }
  cairo_surface_flush(surface);
  m_surface = surface;
}

SimilarPicture::~SimilarPicture() {
  if (m_surface) cairo_surface_destroy(static_cast<cairo_surface_t*>(m_surface));
}

void SimilarPicture::DrawOver(wxDC& dc, wxPoint at) const {
  cairo_t* const cr = CairoOf(dc);
  if (!cr || !m_surface) return;
  cairo_save(cr);
  cairo_set_source_surface(cr, static_cast<cairo_surface_t*>(m_surface), at.x, at.y);
  // With cairo's default operator, transparent pixels, and the area outside the picture, leave
  // what dc already shows.
  cairo_paint(cr);
  cairo_restore(cr);
}

std::string SimilarPicture::TargetKey(wxDC& dc) {
  cairo_t* const cr = CairoOf(dc);
  if (!cr) return {};
  cairo_surface_t* const target = cairo_get_target(cr);
  double sx = 1, sy = 1;
  cairo_surface_get_device_scale(target, &sx, &sy);
  cairo_font_options_t* const options = cairo_font_options_create();
  cairo_surface_get_font_options(target, options);
  const unsigned long hash = cairo_font_options_hash(options);
  cairo_font_options_destroy(options);
  return std::to_string(cairo_surface_get_type(target)) + ' ' + std::to_string(sx) + ' ' +
         std::to_string(sy) + ' ' + std::to_string(hash);
}

}  // namespace gtk_parts
