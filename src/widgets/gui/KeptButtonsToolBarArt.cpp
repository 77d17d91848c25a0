#include "widgets/gui/KeptButtonsToolBarArt.h"

#include <wx/dcmemory.h>

#include "widgets/gui/gtk/GtkWindowParts.h"

namespace {

/// A few states of every button of a few bars: more means pictures of sizes and places gone by.
constexpr std::size_t kMostKept = 256;

}  // namespace

std::string KeptButtonsToolBarArt::KeyOf(wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) {
  const wxSize bar = wnd->GetClientSize();
  std::string key =
      std::to_string(item.GetId()) + ' ' + std::to_string(item.GetKind()) + ' ' +
      std::to_string(item.GetState()) + ' ' + std::to_string(rect.x) + ',' + std::to_string(rect.y) + ' ' +
      std::to_string(rect.width) + 'x' + std::to_string(rect.height) + ' ' + std::to_string(bar.x) + 'x' +
      std::to_string(bar.y) + ' ' + std::to_string(m_flags) + ' ' + std::to_string(m_textOrientation) + ' ' +
      std::to_string(m_baseColour.GetRGBA()) + ' ' + std::to_string(m_highlightColour.GetRGBA()) + ' ' +
      std::to_string(item.IsSticky()) + '\n';
  key += m_font.IsOk() ? m_font.GetNativeFontInfoDesc().utf8_string() : std::string();
  key += '\n' + gtk_parts::ThemeKey() + '\n' + item.GetLabel().utf8_string();
  return key;
}

void KeptButtonsToolBarArt::DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                                       const wxRect& rect) {
  // At a desktop scale above 1 the border of a highlighted button lies half outside it, over its
  // neighbour's edge, and a label may come out a device pixel apart on a bitmap: wx draws those itself.
  if (!wnd || rect.IsEmpty() || wnd->GetContentScaleFactor() != 1.0) {
    wxAuiDefaultToolBarArt::DrawButton(dc, wnd, item, rect);
    return;
  }
  const std::string key = KeyOf(wnd, item, rect);
  auto it = m_buttons.find(key);
  if (it == m_buttons.end()) {
    if (m_buttons.size() >= kMostKept) m_buttons.clear();
    wxBitmap picture(rect.GetSize(), 24);
    {
      wxMemoryDC at(picture);
      // The bar's background under the button as the bar's paint lays it (over the whole bar), then the
      // button as wx's art draws it.
      DrawBackground(at, wnd, wxRect(-rect.GetPosition(), wnd->GetClientSize()));
      wxAuiDefaultToolBarArt::DrawButton(at, wnd, item, wxRect(rect.GetSize()));
    }
    it = m_buttons.emplace(key, picture).first;
  }
  dc.DrawBitmap(it->second, rect.GetPosition());
}
