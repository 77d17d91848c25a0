#pragma once
// The models of the graph options dialog and the axis dialog: what the dialogs show, what OK writes
// back, and the axis dialog's check of its range.
#include <string>

class CMesureLine;
class CTavimorDoc;

/// The graph options dialog's values, in the dialog's terms.
struct GraphOptionValues {
  int m_nFontSizeType = 0;
  int m_bResetAll = 0;
  std::string m_strTabTypeComment;
  int m_bHyoujiHeikinNenpi = 0;
  int m_bHyoujiSaiteiNenpi = 0;
  int m_bHyoujiSaikouNenpi = 0;
  int m_bHyoujiSoukouHeikin = 0;
  int m_bMesureLineHyoujiFlgNenpi = 0;   ///< input only: the three economy checks are shown
  int m_bMesureLineHyoujiFlgSoukou = 0;  ///< input only: the driving-average check is shown
  int m_bHyoujiLogKensuu = 0;
  int m_bHyoujiSyamei = 0;
  int m_bHyoujiLogKikan = 0;
  int m_bHyoujiGoukeiKingaku = 0;
  int m_bHyoujiKyounoHiduke = 0;
  int m_bHyoujiPageNo = 0;
};

/// The dialog's values for the current graph type.
GraphOptionValues GraphOptionsOf(const CTavimorDoc& doc);
/// OK: with the reset every graph type back to its defaults first; then the current type takes the font
/// size (and its heights) and the ten flags; the book is marked modified. The axis flags stay.
void ApplyGraphOptions(CTavimorDoc& doc, const GraphOptionValues& values);
/// An axis of the current graph type set anew (by its dialog): the graph takes the axes of the type and the
/// book is marked modified.
void ApplyGraphAxisChanged(CTavimorDoc& doc);
/// The axis command 軸の初期化: the axis back to its defaults, then as ApplyGraphAxisChanged.
void ResetGraphAxis(CTavimorDoc& doc, CMesureLine& axis);
/// Whether a flag shows its checks: 1 shown, 0 hidden; any other value tells so and is -1 (unchanged).
int GraphOptionChecksShown(int bFlag, const char* strFlagName);

/// The axis dialog's range limits.
inline constexpr double kAxisMinLow = -1000.0;
inline constexpr double kAxisMinHigh = 1000000.0;
inline constexpr double kAxisMaxLow = 0.0;
inline constexpr double kAxisMaxHigh = 1000000.0;

struct AxisRangeCheck {
  std::string strMessage;  ///< "" when accepted
  int nMode = 0;           ///< the tick label mode: 1 whole numbers, 2 two decimals
};
/// The axis dialog's OK check of a range inside the limits: equal and reversed limits refused, and a
/// tenth of the range that its tick labels cannot show exactly.
AxisRangeCheck CheckAxisRange(double dMin, double dMax);

/// The axis dialog's reading of one field: the number in *pdValue and "" when the text is a number within
/// [dLow, dHigh], else the message that keeps the dialog open.
std::string ReadAxisNumber(const std::string& strText, double dLow, double dHigh, double* pdValue);
