#include "shell/gui/DocumentWindowParts.h"

#include <string_view>

#include "shell/ListViewTexts.h"
#include "shell/StatusPaneWidths.h"
#include "shell/gui/CChildFrame.h"
#include "shell/gui/DocumentStatusBar.h"
#include "shell/gui/TavimorDocument.h"
#include "widgets/gui/ThemeKeptAttributes.h"

namespace {

/// Fits the bar's panes to its width and to the texts it shows now, all measured at the bar's font as it
/// is now (the screen's resolution and text size): the panes give up the room their texts leave unused
/// before any text is cut, and a narrow bar cuts the fuel-economy, distance and period texts, never the
/// money and page texts.
void FitPanes(wxStatusBar* bar) {
  // The bar's font asked for once: wx asks GTK's theme for it again with every text measured.
  const wxFont font = bar->GetFont();
  const auto textWidth = [bar, &font](std::string_view text) {
    int width = 0, height = 0;
    bar->GetTextExtent(wxString::FromUTF8(text.data(), text.size()), &width, &height, nullptr, nullptr,
                       &font);
    return width;
  };
  std::array<std::string, kStatusPaneCount> texts;
  for (int i = 0; i < kStatusPaneCount; ++i)
    texts[static_cast<std::size_t>(i)] = bar->GetStatusText(i).utf8_string();
  const auto fitted =
      FitStatusPanes(StatusPaneWidths(textWidth), StatusPaneNeeds(texts, textWidth), bar->GetClientSize().x,
                     textWidth(kStatusDescriptionRoomText) + kStatusPaneMargin);
  bool bSame = true;
  for (int i = 0; i < kStatusPaneCount; ++i) bSame = bSame && bar->GetStatusWidth(i) == fitted[i];
  if (!bSame) bar->SetStatusWidths(kStatusPaneCount, fitted.data());
}

}  // namespace

wxStatusBar* CreateDocumentStatusBar(wxWindow* parent) {
  // Its theme look kept: wx asks a control's GTK style for it with every paint.
  wxStatusBar* bar = new DocumentStatusBar(parent, wxID_ANY,
                                           wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE);
  bar->SetFieldsCount(kStatusPaneCount);
  FitPanes(bar);
  // Fitted again at every size, and whenever a text changes (FillStatusPanes).
  bar->Bind(wxEVT_SIZE, [bar](wxSizeEvent& event) {
    FitPanes(bar);
    event.Skip();
  });
  EraseStatusBarBeforeDrawing(bar);
  return bar;
}

void EraseStatusBarBeforeDrawing(wxStatusBar* bar) {
  bar->Bind(wxEVT_ERASE_BACKGROUND, [bar](wxEraseEvent& event) {
    wxDC* dc = event.GetDC();
    dc->SetBackground(wxBrush(bar->GetBackgroundColour()));
    dc->Clear();
  });
}

void FillDocumentStatusBar(wxStatusBar* bar, const CTavimorDoc& doc) {
  FillStatusPanes(bar, ListViewPaneTexts(doc));
}

void FillStatusPanes(wxStatusBar* bar, const std::array<std::string, kStatusPaneCount>& texts) {
  bool bChanged = false;
  for (int i = 0; i < kStatusPaneCount; ++i) {
    const wxString text = wxString::FromUTF8(texts[static_cast<std::size_t>(i)]);
    if (bar->GetStatusText(i) == text) continue;
    bar->SetStatusText(text, i);
    bChanged = true;
  }
  if (bChanged) FitPanes(bar);
}

bool CloseDocumentWindow(wxView& view, bool deleteWindow) {
  wxDocument* doc = view.GetDocument();
  if (doc && doc->GetViewsVector().size() <= 1 && !doc->Close()) return false;
  view.Activate(false);
  if (deleteWindow && view.GetFrame()) {
    view.GetFrame()->Destroy();
    view.SetFrame(nullptr);
  }
  return true;
}

void UpdateDocumentWindowCaption(wxView& view, const char* strViewText) {
  auto* document = dynamic_cast<TavimorDocument*>(view.GetDocument());
  auto* frame = dynamic_cast<CChildFrame*>(view.GetFrame());
  if (!document || !frame) return;
  frame->UpdateCaption(document->CaptionTitle(), static_cast<int>(document->GetViewsVector().size()),
                       strViewText);
}
