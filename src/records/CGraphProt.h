#pragma once
// One plotted value of a log entry on the current graph page; every entry owns nine. It keeps the
// value, its series look and its texts, and owns the drawable point the graph window draws.
#include <array>
#include <string>

#include "platform/Types.h"
#include "records/CProt.h"

class CGraphProt {
 public:
  /// Nothing placed, no texts, every number 0 but one label line; its drawable point likewise.
  CGraphProt();
  // The graph window keeps pointers to the drawable point, so a plot object stays where it is made.
  CGraphProt(const CGraphProt&) = delete;
  CGraphProt& operator=(const CGraphProt&) = delete;

  /// Clears the plot object and its point: positions, rectangles, numbers (the label line count
  /// too), colours and values 0, texts empty. Runs before every drawing of a graph page.
  void InitProtData();
  /// Stores the value and its axis range; the range flag is 1 below, 2 above, else 0 (bounds in range).
  void SetProtValue(double dValue, double dMin, double dMax);
  /// Copies everything into the drawable point and works out its marker, click and label rectangles;
  /// a value off the range is drawn at the plot's edge.
  void SetProtData();
  /// The label rectangle beside the drawable point, from the label's font height, lines and width.
  void PlaceLabel();

  CProt* const m_pProt = &m_aProt;  ///< never null: the point lives inside the plot object
  CPoint m_ptProt;
  CPoint m_ptBase;  ///< foot of a bar
  CPoint m_ptPrev;  ///< last point of the same series on the page, (0, 0) for none
  int m_nPage = 0;
  CRect m_rectProtSelect;  ///< click rectangle of the marker
  std::array<std::string, 4> m_strCaption;
  std::string m_strLabel;
  std::string m_strSeriesName;
  int m_nProtStyle = 0;
  int m_bBar = 0;
  int m_bHyouji = 0;
  int m_bLine = 0;
  int m_nStyleReserved = 0;
  COLORREF m_colFrame = 0;
  COLORREF m_colFill = 0;
  COLORREF m_colSub = 0;
  COLORREF m_colLabel = 0;
  int m_nLineWidth = 0;
  int m_nLabelFontHeight = 0;
  int m_nReservedFontHeight = 0;
  int m_nScalleOverFlg = 0;  ///< 0 within the axis range, 1 below it, 2 above it
  double m_dValue = 0.0;
  double m_dMin = 0.0;
  double m_dMax = 0.0;
  CRect m_rectGraph;
  int m_nLabelLines = 1;
  int m_nLabelWidth = 0;
  int m_nProtSize = 0;

 private:
  CProt m_aProt;
};
