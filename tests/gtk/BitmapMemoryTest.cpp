// A bitmap's rows given memory before they are drawn: those rows are in memory, the others not yet.
#include "widgets/gui/gtk/BitmapMemory.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wx/bitmap.h>

#include <cstdint>
#include <vector>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace guitest {
namespace {

// The share of the memory pages under [data + from, data + to) that are in memory.
double ResidentShare(unsigned char* data, std::size_t from, std::size_t to) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + from + page - 1) & ~(page - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + to) & ~(page - 1);
  std::vector<unsigned char> resident((end - begin) / page);
  if (resident.empty() || mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()) != 0)
    return -1;
  std::size_t n = 0;
  for (unsigned char r : resident) n += r & 1;
  return static_cast<double>(n) / static_cast<double>(resident.size());
}

TEST(BitmapMemory, TheRowsAskedForAreInMemoryBeforeAnyDrawingAndNoOthers) {
  {
    void* probe = mmap(nullptr, 8192, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool canPopulate = madvise(probe, 8192, MADV_POPULATE_WRITE) == 0;
    munmap(probe, 8192);
    if (!canPopulate) GTEST_SKIP() << "this system cannot map a range at once (Linux before 5.14)";
  }
  // 3,000 x 2,000 pixels, 24 MB: far above the size that the allocator takes straight from the system.
  wxBitmap bitmap;
  bitmap.Create(3000, 2000, 24);
  cairo_t* cr = bitmap.CairoCreate();
  cairo_surface_t* surface = cairo_get_target(cr);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
  if (ResidentShare(data, 0, 2000 * stride) != 0.0)
    GTEST_SKIP() << "the allocator wrote the new pixels itself (a sanitizer's does)";
  gtk_parts::BackRowsWithMemory(bitmap, 500, 600);
  EXPECT_EQ(ResidentShare(data, 500 * stride, 600 * stride), 1.0);
  EXPECT_EQ(ResidentShare(data, 1000 * stride, 1900 * stride), 0.0);
  // Rows beyond the bitmap are not asked for; nothing outside its pixels is touched.
  gtk_parts::BackRowsWithMemory(bitmap, 1990, 5000);
  EXPECT_EQ(ResidentShare(data, 1991 * stride, 2000 * stride), 1.0);
  EXPECT_EQ(ResidentShare(data, 1000 * stride, 1900 * stride), 0.0);
  cairo_destroy(cr);
}

}  // namespace
}  // namespace guitest
