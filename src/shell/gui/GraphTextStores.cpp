#include "shell/gui/GraphTextStores.h"

#include <wx/settings.h>

#include "shell/gui/WxPainter.h"
#include "widgets/FrameTricks.h"

namespace {

// The desktop font's description, written out only for a font wx has not handed out before: wx hands out
// the one font it keeps until the desktop's font changes, and writing it out with every paint cost more
// than the rest of the page's key.
const std::string& DesktopFontDescription() {
  static wxFont described;
  static std::string description;
  const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  if (!described.IsOk() || font.GetRefData() != described.GetRefData()) {
    described = font;
    description = font.GetNativeFontInfoDesc().utf8_string();
  }
  return description;
}

}  // namespace

GraphTextStores& GraphTextStores::Get() {
  // Made once and never destroyed: the layouts must not outlive the toolkit at exit.
  static auto* const stores = new GraphTextStores;
  return *stores;
}

ScreenTextKey GraphTextStores::ScreenOf(const wxWindow& window) {
  return {window.GetContentScaleFactor(), WxPainter::ScreenResolution(window), DesktopFontDescription(),
          KeptTextLayouts::ScreenKey()};
}

void GraphTextStores::Follow(const ScreenTextKey& key) {
  // Switched off, the stores hold what one paint, measure or draw ahead found, as wx would find it.
  if (key == m_key && !FrameTrickOff(FrameTrick::TextStores)) return;
  Clear();
  m_key = key;
}

RecentMemo<std::string, wxSize>& GraphTextStores::ExtentsOf(const std::string& strKey) {
  return m_extents.try_emplace(strKey, 4096).first->second;
}

void GraphTextStores::Clear() {
  m_extents.clear();
  m_layouts = std::make_unique<KeptTextLayouts>(2000);
  installedFaces.clear();
  pixelSizedFonts.clear();
  faceHeights.clear();
  lineFittedFonts.clear();
}
