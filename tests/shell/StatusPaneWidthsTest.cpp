// The widths of a document window's status panes: every text a pane can show at its largest values fits
// the pane at the bar's font, measured here by a stand-in font of fixed widths per kind of character.
#include "shell/StatusPaneWidths.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// A proportional stand-in: full-width characters 16 px, half-width kana 8, digits 9, other ASCII 7
// (spaces 4).
int StandInWidth(std::string_view text) {
  int width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      width += c == ' ' ? 4 : (c >= '0' && c <= '9') ? 9 : 7;
      ++i;
      continue;
    }
    const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    // Half-width katakana are U+FF61 to U+FF9F: EF BD A1..BF and EF BE 80..9F.
    const bool halfKana =
        n == 3 && c == 0xEF &&
        (static_cast<unsigned char>(text[i + 1]) == 0xBD || static_cast<unsigned char>(text[i + 1]) == 0xBE);
    width += halfKana ? 8 : 16;
    i += n;
  }
  return width;
}

TEST(StatusPaneWidths, TheLargestValuesOfEveryPaneFitAtTheBarsFont) {
  const auto widths = StatusPaneWidths(StandInWidth);
  EXPECT_EQ(widths[0], -1) << "the car's description takes the rest of the bar";
  const struct {
    int nPane;
    const char* text;
  } shown[] = {
      {1, "燃費:平均99.99Km/L 悪10.00Km/L 好99.99Km/L"},
      {2, "平均走行距離 : 99999Mile"},
      {3, "合計金額 : 127430128 円"},  // a book of 20,000 entries
      {3, "合計金額 : 999999999 円"},
      {4, "2005年01月01日～2024年12月31日"},
      {4, "横倍率：10.0　縦倍率：10.0"},
      {5, "50000件"},
      {5, "1429　/　1429　ﾍﾟｰｼﾞ"},  // the last page of a graph of 50,000 entries
      {5, "9999　/　9999　ﾍﾟｰｼﾞ"},
  };
  for (const auto& s : shown)
    EXPECT_LE(StandInWidth(s.text) + kStatusPaneMargin, widths[static_cast<std::size_t>(s.nPane)])
        << "pane " << s.nPane << " cuts \"" << s.text << "\"";
}

TEST(StatusPaneWidths, EachPaneIsAsWideAsItsWidestTextAtTheGivenFont) {
  // A font twice as wide gives panes twice as wide, less the margin counted once.
  const auto narrow = StatusPaneWidths(StandInWidth);
  const auto wide = StatusPaneWidths([](std::string_view text) { return 2 * StandInWidth(text); });
  for (int i = 1; i < kStatusPaneCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    EXPECT_EQ(wide[k] - kStatusPaneMargin, 2 * (narrow[k] - kStatusPaneMargin)) << "pane " << i;
    EXPECT_GT(narrow[k], kStatusPaneMargin) << "pane " << i << " has a text to fit";
  }
  EXPECT_EQ(wide[0], -1);
}

TEST(StatusPaneWidths, ANarrowBarCutsTheCuttablePanesAndKeepsMoneyPageAndDescription) {
  // Wanted widths as a real bar font gives them (fuel economy, distance, money, period, page), and texts
  // as wide as their panes: a description of just its room.
  const std::array<int, kStatusPaneCount> wanted = {-1, 330, 200, 190, 250, 170};
  const int kRoom = 172;  // the description's ten full-width characters and margin
  const std::array<int, kStatusPaneCount> shown = {kRoom, 330, 200, 190, 250, 170};
  const struct {
    int nBar;
    std::array<int, kStatusPaneCount> expected;
  } cases[] = {
      {1600, {-1, 330, 200, 190, 250, 170}},  // room to spare: nothing cut
      {1312, {-1, 330, 200, 190, 250, 170}},  // exactly the description's room left
      {1024, {-1, 208, 126, 190, 157, 170}},  // 1024 px: 492 px for 780 wanted, shared in proportion
      {800, {-1, 113, 68, 190, 85, 170}},     // 800 px: 268 px shared; money and page whole
      {560, {-1, kStatusPaneMargin, kStatusPaneMargin, 190, kStatusPaneMargin, 170}},  // down to the frames
  };
  for (const auto& c : cases) {
    const auto fitted = FitStatusPanes(wanted, shown, c.nBar, kRoom);
    EXPECT_EQ(fitted, c.expected) << "bar " << c.nBar;
    int fixed = 0;
    for (int i = 1; i < kStatusPaneCount; ++i) fixed += fitted[static_cast<std::size_t>(i)];
    if (c.nBar >= 800) {
      EXPECT_GE(c.nBar - fixed, kRoom) << "bar " << c.nBar << ": the description is squeezed";
    }
  }
}

