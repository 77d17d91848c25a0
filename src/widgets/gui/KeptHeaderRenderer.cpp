#include "widgets/gui/KeptHeaderRenderer.h"

#include "widgets/FrameTricks.h"
#include "widgets/gui/gtk/GtkWindowParts.h"

namespace {

/// The cells of a few lists in the sizes they were shown at: more means sizes gone by.
constexpr std::size_t kMostKept = 256;
/// Room around a cell for whatever a theme draws past its box (a shadow, a frame at a scale above 1).
constexpr int kMargin = 2;

}  // namespace

void KeptHeaderRenderer::Install() {
  static bool bInstalled = false;
  if (bInstalled || FrameTrickOff(FrameTrick::HeaderCells)) return;
  bInstalled = true;
  // wx gives back the renderer set before (none, normally): it stays alive, the new one draws through it.
  wxRendererNative& beneath = wxRendererNative::Get();
  [[maybe_unused]] wxRendererNative* const before = wxRendererNative::Set(new KeptHeaderRenderer(beneath));
}

int KeptHeaderRenderer::DrawHeaderButton(wxWindow* win, wxDC& dc, const wxRect& rect, int flags,
                                         wxHeaderSortIconType sortArrow, wxHeaderButtonParams* params) {
  wxRendererNative& beneath = m_rendererNative;
  const std::string target = gtk_parts::SimilarPicture::TargetKey(dc);
  // A cell with a label or a picture of its own (params), or mirrored, is drawn as it comes.
  if (params || !win || rect.IsEmpty() || target.empty() || dc.GetLayoutDirection() == wxLayout_RightToLeft)
    return beneath.DrawHeaderButton(win, dc, rect, flags, sortArrow, params);
  std::string key = std::to_string(rect.width) + 'x' + std::to_string(rect.height) + ' ' +
                    std::to_string(flags) + ' ' + std::to_string(static_cast<int>(sortArrow)) + ' ' +
                    std::to_string(dc.GetContentScaleFactor()) + ' ' + target;
  key += '\n' + gtk_parts::ThemeKey();
  auto it = m_cells.find(key);
  if (it == m_cells.end()) {
    if (m_cells.size() >= kMostKept) m_cells.clear();
    int nReturned = 0;
    // Only what the renderer draws, over nothing: laid over the header's background as its paint drew it.
    auto picture = std::make_unique<gtk_parts::SimilarPicture>(
        dc, wxSize(rect.width + 2 * kMargin, rect.height + 2 * kMargin), [&](wxDC& on) {
          nReturned = beneath.DrawHeaderButton(win, on, wxRect(wxPoint(kMargin, kMargin), rect.GetSize()),
                                               flags, sortArrow, nullptr);
        });
    if (!picture->IsOk()) return beneath.DrawHeaderButton(win, dc, rect, flags, sortArrow, params);
    it = m_cells.emplace(key, Kept{std::move(picture), nReturned}).first;
  }
  it->second.picture->DrawOver(dc, rect.GetPosition() - wxPoint(kMargin, kMargin));
  return it->second.nReturned;
}
