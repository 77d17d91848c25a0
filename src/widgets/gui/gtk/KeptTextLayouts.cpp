#include "widgets/gui/gtk/KeptTextLayouts.h"

#include <gdk/gdk.h>
#include <pango/pangocairo.h>
#include <wx/fontutil.h>

#include <algorithm>
#include <vector>

namespace {

// The stores alive, for ReleaseAll; they are few and made once.
std::vector<KeptTextLayouts*>& Stores() {
  static std::vector<KeptTextLayouts*> stores;
  return stores;
}

// The resolution texts are laid out at: the screen's (GDK_DPI_SCALE and the desktop's text scale
// included), as GTK's own widgets and wx's DCs lay them out; Pango's 96 where GDK knows none.
double ScreenResolution() {
  GdkScreen* screen = gdk_screen_get_default();
  const double dpi = screen ? gdk_screen_get_resolution(screen) : -1;
  return dpi > 0 ? dpi : 96.0;
}

// The desktop's font options (hinting, antialiasing): not set on the layouts, which take those of the
// surface they draw on as wx's DCs do, but a change of them is a change of theme to lay out again for.
const cairo_font_options_t* ScreenFontOptions() {
  GdkScreen* screen = gdk_screen_get_default();
  return screen ? gdk_screen_get_font_options(screen) : nullptr;
}

}  // namespace

void KeptTextLayouts::Unref::operator()(void* layout) const { g_object_unref(layout); }

KeptTextLayouts::KeptTextLayouts(std::size_t nKept) : m_nKept(nKept), m_layouts(nKept) {
  Stores().push_back(this);
}

KeptTextLayouts::~KeptTextLayouts() {
  Release();
  Stores().erase(std::remove(Stores().begin(), Stores().end(), this), Stores().end());
}

void KeptTextLayouts::Release() {
  m_layouts = RecentMemo<std::string, std::unique_ptr<void, Unref>>(m_nKept);
  if (m_context) g_object_unref(m_context);
  m_context = nullptr;
  m_strScreen.clear();
  m_bFollowing = false;
  if (m_drawOptions) cairo_font_options_destroy(static_cast<cairo_font_options_t*>(m_drawOptions));
  if (m_surfaceOptions) cairo_font_options_destroy(static_cast<cairo_font_options_t*>(m_surfaceOptions));
  m_drawOptions = m_surfaceOptions = nullptr;
}

void KeptTextLayouts::ReleaseAll() {
  for (KeptTextLayouts* store : Stores()) store->Release();
}

std::string KeptTextLayouts::ScreenKey() {
  std::string key = std::to_string(ScreenResolution());
  if (const cairo_font_options_t* options = ScreenFontOptions())
    key += '/' + std::to_string(cairo_font_options_hash(options));
  return key;
}

void* KeptTextLayouts::LayoutOf(void* cr, const std::string& strFontKey, const wxFont& font,
                                std::string_view text) {
  auto* const context = static_cast<cairo_t*>(cr);
  if (std::string strScreen = ScreenKey(); !m_context || strScreen != m_strScreen) {
    Release();
    m_context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_resolution(static_cast<PangoContext*>(m_context), ScreenResolution());
    m_strScreen = std::move(strScreen);
  }
  // Layouts hold no target: the cairo context they were made for may be gone; each use brings the
  // store's context up to date with the one it draws on (a change of its font options or transform lays
  // the texts out again, a move does not).
  FollowTarget(context);
  std::string key = strFontKey;
  key += '\x1f';
  key += text;
  return m_layouts
      .Get(key,
           [&] {
             PangoLayout* made = pango_layout_new(static_cast<PangoContext*>(m_context));
             pango_layout_set_font_description(made, font.GetNativeFontInfo()->description);
             pango_layout_set_text(made, text.data(), static_cast<int>(text.size()));
             return std::unique_ptr<void, Unref>(made);
           })
      .get();
}

void KeptTextLayouts::FollowTarget(void* cr) {
  auto* const context = static_cast<cairo_t*>(cr);
  cairo_matrix_t matrix;
  cairo_get_matrix(context, &matrix);
  const double transform[4] = {matrix.xx, matrix.yx, matrix.xy, matrix.yy};
  cairo_font_options_t* const draw = cairo_font_options_create();
  cairo_font_options_t* const surface = cairo_font_options_create();
  cairo_get_font_options(context, draw);
  cairo_surface_get_font_options(cairo_get_target(context), surface);
  const bool same = m_bFollowing && std::equal(transform, transform + 4, m_transform) &&
                    cairo_font_options_equal(draw, static_cast<cairo_font_options_t*>(m_drawOptions)) &&
                    cairo_font_options_equal(surface, static_cast<cairo_font_options_t*>(m_surfaceOptions));
  if (same) {
    cairo_font_options_destroy(draw);
    cairo_font_options_destroy(surface);
    return;
  }
  pango_cairo_update_context(context, static_cast<PangoContext*>(m_context));
  std::copy(transform, transform + 4, m_transform);
  if (m_drawOptions) cairo_font_options_destroy(static_cast<cairo_font_options_t*>(m_drawOptions));
  if (m_surfaceOptions) cairo_font_options_destroy(static_cast<cairo_font_options_t*>(m_surfaceOptions));
  m_drawOptions = draw;
  m_surfaceOptions = surface;
  m_bFollowing = true;
}

std::string KeptTextLayouts::FontKey(const wxFont& font) {
  return font.GetNativeFontInfoDesc().utf8_string();
}

wxSize KeptTextLayouts::Size(void* layout) {
  int w = 0, h = 0;
  pango_layout_get_pixel_size(static_cast<PangoLayout*>(layout), &w, &h);
  return wxSize(w, h);
}

void KeptTextLayouts::Show(void* cr, void* layout, const wxColour& colour, int x, int y) {
  auto* const context = static_cast<cairo_t*>(cr);
  cairo_set_source_rgba(context, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                        colour.Alpha() / 255.0);
  cairo_move_to(context, x, y);
  pango_cairo_show_layout(context, static_cast<PangoLayout*>(layout));
}