TEST(StatusPaneWidths, PanesGiveUpTheRoomTheirTextsLeaveBeforeAnyTextIsCut) {
  const std::array<int, kStatusPaneCount> wanted = {-1, 330, 200, 190, 250, 170};  // 1140 besides the first
  // Texts as a book shows them, margins included: a long car description, short totals, "102件".
  const std::array<int, kStatusPaneCount> shown = {290, 320, 150, 140, 240, 60};  // 910 besides the first
  const int kRoom = 172;
  const struct {
    int nBar;
    std::array<int, kStatusPaneCount> expected;
    int nDescription;  ///< what the bar leaves the description
  } cases[] = {
      {1600, {-1, 330, 200, 190, 250, 170}, 460},  // room to spare
      {1430, {-1, 330, 200, 190, 250, 170}, 290},  // the description just whole
      // 130 px short: the 230 px the texts leave unused (10, 50, 50, 10, 110) give up 130 in proportion,
      // rounded up.
      {1300, {-1, 324, 171, 161, 244, 107}, 293},
      {1200, {-1, 320, 150, 140, 240, 60}, 290},  // every pane as wide as its text: nothing cut
      {1100, {-1, 320, 150, 140, 240, 60}, 190},  // the description cut, still past its room
      // Below its room the fuel-economy, distance and period texts share 1000 - 60 - 140 - 172 = 628 px
      // in proportion to their widths (320, 150, 240 of 710).
      {1000, {-1, 283, 132, 140, 212, 60}, 173},
      {600, {-1, 102, 48, 140, 77, 60}, 173},
      {300,
       {-1, kStatusPaneMargin, kStatusPaneMargin, 140, kStatusPaneMargin, 60},
       64},  // down to the frames
  };
  for (const auto& c : cases) {
    const auto fitted = FitStatusPanes(wanted, shown, c.nBar, kRoom);
    EXPECT_EQ(fitted, c.expected) << "bar " << c.nBar;
    int fixed = 0;
    for (int i = 1; i < kStatusPaneCount; ++i) fixed += fitted[static_cast<std::size_t>(i)];
    EXPECT_EQ(c.nBar - fixed, c.nDescription) << "bar " << c.nBar;
  }
}

TEST(StatusPaneWidths, APaneGrowsToATextWiderThanItWantsAndAShortDescriptionKeepsOnlyItsText) {
  const std::array<int, kStatusPaneCount> wanted = {-1, 330, 200, 190, 250, 170};
  // A money total wider than the pane wants (another font's digits), a description of 80 px.
  const std::array<int, kStatusPaneCount> shown = {80, 330, 200, 260, 250, 170};
  EXPECT_EQ(FitStatusPanes(wanted, shown, 1600, 172),
            (std::array<int, kStatusPaneCount>{-1, 330, 200, 260, 250, 170}));
  // 1100 px: 1210 for the panes, the description gives up room down to its 80 px, then the cuttable
  // panes share 1100 - 260 - 170 - 80 = 590 px in proportion (330, 200, 250 of 780).
  EXPECT_EQ(FitStatusPanes(wanted, shown, 1100, 172),
            (std::array<int, kStatusPaneCount>{-1, 249, 151, 260, 189, 170}));
}

TEST(StatusPaneWidths, ATextNeedsItsWidthAndTheMarginAndAnEmptyTextTheMarginAlone) {
  std::array<std::string, kStatusPaneCount> texts{"ｽｲﾌﾄ", "", "平均走行距離 : 138Km", "", "", "102件"};
  const auto needs = StatusPaneNeeds(texts, StandInWidth);
  EXPECT_EQ(needs, (std::array<int, kStatusPaneCount>{4 * 8 + kStatusPaneMargin, kStatusPaneMargin,
                                                      6 * 16 + 2 * 4 + 7 + 3 * 9 + 2 * 7 + kStatusPaneMargin,
                                                      kStatusPaneMargin, kStatusPaneMargin,
                                                      3 * 9 + 16 + kStatusPaneMargin}));
}

TEST(StatusPaneWidths, TheDescriptionRoomIsWideEnoughForACarName) {
  EXPECT_GE(StandInWidth(kStatusDescriptionRoomText), StandInWidth("ｽｲﾌﾄ 2005年ﾓﾃﾞﾙ"));
}

}  // namespace
