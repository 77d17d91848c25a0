/*
 * Fills the style table of the plotted series from a constant table with one row per defined
 * series. The row position is the series number, and SetDefault spreads each row over the parallel
 * columns of the class. Construction zeroes the columns first, so series without a row keep an
 * empty name and zeros.
 */
#include "graph/CGraphProtStyle.h"

namespace {

struct SeriesDefaults {
  const char* name;
  int shape, bar, line, axisColour;
  COLORREF frame, fill, sub, label;
  int width, labelHeight, size;
};

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kSoukouBlue = RGB(104, 153, 204);

// Rows are found by position, so inserting one in the middle renumbers the series after it. Too
// many rows do not compile, but too few leave a zero-filled row whose null name cannot be assigned
// to a std::string. Bar rows have a shape from 10 up, bar 1 and width 0.
constexpr SeriesDefaults kDefaults[CGraphProtStyle::kDefinedCount] = {
    {"走行", 0, 0, 0, 1, kBlack, kSoukouBlue, kSoukouBlue, kBlack, 2, 30, 10},
    {"ｵﾄﾞﾒｰﾀ", 1, 0, 1, 1, kBlack, kSoukouBlue, kSoukouBlue, kBlack, 2, 30, 10},
    {"合計金額", 2, 0, 0, 1, kBlack, kBlack, kBlack, kBlack, 2, 30, 14},
    {"走行ﾊﾟﾀｰﾝ:低燃費走行", 10, 1, 0, 0, kBlack, RGB(255, 153, 204), kBlack, RGB(255, 0, 0), 0, 30, 16},
    {"走行ﾊﾟﾀｰﾝ:平均的走行", 10, 1, 0, 0, kBlack, RGB(204, 255, 153), kBlack, RGB(0, 255, 0), 0, 30, 16},
    {"走行ﾊﾟﾀｰﾝ:高燃費走行", 10, 1, 0, 0, kBlack, RGB(204, 255, 255), kBlack, RGB(0, 0, 255), 0, 30, 16},
    {"今回の給油量", 0, 0, 0, 1, kBlack, kBlack, kBlack, kBlack, 2, 30, 10},
    {"燃費算出区間給油量", 0, 0, 0, 0, kBlack, RGB(255, 102, 102), kBlack, RGB(255, 102, 102), 2, 30, 16},
    {"燃費", 2, 0, 1, 1, kBlack, kBlack, kBlack, kBlack, 2, 30, 16},
    {"燃費計", 2, 0, 1, 0, kBlack, RGB(202, 104, 155), kBlack, RGB(202, 104, 155), 2, 30, 16},
    {"燃料単価", 2, 0, 1, 1, kBlack, kBlack, kBlack, kBlack, 2, 30, 14},
    {"注意報走行", 11, 1, 0, 0, kBlack, RGB(204, 180, 0), kBlack, RGB(204, 180, 0), 0, 30, 10},
    {"警報走行", 11, 1, 0, 0, kBlack, RGB(224, 102, 0), kBlack, RGB(224, 102, 0), 0, 30, 10},
    {"注意報日付", 12, 1, 0, 0, kBlack, RGB(204, 180, 130), kBlack, RGB(204, 180, 130), 0, 30, 10},
    {"警報日付", 12, 1, 0, 0, kBlack, RGB(224, 102, 130), kBlack, RGB(224, 102, 130), 0, 30, 10},
    {"燃費円/Km", 2, 0, 1, 1, kBlack, kBlack, kBlack, kBlack, 2, 30, 16},
    {"所要時間", 10, 1, 0, 1, kBlack, RGB(224, 102, 0), kBlack, kBlack, 0, 30, 10},
};

}  // namespace

CGraphProtStyle::CGraphProtStyle() { SetDefault(); }

void CGraphProtStyle::SetDefault() {
  // Slots from 17 on are not touched, so a later call restores the defined series and leaves
  // values placed in the others.
  for (std::size_t i = 0; i < std::size(kDefaults); ++i) {
    const SeriesDefaults& d = kDefaults[i];
    m_strProtName[i] = d.name;
    m_nProtStyle[i] = d.shape;
    m_bBar[i] = d.bar;
    // The reserved columns written here take the same constant for each series and so have no
    // table field; m_nReserved3 is not written and keeps its value.
    m_nReserved1[i] = 1;
    m_bLine[i] = d.line;
    m_nReserved2[i] = 1;
    m_bAxisColor[i] = d.axisColour;
    m_colFrame[i] = d.frame;
    m_colFill[i] = d.fill;
    m_colSub[i] = d.sub;
    m_colLabel[i] = d.label;
    m_nLineWidth[i] = d.width;
    m_nLabelFontHeight[i] = d.labelHeight;
    m_nReserved4[i] = 30;
    // The meaning depends on the shape: size 14 on a point marker makes it 28 across, while size
    // 16 on a bar is its whole thickness.
    m_nProtSize[i] = d.size;
  }
}
