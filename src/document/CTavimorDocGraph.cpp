// The document's graph layout and the zoom commands of the graph window.
#include "document/CTavimorDoc.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"

void CTavimorDoc::LayoutGraph() { m_pGraph->SetGraph(m_pGraphREFCurrent); }

int CTavimorDoc::GraphZoom(int (CGraphREF::*step)()) {
  const int result = (m_pGraphREFCurrent->*step)();
  // A step refused at its limit still lays out and marks the document.
  LayoutGraph();
  SetModifiedFlag();
  return result;
}

int CTavimorDoc::GraphZoomIn() { return GraphZoom(&CGraphREF::ZoomIn); }
int CTavimorDoc::GraphZoomOut() { return GraphZoom(&CGraphREF::ZoomOut); }
int CTavimorDoc::GraphZoomInH() { return GraphZoom(&CGraphREF::ZoomInH); }
int CTavimorDoc::GraphZoomOutH() { return GraphZoom(&CGraphREF::ZoomOutH); }
int CTavimorDoc::GraphZoomInV() { return GraphZoom(&CGraphREF::ZoomInV); }
int CTavimorDoc::GraphZoomOutV() { return GraphZoom(&CGraphREF::ZoomOutV); }
int CTavimorDoc::GraphZoomReset() { return GraphZoom(&CGraphREF::ZoomReset); }
