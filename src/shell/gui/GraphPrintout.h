#pragma once
// One sheet: the current page of the graph window, drawn by the window's own paint sequence. Pixels per
// 0.1 mm come from the DC's size against the page's size in mm (as the printout's mapping helpers have
// it), so preview and paper agree; the origin is the printable area's top-left.
#include <wx/print.h>

#include "document/GraphWindowPage.h"
#include "shell/gui/WxPainter.h"

class CTavimorDoc;

class GraphPrintout : public wxPrintout {
 public:
  explicit GraphPrintout(CTavimorDoc& doc);

  bool OnPrintPage(int page) override;
  bool HasPage(int page) override { return page == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;

  /// Pixels per 0.1 mm of the printout's DC.
  double PixelsPerUnit() const;
  /// The painter a sheet is drawn with on dc at dPixelsPerUnit.
  static WxPainter PagePainter(wxDC& dc, double dPixelsPerUnit);

 private:
  CTavimorDoc& m_doc;
  GraphHoverState m_hover;  ///< always empty: paper shows no highlights
};
