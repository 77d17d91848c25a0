// Kept text layouts: one layout per font and text while it is in use, measured as wx measures the text,
// and still right after older texts made room for newer ones.
#include "dialogs/gui/KeptTextLayouts.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <string>

// cairo's and Pango's own calls, declared here: their headers are not installed with wx's.
extern "C" {
void* cairo_image_surface_create(int format, int width, int height);
void cairo_surface_destroy(void* surface);
void* cairo_create(void* surface);
void cairo_destroy(void* cr);
const char* pango_layout_get_text(void* layout);
}

namespace guitest {
namespace {

class KeptTextLayoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = cairo_image_surface_create(0 /* ARGB32 */, 200, 50);
    cr = cairo_create(surface);
  }
  void TearDown() override {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  void* surface = nullptr;
  void* cr = nullptr;
  const wxFont font = wxFont(wxFontInfo(12).FaceName(wxS("Sans")));
  const std::string key = KeptTextLayouts::FontKey(font);
};

TEST_F(KeptTextLayoutsTest, ATextInUseIsLaidOutOnceAndMeasuredAsWxMeasuresIt) {
  KeptTextLayouts store(10);
  void* layout = store.LayoutOf(cr, key, font, "給油 12,345 km");
  EXPECT_EQ(store.LayoutOf(cr, key, font, "給油 12,345 km"), layout);
  EXPECT_NE(store.LayoutOf(cr, key + "b", font, "給油 12,345 km"), layout);  // another font's
  wxBitmap bitmap(200, 50);
  wxMemoryDC dc(bitmap);
  dc.SetFont(font);
  EXPECT_EQ(KeptTextLayouts::Size(layout), dc.GetTextExtent(wxString::FromUTF8("給油 12,345 km")));
}

TEST_F(KeptTextLayoutsTest, TextsUsedSinceTheLastTurnStayAndDroppedOnesAreMadeAgain) {
  KeptTextLayouts store(2);
  void* a = store.LayoutOf(cr, key, font, "a");
  store.LayoutOf(cr, key, font, "b");
  store.LayoutOf(cr, key, font, "c");  // a turn: a and b become the older generation
  EXPECT_EQ(store.LayoutOf(cr, key, font, "a"), a);
  for (const char* text : {"d", "e", "f", "g", "h"}) store.LayoutOf(cr, key, font, text);
  // Long unused: dropped, and laid out anew with its own text.
  void* again = store.LayoutOf(cr, key, font, "a");
  EXPECT_STREQ(pango_layout_get_text(again), "a");
  EXPECT_STREQ(pango_layout_get_text(store.LayoutOf(cr, key, font, "h")), "h");
}

}  // namespace
}  // namespace guitest
