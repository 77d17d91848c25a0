#include "dialogs/gui/KeptTextLayouts.h"

#include <wx/fontutil.h>

// Pango's, cairo's and GObject's own calls, declared here: their headers are not installed with wx's.
extern "C" {
void* pango_cairo_create_layout(void* cr);
void pango_cairo_update_layout(void* cr, void* layout);
void pango_cairo_show_layout(void* cr, void* layout);
void pango_layout_set_font_description(void* layout, const void* description);
void pango_layout_set_text(void* layout, const char* text, int length);
void pango_layout_get_pixel_size(void* layout, int* width, int* height);
void g_object_unref(void* object);
void cairo_move_to(void* cr, double x, double y);
void cairo_set_source_rgba(void* cr, double red, double green, double blue, double alpha);
}

namespace {

void Release(std::unordered_map<std::string, void*>& layouts) {
  for (auto& [key, layout] : layouts) g_object_unref(layout);
  layouts.clear();
}

}  // namespace

KeptTextLayouts::~KeptTextLayouts() {
  Release(m_recent);
  Release(m_older);
}

void* KeptTextLayouts::LayoutOf(void* cr, const std::string& strFontKey, const wxFont& font,
                                std::string_view text) {
  std::string key = strFontKey;
  key += '\x1f';
  key += text;
  // Layouts hold no target: the context they were made on may be gone; each use brings its layout up
  // to date with the context it draws on (a change of font options lays it out again, a move does not).
  if (auto it = m_recent.find(key); it != m_recent.end()) {
    pango_cairo_update_layout(cr, it->second);
    return it->second;
  }
  if (m_recent.size() >= m_nKept) {
    Release(m_older);
    m_older.swap(m_recent);
  }
  void* layout = nullptr;
  if (auto it = m_older.find(key); it != m_older.end()) {
    layout = it->second;
    m_older.erase(it);
    pango_cairo_update_layout(cr, layout);
  } else {
    layout = pango_cairo_create_layout(cr);
    pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  }
  m_recent.emplace(std::move(key), layout);
  return layout;
}

std::string KeptTextLayouts::FontKey(const wxFont& font) {
  return font.GetNativeFontInfoDesc().utf8_string();
}

wxSize KeptTextLayouts::Size(void* layout) {
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  return wxSize(w, h);
}

void KeptTextLayouts::Show(void* cr, void* layout, const wxColour& colour, int x, int y) {
  cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                        colour.Alpha() / 255.0);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
}
