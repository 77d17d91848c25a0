/*
 * Moves settings between the document's current graph type and the values its option and axis
 * dialogs edit. GraphOptionsOf fills the options dialog's values, and ApplyGraphOptions writes
 * them back through the same m_pGraphREFCurrent. Axis edits end in ApplyGraphAxisChanged, which
 * hands that reference to the graph again before marking the change. The two input checks touch no
 * document: a field's text is parsed and bounded on its own, while the range check compares two
 * numbers already read.
 */
#include "shell/GraphOptions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "document/CTavimorDoc.h"
#include "graph/CGraph.h"
#include "graph/CGraphMesureLineREF.h"
#include "graph/CGraphREF.h"
#include "graph/CMesureLine.h"
#include "graph/GraphConstants.h"
#include "platform/Seams.h"

GraphOptionValues GraphOptionsOf(const CTavimorDoc& doc) {
  const CGraphREF& ref = *doc.m_pGraphREFCurrent;
  const int type = doc.m_nGraphTypeCurrent;
  GraphOptionValues v;
  // A type outside the name table leaves the brackets blank instead of indexing past its end.
  v.m_strTabTypeComment =
      std::string("ﾀﾌﾞ位置が [ ") +
      (type >= 0 && type < INT_GRAPH_TYPE_COUNT ? g_strGraphTypeName[static_cast<std::size_t>(type)] : "") +
      " ] の時の設定";
  v.m_nFontSizeType = ref.m_nFontSizeType;
  v.m_bHyoujiHeikinNenpi = ref.m_bHyoujiHeikinNenpi;
  v.m_bHyoujiSaiteiNenpi = ref.m_bHyoujiSaiteiNenpi;
  v.m_bHyoujiSaikouNenpi = ref.m_bHyoujiSaikouNenpi;
  v.m_bHyoujiSoukouHeikin = ref.m_bHyoujiSoukouHeikin;
  // These two come from the axes themselves, and ApplyGraphOptions does not write them back.
  v.m_bMesureLineHyoujiFlgNenpi = ref.m_pMesureLineNenpi->m_bHyouji;
  v.m_bMesureLineHyoujiFlgSoukou = ref.m_pMesureLineSoukou->m_bHyouji;
  v.m_bHyoujiLogKensuu = ref.m_bHyoujiLogKensuu;
  v.m_bHyoujiSyamei = ref.m_bHyoujiSyamei;
  v.m_bHyoujiLogKikan = ref.m_bHyoujiLogKikan;
  v.m_bHyoujiGoukeiKingaku = ref.m_bHyoujiGoukeiKingaku;
  v.m_bHyoujiKyounoHiduke = ref.m_bHyoujiKyounoHiduke;
  v.m_bHyoujiPageNo = ref.m_bHyoujiPageNo;
  return v;
}

void ApplyGraphOptions(CTavimorDoc& doc, const GraphOptionValues& v) {
  // Runs before the dialog's values are stored, so the current type ends with those values over
  // its defaults while the other types keep plain defaults.
  if (v.m_bResetAll == 1) {
    for (auto& ref : doc.m_pGraphREF) ref->SetDefault();
    doc.SetGraphREFCurrent(doc.m_nGraphTypeCurrent);
    doc.m_pGraph->SetGraph(doc.m_pGraphREFCurrent);
    doc.SetModifiedFlag();
  }
  // Bound only after the reset, which sets the current reference anew.
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  ref.m_nFontSizeType = v.m_nFontSizeType;
  // Row is the font size type, columns are in the order assigned below: type 1 gives 36, 36, 36
  // and a caption height of 30.
  static constexpr int kHeights[3][4] = {{30, 30, 30, 30}, {36, 36, 36, 30}, {42, 42, 42, 34}};
  if (v.m_nFontSizeType >= 0 && v.m_nFontSizeType <= 2) {
    const int* h = kHeights[v.m_nFontSizeType];
    ref.m_nFontHeightLogDate = h[0];
    ref.m_nFontHeightOdometer = h[1];
    ref.m_nFontHeightGaiyou = h[2];
    ref.m_nFontHeightProtCaption = h[3];
  } else {
    // The heights keep their former values here, and the flags below are still stored.
    platform::MessageBox("nFontSizeTypeが無効な値です。CTavimorScrollView::OnMenuGuraphOptionSonota()");
  }
  ref.m_bHyoujiHeikinNenpi = v.m_bHyoujiHeikinNenpi;
  ref.m_bHyoujiSaiteiNenpi = v.m_bHyoujiSaiteiNenpi;
  ref.m_bHyoujiSaikouNenpi = v.m_bHyoujiSaikouNenpi;
  ref.m_bHyoujiSoukouHeikin = v.m_bHyoujiSoukouHeikin;
  ref.m_bHyoujiLogKensuu = v.m_bHyoujiLogKensuu;
  ref.m_bHyoujiSyamei = v.m_bHyoujiSyamei;
  ref.m_bHyoujiLogKikan = v.m_bHyoujiLogKikan;
  ref.m_bHyoujiGoukeiKingaku = v.m_bHyoujiGoukeiKingaku;
  ref.m_bHyoujiKyounoHiduke = v.m_bHyoujiKyounoHiduke;
  ref.m_bHyoujiPageNo = v.m_bHyoujiPageNo;
  doc.m_pGraph->MarkOptionsChanged();
  doc.SetModifiedFlag();
}

