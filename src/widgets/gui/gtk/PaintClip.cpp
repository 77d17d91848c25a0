/*
 * Narrows a cairo context to a rectangle through a save and restore pair, so nested clips on one
 * context must end in reverse order.
 */
#include "widgets/gui/gtk/PaintClip.h"

#include <cairo.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

namespace gtk_parts {

void* PaintContext(wxWindow& window) { return window.GTKPaintContext(); }

PaintClip::PaintClip(void* cr, const wxRect& rect) : m_cr(cr) {
  auto* const context = static_cast<cairo_t*>(m_cr);
  cairo_save(context);
  cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
  cairo_clip(context);
}

PaintClip::~PaintClip() { cairo_restore(static_cast<cairo_t*>(m_cr)); }

}  // namespace gtk_parts
