// Where a list row's cells, icon, texts and rules go, measured with a made-up font: a dot is 3 pixels
// wide, any other ASCII character 7, any other character (a full-width one) 14; every text is 17 high.
#include "widgets/ListRowGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace list_row {
namespace {

Extent FakeMeasure(std::string_view text) {
  int width = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '.')
      width += 3;
    else if (byte < 0x80)
      width += 7;
    else if ((byte & 0xC0) != 0x80)
      width += 14;  // the lead byte of a full-width character
  }
  return Extent{width, 17};
}

// A cell 100 pixels wide at x 10 in a row 24 high from y 40: a text 17 high starts at y 43.
constexpr Box kCell{10, 40, 100, 24};

TEST(ListRowGeometry, CellTexts) {
  struct Case {
    const char* name;
    Box cell;
    int nIcon;
    std::string text;
    Align align;
    CellText expected;
  };
  const Case cases[] = {
      {"fits, left", kCell, -1, "abc", Align::left, {true, {10, 43, 100, 17}, 10, 43, 3, 0, 0}},
      {"fits, right", kCell, -1, "abc", Align::right, {true, {10, 43, 100, 17}, 89, 43, 3, 0, 0}},
      {"fits, centre", kCell, -1, "abc", Align::centre, {true, {10, 43, 100, 17}, 49, 43, 3, 0, 0}},
      {"exactly fits",
       kCell,
       -1,
       std::string(13, 'x') + "...",
       Align::right,
       {true, {10, 43, 100, 17}, 10, 43, 16, 0, 0}},
      // 112 pixels: p, o and n go (7 each) before 91 + "..." (9) fits in 100; alignment no longer counts.
      {"cut", kCell, -1, "abcdefghijklmnop", Align::right, {true, {10, 43, 100, 17}, 10, 43, 13, 3, 101}},
      // "abc" in 10 pixels: one character stays (7), and one dot (3) beside it.
      {"one dot", {10, 40, 10, 24}, -1, "abc", Align::left, {true, {10, 43, 10, 17}, 10, 43, 1, 1, 17}},
      {"no dot", {10, 40, 8, 24}, -1, "abc", Align::left, {true, {10, 43, 8, 17}, 10, 43, 1, 0, 17}},
      {"full-width fits",
       kCell,
       -1,
       "給油満タン",
       Align::centre,
       {true, {10, 43, 100, 17}, 25, 43, 15, 0, 0}},
      // 70 pixels in 50: ン, タ and 満 go whole (14 each), never a byte of one.
      {"full-width cut",
       {10, 40, 50, 24},
       -1,
       "給油満タン",
       Align::left,
       {true, {10, 43, 50, 17}, 10, 43, 6, 3, 38}},
      // The icon (16) and its gap (5) come off the left of the cell.
      {"icon, left", kCell, 16, "abc", Align::left, {true, {31, 43, 79, 17}, 31, 43, 3, 0, 0}},
      {"icon, right", kCell, 16, "abc", Align::right, {true, {31, 43, 79, 17}, 89, 43, 3, 0, 0}},
      {"icon, no room", {10, 40, 20, 24}, 16, "abc", Align::left, {}},
      {"empty", kCell, -1, "", Align::left, {}},
      {"no width", {10, 40, 0, 24}, -1, "abc", Align::left, {}},
      // A text taller than its row is clipped to the row.
      {"short row", {10, 40, 100, 10}, -1, "abc", Align::left, {true, {10, 40, 100, 10}, 10, 36, 3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CellText got = PlaceCellText(c.cell, c.nIcon, c.text, c.align, FakeMeasure);
    EXPECT_EQ(got.bDrawn, c.expected.bDrawn);
    if (!got.bDrawn || !c.expected.bDrawn) continue;
    EXPECT_EQ(got.clip, c.expected.clip);
    EXPECT_EQ(got.x, c.expected.x);
    EXPECT_EQ(got.y, c.expected.y);
    EXPECT_EQ(got.nShown, c.expected.nShown);
    EXPECT_EQ(got.nDots, c.expected.nDots);
    if (got.nDots > 0 || got.nShown < c.text.size()) {
      EXPECT_EQ(got.nDotsX, c.expected.nDotsX);
    }
  }
}

// wx's cut measures each character alone and subtracts it from the whole text's width: a font whose
// pairs draw closer than their characters apart keeps that difference in where the dots go.
TEST(ListRowGeometry, TheCutCountsFromTheWholeTextsWidth) {
  const Measure kerned = [](std::string_view text) {
    Extent e = FakeMeasure(text);
    if (text.size() > 1 && text.find('.') == std::string_view::npos) e.width -= 4;  // tighter as a whole
    return e;
  };
  // 16 letters: 112 - 4 = 108; minus 7 each for p and o leaves 94, and 94 + 9 > 100; minus n: 87.
  const CellText got = PlaceCellText(kCell, -1, "abcdefghijklmnop", Align::left, kerned);
  EXPECT_EQ(got.nShown, 13u);
  EXPECT_EQ(got.nDots, 3);
  EXPECT_EQ(got.nDotsX, 10 + 87);
}

TEST(ListRowGeometry, CellSpansStartWhereTheirColumnsDo) {
  const std::vector<int> widths{90, 97, 40};
  struct Case {
    int nFirst, nLast, nScrollX;
    std::vector<int> xAndWidths;
  };
  const Case cases[] = {
      {0, 2, 0, {2, 82, 92, 89, 189, 32}},
      {1, 2, 0, {92, 89, 189, 32}},
      {1, 1, 30, {62, 89}},
      {2, 5, 0, {189, 32}},  // beyond the last column: up to it
      {2, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nFirst << ".." << c.nLast << " at " << c.nScrollX);
    std::vector<int> got;
    for (const Span& span : CellSpans(widths, c.nFirst, c.nLast, c.nScrollX)) {
      got.push_back(span.x);
      got.push_back(span.width);
    }
    EXPECT_EQ(got, c.xAndWidths);
  }
}

TEST(ListRowGeometry, IconsAndRules) {
  const IconPlace icon = PlaceIcon(40, 24, 16, 90);
  EXPECT_EQ(icon.x, 2);
  EXPECT_EQ(icon.y, 44);
  EXPECT_EQ(icon.clip, (Box{2, 40, 82, 24}));
  EXPECT_EQ(PlaceIcon(40, 25, 15, 90).y, 40 + 12 - 7);
  EXPECT_EQ(ColumnRules({90, 97, 40}), (std::vector<int>{88, 185, 227}));
  EXPECT_EQ(ColumnRules({50}), (std::vector<int>{50}));
  EXPECT_TRUE(ColumnRules({}).empty());
}

TEST(ListRowGeometry, Intersections) {
  EXPECT_EQ(Intersect({0, 0, 10, 10}, {5, 5, 10, 10}), (Box{5, 5, 5, 5}));
  EXPECT_TRUE(Intersect({0, 0, 10, 10}, {10, 0, 5, 5}).Empty());
  EXPECT_TRUE(Intersect({0, 0, 10, 10}, {0, -5, 10, 5}).Empty());
}

}  // namespace
}  // namespace list_row
