#include "shell/gui/DocumentWindowParts.h"

#include "shell/ListViewTexts.h"

wxStatusBar* CreateDocumentStatusBar(wxWindow* parent) {
  auto* bar = new wxStatusBar(parent, wxID_ANY, wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE);
  int widths[kStatusPaneCount];
  for (int i = 0; i < kStatusPaneCount; ++i)
    widths[i] = bar->GetTextExtent(wxString::FromUTF8(g_strStatusPaneWidthText[i])).x + 8;
  bar->SetFieldsCount(kStatusPaneCount, widths);
  return bar;
}

void FillDocumentStatusBar(wxStatusBar* bar, const CTavimorDoc& doc) { FillStatusPanes(bar, ListViewPaneTexts(doc)); }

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
