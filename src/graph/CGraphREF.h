#pragma once
// The saved settings of one graph type: scales, page, fonts, caption colours, display switches and
// twelve axes, plus the counters the graph window's page layout uses while it builds a page. The
// document owns seven (one per graph type) and writes them, without class tags, into its .car file.
#include <array>
#include <memory>
#include <string>

#include "graph/CGraphMesureLineREF.h"
#include "graph/GraphConstants.h"
#include "platform/Archive.h"
#include "platform/Types.h"

/// An owned axis, never null, that copies as a value: a copy gets an axis of its own, an assignment
/// copies into the axis already held (so pointers to it, such as the layout's, stay valid).
class MesureLineREFPtr {
 public:
  explicit MesureLineREFPtr(int nGraphType) : m_p(std::make_unique<CGraphMesureLineREF>(nGraphType)) {}
  MesureLineREFPtr(const MesureLineREFPtr& other) : m_p(std::make_unique<CGraphMesureLineREF>(*other.m_p)) {}
  MesureLineREFPtr& operator=(const MesureLineREFPtr& other) {
    *m_p = *other.m_p;
    return *this;
  }
  CGraphMesureLineREF* get() const { return m_p.get(); }
  CGraphMesureLineREF* operator->() const { return m_p.get(); }
  CGraphMesureLineREF& operator*() const { return *m_p; }

 private:
  std::unique_ptr<CGraphMesureLineREF> m_p;
};

class CGraphREF : public CObject {
  TAV_DECLARE_SERIAL(CGraphREF)

 public:
  static constexpr int kProtSeriesCount = 80;  ///< slots of m_ptLastProt, one per plotted series
  static constexpr int kBairituMin = 5;        ///< scales are in tenths, 5..20
  static constexpr int kBairituMax = 20;

  /// Only for the class table: an internal error (the record needs its graph type).
  CGraphREF();
  /// Creates the twelve axes of this graph type and sets every default.
  explicit CGraphREF(int nGraphType);
  /// A deep copy of every member, the axes as new records.
  CGraphREF(const CGraphREF&) = default;
  /// Copies every member; the axes are copied into this record's own axes, which stay where they are.
  CGraphREF& operator=(const CGraphREF&) = default;

  /// Every stored member and each axis back to the defaults of this graph type; clears the selection
  /// and the last points. Keeps m_nGraphType and the page-layout counters.
  void SetDefault();
  /// All last-point slots to (0, 0); done at the start of every page layout.
  void ClearProtSlots();

  // The zoom steps: 1 when a further step the same way is still possible, else 0. A step refused at
  // the limit shows its message and changes nothing.
  int ZoomIn();
  int ZoomOut();
  int ZoomInH();
  int ZoomOutH();
  int ZoomInV();
  int ZoomOutV();
  /// Both scales to 10; returns 1.
  int ZoomReset();

  /// The twelve axes, then the record's own stored members. Reading refuses (ArchiveException, this
  /// record unchanged) data that cannot be these settings: another graph type, axes out of their
  /// order, scales outside 5..20, or values the page layout would divide by or could not draw.
  void Serialize(CArchive& ar) override;

  /// The axis of a kind (MesureLineType), or nullptr when no axis has it.
  CGraphMesureLineREF* GetMesureLineREF(int nMesureLineType) const;
  /// The twelve axes in member (and file) order, kinds as g_nMesureLineTypeOrder.
  std::array<CGraphMesureLineREF*, INT_MESURE_LINE_COUNT> GetMesureLines() const;

  std::array<int, 4> m_nReservedHead{};
  std::string m_strReserved;
  int m_nBairituYoko = 0;  ///< horizontal scale in tenths
  int m_nBairituTate = 0;  ///< vertical scale in tenths
  int m_nReserved5 = 0;
  CSize m_sizePaper;  ///< 0.1 mm
  CRect m_rectPaper;
  CSize m_sizeReserved;
  int m_nReserved6 = 0;
  int m_nGraphRefMode = 0;    ///< 0, 1 or 2; no drawing reads it
  std::string m_strFontName;  ///< face of the entry captions and page texts
  COLORREF m_colLogDate = 0;
  COLORREF m_colOdometer = 0;
  COLORREF m_colGaiyou = 0;
  COLORREF m_colLogDateSelected = 0;
  COLORREF m_colReserved1 = 0;
  COLORREF m_colReserved2 = 0;
  COLORREF m_colHide = 0;
  int m_nFontSizeType = 0;  ///< 0 small, 1 medium, 2 large
  int m_nFontHeightLogDate = 0;
  int m_nFontHeightOdometer = 0;
  int m_nFontHeightGaiyou = 0;
  int m_nFontHeightProtCaption = 0;
  int m_bLogTextHyouji = 0;
  int m_bProtHyouji = 0;
  int m_bLogColorHyouji = 0;  ///< summaries in the entry class's colour instead of m_colGaiyou
  int m_bHyoujiHeikinNenpi = 0;
  int m_bHyoujiSaiteiNenpi = 0;
  int m_bHyoujiSaikouNenpi = 0;
  int m_bHyoujiSoukouHeikin = 0;
  int m_nReserved7 = 0;
  int m_nReserved8 = 0;
  int m_bHyoujiSyamei = 0;
  int m_bHyoujiLogKikan = 0;
  int m_bHyoujiLogKensuu = 0;
  int m_bHyoujiGoukeiKingaku = 0;
  int m_bHyoujiKyounoHiduke = 0;
  int m_nReserved9 = 0;
  int m_bHyoujiPageNo = 0;
  std::array<int, 10> m_nReservedFlags{};
  std::array<int, 10> m_nReservedInts{};
  std::array<std::string, 10> m_strReservedTexts;
  int m_nReserved10 = 0;
  int m_nWork = 0;  ///< not stored
  std::array<int, 14> m_nReservedTail{};

  // The twelve owned axes, in this order (kinds 100, 2, 3, 11, 10, 9, 6, 7, 4, 5, 1, 8).
  MesureLineREFPtr m_pMesureLineLogBase;
  MesureLineREFPtr m_pMesureLineSoukou;
  MesureLineREFPtr m_pMesureLineKyuuyu;
  MesureLineREFPtr m_pMesureLineNenpiEnKm;
  MesureLineREFPtr m_pMesureLineSeibi;
  MesureLineREFPtr m_pMesureLineSyoyouJikan;
  MesureLineREFPtr m_pMesureLineAlarmOdometer;
  MesureLineREFPtr m_pMesureLineAlarmEventDate;
  MesureLineREFPtr m_pMesureLineNenpi;
  MesureLineREFPtr m_pMesureLineNenryouTanka;
  MesureLineREFPtr m_pMesureLineKingaku;
  MesureLineREFPtr m_pMesureLineOdometer;

  // Runtime, not stored: the page layout's counters and the plotting's last points.
  int m_nProtCountInPage = 0;  ///< entries placed on the page so far; row of the entry being plotted
  int m_nLogCount = 0;         ///< entries examined by the layout
  int m_nPageLayout = 0;       ///< page being laid out, from 1
  std::array<CPoint, kProtSeriesCount> m_ptLastProt{};
  int m_nSelectMesureLineType = 0;  ///< kind of the axis selected or under the pointer, 0 none
  int m_bSelectMesureLine = 0;

  int m_nGraphType = 0;  ///< fixed at construction; stored
};
