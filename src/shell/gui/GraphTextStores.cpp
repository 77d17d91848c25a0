#include "shell/gui/GraphTextStores.h"

GraphTextStores& GraphTextStores::Get() {
  // Made once and never destroyed: the layouts must not outlive the toolkit at exit.
  static auto* const stores = new GraphTextStores;
  return *stores;
}

void GraphTextStores::Follow(const ScreenTextKey& key) {
  if (key == m_key) return;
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
