#include "widgets/gui/KeptButtonsToolBarArt.h"

#include <cstdint>

#include "widgets/FrameTricks.h"
#include "widgets/gui/ListRowPainter.h"
#include "widgets/gui/gtk/GtkWindowParts.h"

namespace {

/// A few states of every button of a few bars: more means pictures of sizes and places gone by.
constexpr std::size_t kMostKept = 256;
/// Room around a button for what its art draws past its box: at a desktop scale above 1 the border of a
/// highlighted button lies half outside it.
constexpr int kMargin = 2;

}  // namespace

wxAuiToolBarArt* KeptButtonsToolBarArt::ForThisWx() {
  if (ListRowPainter::ProvenHere() && !FrameTrickOff(FrameTrick::ToolbarButtons))
    return new KeptButtonsToolBarArt;
  return new wxAuiDefaultToolBarArt;
}

std::string KeptButtonsToolBarArt::KeyOf(const std::string& strTarget, wxWindow* wnd,
                                         const wxAuiToolBarItem& item, const Tool& tool, const wxRect& rect) {
  const auto data = [](const wxBitmapBundle& bundle) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(bundle.GetImpl()));
  };
  std::string key = std::to_string(item.GetId()) + ' ' + std::to_string(item.GetKind()) + ' ' +
                    std::to_string(item.GetState()) + ' ' + std::to_string(item.IsSticky()) + ' ' +
                    std::to_string(rect.width) + 'x' + std::to_string(rect.height) + ' ' +
                    std::to_string(m_flags) + ' ' + std::to_string(m_textOrientation) + ' ' +
                    std::to_string(m_highlightColour.GetRGBA()) + ' ' +
                    std::to_string(wnd->GetContentScaleFactor()) + ' ' + data(tool.normal) + ' ' +
                    data(tool.disabled) + ' ' + data(tool.hover) + ' ' + strTarget;
  key += '\n' + (m_font.IsOk() ? m_font.GetNativeFontInfoDesc().utf8_string() : std::string());
  key += '\n' + gtk_parts::ThemeKey() + '\n' + item.GetLabel().utf8_string();
  return key;
}

void KeptButtonsToolBarArt::DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item,
                                       const wxRect& rect) {
  const std::string target = gtk_parts::SimilarPicture::TargetKey(dc);
  if (!wnd || rect.IsEmpty() || target.empty()) {
    wxAuiDefaultToolBarArt::DrawButton(dc, wnd, item, rect);
    return;
  }
  // Whatever wx's art draws the tool's state from (wx 3.2.2).
  const Tool tool{item.GetBitmapBundle(), item.GetDisabledBitmapBundle(), item.GetHoverBitmapBundle()};
  const std::string key = KeyOf(target, wnd, item, tool, rect);
  auto it = m_buttons.find(key);
  if (it == m_buttons.end()) {
    if (m_buttons.size() >= kMostKept) m_buttons.clear();
    // Only what the art draws, over nothing: laid over the bar's background and its neighbours as the
    // bar's paint has drawn them.
    auto picture = std::make_unique<gtk_parts::SimilarPicture>(
        dc, wxSize(rect.width + 2 * kMargin, rect.height + 2 * kMargin), [&](wxDC& on) {
          wxAuiDefaultToolBarArt::DrawButton(on, wnd, item,
                                             wxRect(wxPoint(kMargin, kMargin), rect.GetSize()));
        });
    if (!picture->IsOk()) {
      wxAuiDefaultToolBarArt::DrawButton(dc, wnd, item, rect);
      return;
    }
    it = m_buttons.emplace(key, Kept{std::move(picture), tool}).first;
  }
  it->second.picture->DrawOver(dc, rect.GetPosition() - wxPoint(kMargin, kMargin));
}
