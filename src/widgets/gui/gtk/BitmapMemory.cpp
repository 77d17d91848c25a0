#include "widgets/gui/gtk/BitmapMemory.h"

#include <cairo.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wx/bitmap.h>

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

}  // namespace gtk_parts
