#pragma once
// Texts laid out once per font and text and drawn many times, on the cairo contexts of GTK's window and
// bitmap DCs. Laying out (shaping) a text costs more than drawing it, and wx lays a text out anew for
// every measure and every draw; a list page or a graph page draws the same dates, distances and labels
// again and again.
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "widgets/RecentMemo.h"

class KeptTextLayouts {
 public:
  /// Keeps the layouts of about nKept texts used last (between nKept and twice as many).
  explicit KeptTextLayouts(std::size_t nKept);
  ~KeptTextLayouts();
  KeptTextLayouts(const KeptTextLayouts&) = delete;
  KeptTextLayouts& operator=(const KeptTextLayouts&) = delete;

  /// The layout of text (UTF-8, one line) in font, made once and kept at the screen's text resolution
  /// and font options (a change of either lays every text out again); brought up to date with cr (its
  /// surface's font options) before it is returned. strFontKey names the font (see FontKey) and whatever
  /// else the caller's texts differ by. The layout stays the store's: it lives until the next call.
  void* LayoutOf(void* cr, const std::string& strFontKey, const wxFont& font, std::string_view text);

  /// Gives back every layout of every store (the last book closed: its texts are not drawn again).
  static void ReleaseAll();

  /// What the screen lays texts out at now (its text resolution and the desktop's font options), as a
  /// key: what else is kept of texts for the screen is kept under it too.
  static std::string ScreenKey();
  /// A key for a font's layouts: what its description says.
  static std::string FontKey(const wxFont& font);
  /// The layout's size in whole pixels, as wx's DC measures the same text.
  static wxSize Size(void* layout);
  /// Draws the layout in colour with its top-left corner at (x, y), as wx's DC draws a text.
  static void Show(void* cr, void* layout, const wxColour& colour, int x, int y);

 private:
  void Release();
  /// Brings the store's context up to date with cr where what Pango takes from it has changed.
  void FollowTarget(void* cr);

  std::size_t m_nKept;
  // One Pango context for every layout of the store, set to the screen's resolution; m_strScreen says
  // which resolution and desktop font options it was made for, and a store finding either changed
  // starts afresh.
  void* m_context = nullptr;
  std::string m_strScreen;
  // What the context was last brought up to date with: a cairo context's transform but for its move, and
  // its and its surface's font options (cairo_font_options_t). Pango marks its context changed with every
  // update, whatever it finds, and every layout is then laid out again at its next use.
  bool m_bFollowing = false;
  double m_transform[4] = {};
  void* m_drawOptions = nullptr;
  void* m_surfaceOptions = nullptr;
  /// Gives back a layout the store dropped.
  struct Unref {
    void operator()(void* layout) const;
  };
  // The layouts of the texts used lately, so that the texts in use (a page's) stay while a long scroll
  // passes through.
  RecentMemo<std::string, std::unique_ptr<void, Unref>> m_layouts;
};
