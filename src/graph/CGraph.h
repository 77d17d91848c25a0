#pragma once
// The graph page's geometry for the current graph settings (page size, plot area, caption column,
// graph-type tabs, twelve axes, rows per page) and the drawing of the page's fixed parts. The document
// owns one and lays it out again whenever the current graph type or its settings change.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "graph/CMesureLine.h"
#include "graph/GraphConstants.h"
#include "graph/Painter.h"
#include "platform/Types.h"

class CGraphREF;

class CGraph {
 public:
  // Plot margins and the fixed places of the page's parts.
  static constexpr int kMarginLeft = 300;
  static constexpr int kMarginTop = -500;
  static constexpr int kMarginRight = 400;
  static constexpr int kMarginBottom = 300;
  static constexpr int kAxisStackStep = 50;
  static constexpr CPoint kTabPosition{30, -130};
  static constexpr CPoint kLogoPosition{50, -50};

  /// Creates the twelve axes, then SetDefault.
  CGraph();
  CGraph(const CGraph&) = delete;
  CGraph& operator=(const CGraph&) = delete;

  /// A4 portrait, origin (30, -50) mm, empty rectangles, scroll 210 x 297, no rows.
  void SetDefault();
  /// The whole layout from the settings; writes the shown axes' stacking offsets into the settings.
  void SetGraph(CGraphREF* pGraphREF);
  /// The seven tab rectangles for the settings' horizontal scale.
  void SetGraphTabRect(CGraphREF* pGraphREF);

  /// The axis drawing object of a kind (MesureLineType), or nullptr.
  CMesureLine* GetMesureLine(int nMesureLineType) const;
  /// The twelve axes in member order (kinds as g_nMesureLineTypeOrder).
  std::array<CMesureLine*, INT_MESURE_LINE_COUNT> GetMesureLines() const;

  // ---- the fixed page parts (CGraphDraw.cpp) ----
  /// The log-base axis, then every shown value axis; pSelect is drawn highlighted.
  void DrawGraph(Painter& dc, CGraphREF* pGraphREF, const CMesureLine* pSelect);
  /// The base line along the plot bottom.
  void DrawLineH(Painter& dc);
  /// The border line along the plot's right edge.
  void DrawLineV(Painter& dc);
  /// The header band under the tabs and the footer band.
  void DrawBand(Painter& dc, int x, int y, int cx, int cy);
  void DrawTab(Painter& dc, const CRect& rect, const std::string& strText, int bSelected);
  /// The seven tabs from the layout; the position and size are not used.
  void DrawGraphTab(Painter& dc, CPoint pointTabPosition, CSize sizeScroll, int nGraphTypeCurrent);
  void TextOutVersion(Painter& dc, CPoint point);
  void TextOutLogo(Painter& dc, int x, int y);
  /// The fonts the tabs, the version and the logo are written in (a tab name too wide for its tab goes
  /// smaller still).
  static std::vector<PainterFont> FixedPartFonts();

  /// Moves with every change of a graph setting the page is drawn from (the options, the axes, what it
  /// shows), whether or not it marks the book: a kept page or pagination carries the serial it was made at.
  unsigned long long m_nOptionsSerial = 0;
  void MarkOptionsChanged() { ++m_nOptionsSerial; }

  int m_nGraphOriginX = 0;
  int m_nGraphOriginY = 0;
  CRect m_rectGraph;    ///< the plot area
  CRect m_rectLogText;  ///< the caption column right of the plot
  CSize m_sizeScroll;   ///< the scaled page
  std::array<CRect, INT_GRAPH_TYPE_COUNT> m_rectTab{};

  std::unique_ptr<CMesureLine> m_pMesureLineLogBase;
  std::unique_ptr<CMesureLine> m_pMesureLineSoukou;
  std::unique_ptr<CMesureLine> m_pMesureLineKyuuyu;
  std::unique_ptr<CMesureLine> m_pMesureLineNenpiEnKm;
  std::unique_ptr<CMesureLine> m_pMesureLineSeibi;
  std::unique_ptr<CMesureLine> m_pMesureLineSyoyouJikan;
  std::unique_ptr<CMesureLine> m_pMesureLineAlarmOdometer;
  std::unique_ptr<CMesureLine> m_pMesureLineAlarmEventDate;
  std::unique_ptr<CMesureLine> m_pMesureLineNenpi;
  std::unique_ptr<CMesureLine> m_pMesureLineNenryouTanka;
  std::unique_ptr<CMesureLine> m_pMesureLineKingaku;
  std::unique_ptr<CMesureLine> m_pMesureLineOdometer;

  CSize m_sizePaper;
  int m_nLogCountPerPage = 0;
};
