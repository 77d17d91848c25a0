#pragma once
// One drawable point of the graph page: the copies of its plot object's data that the drawing reads,
// with the marker and label rectangles.
#include <array>
#include <string>

#include "platform/Types.h"

class Painter;

class CProt {
 public:
  /// Everything 0 and every text empty.
  CProt() = default;

  /// The marker (or the edge arrowhead of a value off the range), then the line from the previous
  /// point; nothing unless nProtHyoujiFlg is 1. A selected point is outlined in red.
  void DrawProt(Painter& dc, BOOL bSelected, int nProtHyoujiFlg);
  /// The line from the previous point of the series, when both points exist and the value is in range.
  void DrawLine(Painter& dc);
  /// The label in its colour (selected) or in white, which wipes a label drawn before; only when bShow.
  void DrawLabel(Painter& dc, BOOL bSelected, BOOL bShow);

  int m_nProtStyle = 0;
  double m_dValue = 0.0;
  std::array<std::string, 4> m_strCaption;
  std::string m_strSeriesName;
  std::string m_strLabel;
  CPoint m_ptProt;  ///< where the marker is drawn (a plot edge for a value off the range)
  int m_nProtSize = 0;
  int m_nLineWidth = 0;
  int m_nStyleReserved = 0;
  int m_bLine = 0;
  int m_bHyouji = 0;
  COLORREF m_colFrame = 0;
  COLORREF m_colFill = 0;
  COLORREF m_colSub = 0;
  COLORREF m_colLabel = 0;
  int m_nLabelFontHeight = 0;
  int m_nReservedFontHeight = 0;
  CRect m_rectProt;   ///< the marker or bar
  CRect m_rectLabel;  ///< where the label text goes
  CPoint m_ptBase;
  CPoint m_ptPrev;
  int m_nScalleOverFlg = 0;
  double m_dMin = 0.0;
  double m_dMax = 0.0;
  CRect m_rectGraph;
  int m_bBar = 0;
};
