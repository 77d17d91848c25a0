/*
 * Narrows a cairo context's clip to the overlap of two rectangles, between a save and its matching
 * restore.
 */
#include "widgets/gui/gtk/CairoClip.h"

#include <cairo.h>
#include <wx/gdicmn.h>

namespace gtk_parts {

namespace {

void ClipTo(cairo_t* cr, const wxRect& rect) {
  cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
  // Clips intersect, and cairo_clip empties the path for the next rectangle.
  cairo_clip(cr);
}

}  // namespace

CairoClip::CairoClip(void* cr, const wxRect& first, const wxRect& second) : m_cr(cr) {
  auto* const context = static_cast<cairo_t*>(m_cr);
  cairo_save(context);
  ClipTo(context, first);
  ClipTo(context, second);
}

CairoClip::~CairoClip() { cairo_restore(static_cast<cairo_t*>(m_cr)); }

}  // namespace gtk_parts
