#pragma once
// The document's table of plotted-series styles: 80 series, of which 0 to 16 are defined. Built once
// with the document, never stored.
#include <array>
#include <string>

#include "platform/Types.h"

class CGraphProtStyle {
 public:
  static constexpr int kSeriesCount = 80;
  static constexpr int kDefinedCount = 17;

  /// Empty names, every number 0, then SetDefault.
  CGraphProtStyle();
  /// Writes series 0 to 16; nothing else.
  void SetDefault();

  template <class T>
  using Column = std::array<T, kSeriesCount>;
  Column<std::string> m_strProtName;
  Column<int> m_nProtStyle{};  ///< marker shape: 0..4 points, 10..12 bars
  Column<int> m_bBar{};
  Column<int> m_nReserved1{};
  Column<int> m_bLine{};  ///< joined to the previous point of the series
  Column<int> m_nReserved2{};
  Column<int> m_bAxisColor{};  ///< fill, second and label colours from the axis line
  Column<COLORREF> m_colFrame{};
  Column<COLORREF> m_colFill{};
  Column<COLORREF> m_colSub{};
  Column<COLORREF> m_colLabel{};
  Column<int> m_nReserved3{};
  Column<int> m_nLineWidth{};
  Column<int> m_nLabelFontHeight{};
  Column<int> m_nReserved4{};
  Column<int> m_nProtSize{};  ///< half-width of a point marker, thickness of a bar
};
