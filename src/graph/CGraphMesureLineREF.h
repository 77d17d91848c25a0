#pragma once
// The saved settings of one graph axis: its kind, range, tick layout, colours, texts and whether it
// is shown on its graph type. Twelve belong to every CGraphREF and travel inside it in the .car file.
#include <functional>
#include <string>

#include "graph/GraphConstants.h"
#include "platform/Archive.h"
#include "platform/Types.h"

/// What the axis dialog is given before its run and hands back on OK (min, max and label mode).
struct MesureLineDialogData {
  double m_dMin = 0.0;
  double m_dMax = 0.0;
  int m_nMemoriTextHyoujiFlg = 0;
  std::string m_strTanni;
  std::string m_strMesureLineName;  ///< "グラフ軸名　：　" and the axis name
  std::string m_strGraphTypeName;   ///< "グラフ種類　：　" and the graph type's name
};
/// Runs the axis dialog modally on the data; returns true when it ended with OK.
using MesureLineDialogRunner = std::function<bool(MesureLineDialogData&)>;

class CGraphMesureLineREF : public CObject {
  TAV_DECLARE_SERIAL(CGraphMesureLineREF)

 public:
  /// Only for the class table: an internal error (the record needs its graph type).
  CGraphMesureLineREF();
  /// Empty texts, kind 0, not shown; the owner sets the kind's defaults at once.
  explicit CGraphMesureLineREF(int nGraphType);

  /// Resets the axis to the defaults of a kind on a graph type; kind 101 only shows a message.
  void SetMesureLineRefDataMain(int nGraphType, int nMesureLineType);
  /// The name of m_nGraphType from g_strGraphTypeName; any other value is an internal error.
  std::string GetGraphTypeName() const;
  /// Lets the user change min, max and label mode through the axis dialog; only OK stores them.
  void EditMesureLine(const MesureLineDialogRunner& runDialog);
  /// The stored layout: version word 1, then every stored member in declared order.
  void Serialize(CArchive& ar) override;

  COLORREF m_colMesureLine = 0;      ///< the axis line
  COLORREF m_colMemori = 0;          ///< major and minor ticks
  COLORREF m_colMemoriText = 0;      ///< tick labels and the unit text
  COLORREF m_colMesureLineName = 0;  ///< the axis name
  double m_dMin = 0.0;
  double m_dMiddle = 0.0;  ///< stored and copied, never drawn
  double m_dMax = 0.0;
  int m_nMemoriTextHyoujiFlg = 0;  ///< 0 no labels, 1 integers, 2 two decimals
  int m_nReserved1 = 0;
  std::string m_strTanni;           ///< unit after the axis end
  std::string m_strMesureLineName;  ///< name before the axis start
  CSize m_sizeOffset;               ///< offset from the plot area (0.1 mm)
  int m_nMemoriLength = 0;
  int m_nMemoriSubLength = 0;
  int m_nReserved2 = 0;
  int m_nMemoriCount = 0;  ///< major tick intervals
  int m_nMemoriSubCount = 0;
  int m_nMemoriWidth = 0;
  int m_nMemoriSubWidth = 0;
  int m_nMesureLineWidth = 0;
  int m_nLogPitch = 0;         ///< row pitch of the log base axis, 0 on the others
  int m_nMemoriDirection = 0;  ///< 1 ticks right of / below the axis, else left / above
  int m_nFontHeightName = 0;
  int m_nReserved3 = 0;
  int m_nFontHeightMemori = 0;
  std::string m_strFontName;
  int m_bHyouji = 0;  ///< shown on its graph type
  int m_nGraphType = 0;
  int m_nMesureLineType = 0;
  int m_nReserved4 = 0;
};