void ApplyGraphAxisChanged(CTavimorDoc& doc) {
  doc.m_pGraph->SetGraph(doc.m_pGraphREFCurrent);
  doc.m_pGraph->MarkOptionsChanged();
  doc.SetModifiedFlag();
}

void ResetGraphAxis(CTavimorDoc& doc, CMesureLine& axis) {
  // The axis's own graph type and line type select which defaults are loaded.
  axis.m_pMesureLineREF->SetMesureLineRefDataMain(axis.m_nGraphType, axis.m_nMesureLineType);
  ApplyGraphAxisChanged(doc);
}

int GraphOptionChecksShown(int bFlag, const char* strFlagName) {
  if (bFlag == 0 || bFlag == 1) return bFlag;
  platform::MessageBox(std::string("CGraphicWindowGraphOptionDlg::ShowHideCtr(void) ") + strFlagName +
                       "が不正です。");
  return -1;
}

AxisRangeCheck CheckAxisRange(double dMin, double dMax) {
  if (dMax == dMin) return {"目盛りの最小値を最大値が同じ値です。修正してください。", 0};
  if (dMax < dMin) return {"目盛りの最小値が最大値より大きい値です。修正してください。", 0};
  // The tenth of the range is tested as the decimal the user typed, not as its binary double.
  const double step = (dMax - dMin) * 0.1;
  // Absorbs binary rounding in the products, which could otherwise refuse a range that divides
  // evenly.
  constexpr double kTolerance = 1e-6;
  // A step of up to 1 takes two decimals: 0 to 5 steps by 0.5, or 50 hundredths, and passes; 0 to
  // 0.25 steps by 0.025, or 2.5 hundredths, and is refused.
  if (step <= 1.0 + kTolerance) {
    const double hundredths = step * 100.0;
    if (std::fabs(hundredths - std::round(hundredths)) > kTolerance)
      return {"目盛りの数字が小数点以下2位までで、表示できません。割り切れる値に修正してください。", 2};
    return {"", 2};
  }
  // Larger steps must be whole: 0 to 50 steps by 5 and passes, 0 to 25 steps by 2.5 and is
  // refused.
  if (std::fabs(step - std::round(step)) > kTolerance)
    return {"目盛りの数字が整数値で表示できない値です。割り切れる値に修正してください。", 1};
  return {"", 1};
}

// Blanks around the number are dropped first. On either message *pdValue keeps its old value, so
// the caller must look at the returned text before using it.
std::string ReadAxisNumber(const std::string& strText, double dLow, double dHigh, double* pdValue) {
  const std::size_t first = strText.find_first_not_of(" \t");
  const std::size_t last = strText.find_last_not_of(" \t");
  const std::string text =
      first == std::string::npos ? std::string() : strText.substr(first, last - first + 1);
  char* end = nullptr;
  const double value = text.empty() ? 0.0 : std::strtod(text.c_str(), &end);
  // The end pointer must reach the end of the text, so "12km" is refused; strtod also accepts
  // "inf" and "nan", which isfinite turns away.
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
    return "数字を入力してください。";
  if (value < dLow || value > dHigh) {
    char range[128];
    std::snprintf(range, sizeof range, "%.15g から %.15g までの数字を入力してください。", dLow, dHigh);
    return range;
  }
  *pdValue = value;
  return "";
}
