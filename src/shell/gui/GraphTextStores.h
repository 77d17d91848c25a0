#pragma once
// The stores of the graph page's texts and fonts under one owner and one key: the screen texts are drawn
// for (the desktop's scale, the screen's resolution, the desktop's font and font options). What they keep was
// worked out for that screen; a change of it empties them all, so that none answers for another screen.
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "widgets/RecentMemo.h"
#include "widgets/gui/gtk/KeptTextLayouts.h"

struct ScreenTextKey {
  double dScale = 0;
  double dResolution = 0;
  std::string strFont;
  /// The text resolution and the desktop's font options (KeptTextLayouts::ScreenKey): at a text scale of
  /// 1.5 the fonts found for a height differ with the hinting.
  std::string strTextScreen;
  friend bool operator==(const ScreenTextKey&, const ScreenTextKey&) = default;
};

class GraphTextStores {
 public:
  /// The process's stores.
  static GraphTextStores& Get();
  /// The screen the texts of a window are drawn for.
  static ScreenTextKey ScreenOf(const wxWindow& window);
  /// The screen texts are drawn for from now: every store is emptied when it differs from the last.
  void Follow(const ScreenTextKey& key);
  const ScreenTextKey& Key() const { return m_key; }

  /// Text extents by DC kind and font, for the texts of the last pages drawn.
  RecentMemo<std::string, wxSize>& ExtentsOf(const std::string& strKey);
  /// The graph's laid-out texts: those of a few pages (a page draws a few hundred).
  KeptTextLayouts& Layouts() { return *m_layouts; }
  /// The face installed for a face asked for.
  std::map<std::string, wxString> installedFaces;
  /// The fonts of a pixel height (PixelSizedFont), and the character heights of a face and weight by
  /// point size they were found from.
  std::unordered_map<std::string, wxFont> pixelSizedFonts;
  std::unordered_map<std::string, std::map<int, int>> faceHeights;
  /// The fonts fitted to a line's height (LineFittedFont).
  std::unordered_map<std::string, wxFont> lineFittedFonts;

 private:
  void Clear();

  ScreenTextKey m_key;
  std::unordered_map<std::string, RecentMemo<std::string, wxSize>> m_extents;
  std::unique_ptr<KeptTextLayouts> m_layouts = std::make_unique<KeptTextLayouts>(2000);
};
