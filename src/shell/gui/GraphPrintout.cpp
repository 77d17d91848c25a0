#include "shell/gui/GraphPrintout.h"

#include "graph/Painter.h"
#include "shell/GraphPageTexts.h"

GraphPrintout::GraphPrintout(CTavimorDoc& doc) : wxPrintout(wxS("Tavimor")), m_doc(doc) {}

void GraphPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) {
  *minPage = *maxPage = *selPageFrom = *selPageTo = 1;
}

double GraphPrintout::PixelsPerUnit() const {
  int mmWidth = 0, mmHeight = 0;
  GetPageSizeMM(&mmWidth, &mmHeight);
  // The DC's own size: the paper's pixels when printing, the preview's bitmap when previewing.
  int dcWidth = 0, dcHeight = 0;
  GetDC()->GetSize(&dcWidth, &dcHeight);
  return mmWidth > 0 ? dcWidth / (mmWidth * 10.0) : 0.0;
}

WxPainter GraphPrintout::PagePainter(wxDC& dc, double dPixelsPerUnit) {
  // The page's text boxes are as high as their fonts: on paper and in the preview, at any zoom, a font
  // of a box's height draws lines no higher than the box.
  return WxPainter(dc, dPixelsPerUnit, wxPoint(0, 0), WxPainter::FontHeight::Line);
}

bool GraphPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  if (page != 1 || !dc) return false;
  const double scale = PixelsPerUnit();
  if (scale <= 0.0) return false;
  WxPainter painter = PagePainter(*dc, scale);
  PaintGraphPage(m_doc, painter, m_hover, COleDateTime::GetCurrentTime());
  return true;
}
