#pragma once
// One drawable axis of the graph page, set up from its saved settings at every layout: the vertical
// log-base axis with a tick per row, or one of the horizontal value axes stacked above the plot.
#include <string>

#include "graph/Painter.h"
#include "platform/Types.h"

class CGraphMesureLineREF;
class CGraphREF;

class CMesureLine {
 public:
  /// The construction defaults; the first layout replaces them.
  CMesureLine();

  /// The log-base axis down the plot's left side; s is the vertical scale.
  void SetMesureLineVertical(CGraphMesureLineREF* pREF, const CRect& rectGraph, int s);
  /// A value axis; a shown one takes the running position and moves it 50 up.
  void SetMesureLineHorizontal(CGraphMesureLineREF* pREF, const CRect& rectGraph, CPoint& ptPosition);
  /// Where a click selects the axis; empty when the axis is hidden.
  CRect GetSelectRect() const;

  /// The axis line, 3 wider when it is the selected axis.
  void DrawGraphMesureLine(Painter& dc, CGraphREF* pGraphREF, const CMesureLine* pSelect);
  /// The row ticks of the log-base axis.
  void DrawGraphMesureMemoriUp(Painter& dc, CGraphREF* pGraphREF);
  void DrawGraphMesureMemori(Painter& dc, CGraphREF* pGraphREF);
  void DrawGraphMesureMemoriSub(Painter& dc, CGraphREF* pGraphREF);
  /// The axis name before its start.
  void DrawGraphMesureTextH(Painter& dc, CGraphREF* pGraphREF);
  /// The unit after its end.
  void DrawGraphMesureTextH2(Painter& dc, CGraphREF* pGraphREF);
  /// The tick labels in the label mode.
  void DrawGraphMesureTextHMemori(Painter& dc, CGraphREF* pGraphREF);
  /// Label i of the major ticks; false for a label mode that has no texts.
  bool GetMemoriText(int i, std::string& strText) const;

  CSize m_sizeOffset;
  CPoint m_ptStart;
  CPoint m_ptEnd;
  int m_nMemoriLength = 0;
  int m_nMemoriSubLength = 0;
  int m_nMemoriPitch = 0;
  int m_nMemoriCount = 0;
  int m_nMemoriSubCount = 0;
  COLORREF m_colMesureLine = RGB(0, 255, 0);
  COLORREF m_colMemori = RGB(0, 0, 51);
  COLORREF m_colMemoriText = RGB(0, 0, 51);
  COLORREF m_colMesureLineName = RGB(255, 255, 0);
  int m_nMesureLineWidth = 2;
  int m_nMemoriWidth = 1;
  int m_nMemoriSubWidth = 1;
  int m_nLogPitch = 0;
  int m_nMemoriDirection = 0;
  std::string m_strTanni;
  std::string m_strMesureLineName;
  double m_dMin = 0.0;
  double m_dMiddle = 0.0;
  double m_dMax = 0.0;
  int m_nMemoriTextHyoujiFlg = 0;
  int m_nReserved1 = 0;
  int m_nFontHeightName = 30;
  int m_nReserved3 = 30;
  int m_nFontHeightMemori = 20;
  std::string m_strFontName = "ＭＳ ゴシック";
  CRect m_rectSelect;
  int m_bHyouji = 1;
  int m_nGraphType = 0;
  CGraphMesureLineREF* m_pMesureLineREF = nullptr;  ///< not owned
  int m_nMesureLineType = 0;
  int m_nReserved4 = 0;

 private:
  void CopyFrom(CGraphMesureLineREF* pREF);
  /// Selects the axis font; false (after the message) when it cannot be made.
  bool SelectFont(Painter& dc, int nHeight, const char* strFailure);
};
