#include "widgets/gui/gtk/BitmapMemory.h"

#include <cairo.h>
#include <gtk/gtk.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wx/bitmap.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdint>

// Linux 5.14's request to map a range writable at once; glibc's headers have it from 2.35.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace gtk_parts {

void BackRowsWithMemory(const wxBitmap& bitmap, int firstRow, int endRow) {
  if (!bitmap.IsOk()) return;
  // wx 3.2 (GTK 3) keeps a drawn bitmap's pixels in a cairo image surface, made here if not yet (as the
  // first memory DC on it would); seen on wx 3.2.2, cairo 1.16.
  cairo_t* const cr = bitmap.CairoCreate();
  if (cr == nullptr) return;
  cairo_surface_t* const surface = cairo_get_target(cr);
  if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
    unsigned char* const data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int first = std::max(0, firstRow);
    const int end = std::min(endRow, cairo_image_surface_get_height(surface));
    if (data != nullptr && stride > 0 && first < end) {
      // Whole memory pages around the rows: each holds some of the pixels, so all of them are mapped.
      const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
      const auto begin = reinterpret_cast<std::uintptr_t>(data + static_cast<std::size_t>(first) * stride);
      const auto stop = reinterpret_cast<std::uintptr_t>(data + static_cast<std::size_t>(end) * stride);
      const std::uintptr_t from = begin & ~(page - 1);
      const std::uintptr_t to = (stop + page - 1) & ~(page - 1);
      // A refusal (an older system) leaves the faults to the drawing, as before.
      madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    }
  }
  cairo_destroy(cr);
}

void CopyOnceAhead(wxWindow& window, const wxBitmap& bitmap) {
  GdkWindow* const native = window.GTKGetDrawingWindow();
  if (!native || !bitmap.IsOk()) return;
  const wxSize size = bitmap.GetLogicalSize();
  cairo_t* const from = bitmap.CairoCreate();
  if (!from) return;
  // Of the window's kind, size and scale: the copy takes the same path and buffer a paint's copy does.
  cairo_surface_t* const scratch =
      gdk_window_create_similar_surface(native, CAIRO_CONTENT_COLOR, size.x, size.y);
  cairo_t* const cr = cairo_create(scratch);
  // The bitmap's pixels are device pixels (wx puts its scale in the matrix of the contexts drawing on it).
  const double scale = bitmap.GetScaleFactor();
  cairo_scale(cr, 1 / scale, 1 / scale);
  cairo_set_source_surface(cr, cairo_get_target(from), 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(scratch);
  cairo_surface_destroy(scratch);
  cairo_destroy(from);
}

}  // namespace gtk_parts
