#include "shell/gui/DocumentWindowParts.h"

#include "shell/ListViewTexts.h"
#include "shell/StatusPaneWidths.h"
#include "shell/gui/CChildFrame.h"
#include "shell/gui/TavimorDocument.h"

wxStatusBar* CreateDocumentStatusBar(wxWindow* parent) {
  auto* bar =
      new wxStatusBar(parent, wxID_ANY, wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE);
  const auto textWidth = [bar](std::string_view text) {
    return bar->GetTextExtent(wxString::FromUTF8(text.data(), text.size())).x;
  };
  const auto wanted = StatusPaneWidths(textWidth);
  const int nDescriptionRoom = textWidth(kStatusDescriptionRoomText) + kStatusPaneMargin;
  bar->SetFieldsCount(kStatusPaneCount, wanted.data());
  // Fitted again at every size: a narrow window keeps the money and page panes whole and the
  // description in sight, and cuts the other panes' texts instead.
  bar->Bind(wxEVT_SIZE, [bar, wanted, nDescriptionRoom](wxSizeEvent& event) {
    const auto fitted = FitStatusPanes(wanted, bar->GetClientSize().x, nDescriptionRoom);
    bool bSame = true;
    for (int i = 0; i < kStatusPaneCount; ++i) bSame = bSame && bar->GetStatusWidth(i) == fitted[i];
    if (!bSame) bar->SetStatusWidths(kStatusPaneCount, fitted.data());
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
  for (int i = 0; i < kStatusPaneCount; ++i) {
    const wxString text = wxString::FromUTF8(texts[static_cast<std::size_t>(i)]);
    if (bar->GetStatusText(i) != text) bar->SetStatusText(text, i);
  }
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
