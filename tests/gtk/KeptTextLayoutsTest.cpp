// Kept text layouts: one layout per font and text while it is in use, measured as wx measures the text,
// and still right after older texts made room for newer ones.
#include "widgets/gui/gtk/KeptTextLayouts.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <string>

namespace guitest {
namespace {

class KeptTextLayoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 50);
    cr = cairo_create(surface);
  }
  void TearDown() override {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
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

TEST_F(KeptTextLayoutsTest, TextsOfTheLastTwoGenerationsStayAndDroppedOnesAreMadeAgain) {
  KeptTextLayouts store(2);
  void* a = store.LayoutOf(cr, key, font, "a");
  store.LayoutOf(cr, key, font, "b");
  store.LayoutOf(cr, key, font, "c");  // the recent generation was full: a and b become the older
  EXPECT_EQ(store.LayoutOf(cr, key, font, "a"), a);
  for (const char* text : {"d", "e", "f", "g", "h"}) store.LayoutOf(cr, key, font, text);
  // Long unused: dropped, and laid out anew with its own text.
  void* again = store.LayoutOf(cr, key, font, "a");
  EXPECT_STREQ(pango_layout_get_text(static_cast<PangoLayout*>(again)), "a");
  EXPECT_STREQ(pango_layout_get_text(static_cast<PangoLayout*>(store.LayoutOf(cr, key, font, "h"))), "h");
}

// Drawing a kept text again on the same kind of target lays nothing out again; a target that lays texts
// out otherwise (another transform but for a move, other font options) lays them out again for it.
TEST_F(KeptTextLayoutsTest, ATextIsLaidOutAgainOnlyForATargetThatLaysItOutOtherwise) {
  const auto hintsOff = [](cairo_t* target) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(target, options);
    cairo_font_options_destroy(options);
  };
  struct Case {
    const char* what;
    void (*change)(cairo_t*);
    bool bLaidOutAgain;
  };
  const Case cases[] = {
      {"the same context", [](cairo_t*) {}, false},
      {"moved", [](cairo_t* target) { cairo_translate(target, 30, 7); }, false},
      {"scaled", [](cairo_t* target) { cairo_scale(target, 2, 2); }, true},
      {"other font options", +hintsOff, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeptTextLayouts store(10);
    auto* layout = static_cast<PangoLayout*>(store.LayoutOf(cr, key, font, "給油 12,345 km"));
    const guint serial = pango_layout_get_serial(layout);
    cairo_save(cr);
    c.change(cr);
    EXPECT_EQ(store.LayoutOf(cr, key, font, "給油 12,345 km"), layout);
    EXPECT_EQ(pango_layout_get_serial(layout) != serial, c.bLaidOutAgain);
    cairo_restore(cr);
  }
}

// The desktop's text scale changed while the program runs (GDK_DPI_SCALE at start-up is the same path):
// texts are laid out again at the new resolution, as wx measures them there.
TEST_F(KeptTextLayoutsTest, AChangeOfTheScreensResolutionLaysTheTextsOutAgain) {
  GdkScreen* screen = gdk_screen_get_default();
  ASSERT_NE(screen, nullptr);
  const double dpi = gdk_screen_get_resolution(screen);
  KeptTextLayouts store(10);
  const wxSize before = KeptTextLayouts::Size(store.LayoutOf(cr, key, font, "給油 12,345 km"));
  gdk_screen_set_resolution(screen, (dpi > 0 ? dpi : 96) * 1.5);
  const wxSize after = KeptTextLayouts::Size(store.LayoutOf(cr, key, font, "給油 12,345 km"));
  wxBitmap bitmap(200, 50);
  wxMemoryDC dc(bitmap);
  dc.SetFont(font);
  const wxSize wx = dc.GetTextExtent(wxString::FromUTF8("給油 12,345 km"));
  gdk_screen_set_resolution(screen, dpi);
  EXPECT_GT(after.x, before.x * 4 / 3);
  EXPECT_EQ(after, wx);
  EXPECT_EQ(KeptTextLayouts::Size(store.LayoutOf(cr, key, font, "給油 12,345 km")), before);
}

// The last book closed: every store gives its layouts back and lays out anew when next asked.
TEST_F(KeptTextLayoutsTest, ReleasedStoresLayTheirTextsOutAnew) {
  KeptTextLayouts store(10);
  void* layout = store.LayoutOf(cr, key, font, "a");
  g_object_ref(layout);  // kept alive here to see the store let go of it
  KeptTextLayouts::ReleaseAll();
  EXPECT_EQ(G_OBJECT(layout)->ref_count, 1u);
  void* again = store.LayoutOf(cr, key, font, "a");
  EXPECT_NE(again, layout);
  EXPECT_STREQ(pango_layout_get_text(static_cast<PangoLayout*>(again)), "a");
  g_object_unref(layout);
}

}  // namespace
}  // namespace guitest
