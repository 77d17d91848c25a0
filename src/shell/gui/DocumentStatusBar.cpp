#include "shell/gui/DocumentStatusBar.h"

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include "widgets/FrameTricks.h"
#include "widgets/gui/gtk/KeptTextLayouts.h"
#include "widgets/gui/gtk/SimilarPicture.h"

namespace {

// wx's generic bar: the room kept at each side of a pane's text (wx 3.2).
constexpr int kFieldTextMargin = 2;
// A few panes' texts of a few windows: more means texts gone by.
constexpr std::size_t kMostKept = 64;

}  // namespace

DocumentStatusBar::DocumentStatusBar(wxWindow* parent, wxWindowID id, long style)
    : ThemeKeptWindow(parent, id, style) {
  Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
    m_bDrawn = true;
    event.Skip();
  });
}

void DocumentStatusBar::DoUpdateStatusText(int number) {
  // wx 3.2's generic bar draws itself at once, so that a text shows before a long task (a page turn's
  // texts then come in the page's frame). A window opened fills its bar before GTK has laid the window
  // out, and that drawing drew the new document tabs unallocated (GTK complains of a negative size).
  // A mend of a fault, not a trade for frames: it has no switch, wx's path being the fault.
  if (m_bDrawn) {
    wxStatusBar::DoUpdateStatusText(number);
    return;
  }
  wxRect rect;
  if (GetFieldRect(number, rect)) RefreshRect(rect);
}

void DocumentStatusBar::DrawFieldText(wxDC& dc, const wxRect& rect, int i, int textHeight) {
  const wxString text = GetStatusText(i);
  wxGraphicsContext* const gc = dc.GetGraphicsContext();
  void* const cr = gc ? gc->GetNativeContext() : nullptr;
  const std::string target = gtk_parts::SimilarPicture::TargetKey(dc);
  // What this bar does as wx 3.2's bar does it: a one-line text cut at its end, no grip, left to right.
  if (FrameTrickOff(FrameTrick::StatusTexts) || text.empty() || !cr || target.empty() ||
      !HasFlag(wxSTB_ELLIPSIZE_END) || ShowsSizeGrip() || GetLayoutDirection() == wxLayout_RightToLeft ||
      text.find_first_of(wxS("\t\n")) != wxString::npos) {
    wxStatusBar::DrawFieldText(dc, rect, i, textHeight);
    return;
  }
  const int nRoom = rect.width - 2 * kFieldTextMargin;
  const wxFont& font = dc.GetFont();
  const std::string fontKey = KeptTextLayouts::FontKey(font);
  std::string key = std::to_string(nRoom) + '\n' + fontKey + '\n' + KeptTextLayouts::ScreenKey() + '\n' +
                    target + '\n' + text.utf8_string();
  auto it = m_cut.find(key);
  if (it == m_cut.end()) {
    if (m_cut.size() >= kMostKept) m_cut.clear();
    it = m_cut
             .emplace(std::move(key),
                      wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, nRoom, wxELLIPSIZE_FLAGS_EXPAND_TABS))
             .first;
  }
  const wxString& shown = it->second;
  SetEllipsizedFlag(i, shown != text);
  // Where wx's bar puts it: one pixel right and down on GTK.
  const int x = rect.x + kFieldTextMargin + 1;
  const int y = static_cast<int>(((rect.height - textHeight) / 2) + rect.y + 0.5) + 1;
  if (FrameTrickOff(FrameTrick::TextLayouts)) {
    dc.DrawText(shown, x, y);
    return;
  }
  static auto* const layouts = new KeptTextLayouts(kMostKept);
  KeptTextLayouts::Show(cr, layouts->LayoutOf(cr, fontKey, font, shown.utf8_string()), dc.GetTextForeground(),
                        x, y);
}
