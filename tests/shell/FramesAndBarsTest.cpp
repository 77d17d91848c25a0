// The toolbar texts, the captions and which commands need a record book.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/CommandIds.h"
#include "shell/FrameCaption.h"
#include "shell/Toolbars.h"

namespace {

// The number of pieces is one more than the number of newlines, so an empty text still gives one
// empty piece and "a\n" gives two. Nothing may be dropped, because a piece's index is the toolbar
// place it belongs to.
TEST(Toolbars, SplittingCountsEmptyPiecesAndTheLastRunsToTheEnd) {
  EXPECT_EQ(SplitToolbarTexts("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitToolbarTexts(""), (std::vector<std::string>{""}));
  EXPECT_EQ(SplitToolbarTexts("a\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(SplitToolbarTexts("縮小\n拡大", '\n'), (std::vector<std::string>{"縮小", "拡大"}));
}

TEST(Toolbars, EveryPlaceHasItsTextAndSeparatorsHaveNone) {
  const auto bars = MainFrameToolbars();
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0].nBarId, 59392);
  EXPECT_EQ(bars[1].nBarId, 32861);
  EXPECT_EQ(bars[2].nBarId, 32863);
  const std::size_t places[] = {22, 10, 12};
  for (std::size_t b = 0; b < 3; ++b) {
    const std::vector<std::string> texts = SplitToolbarTexts(bars[b].texts);
    ASSERT_EQ(bars[b].ids.size(), places[b]);
    ASSERT_EQ(texts.size(), places[b]);
    // An id of 0 marks a separator, and the comparison works both ways: a separator with a text
    // fails, and so does a button without one. A failure names the bar and the place, as in 0:16.
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_EQ(bars[b].ids[i] == 0, texts[i].empty()) << b << ":" << i;
  }
  // A few places checked against the button table by hand.
  const std::vector<std::string> main = SplitToolbarTexts(bars[0].texts);
  EXPECT_EQ(bars[0].ids[16], 172);
  EXPECT_EQ(main[16], "再計算");
  EXPECT_EQ(bars[0].ids[21], 57669);
  EXPECT_EQ(main[21], "ﾍﾙﾌﾟ");
  const std::vector<std::string> options = SplitToolbarTexts(bars[2].texts);
  EXPECT_EQ(bars[2].ids[0], 32816);
  EXPECT_EQ(options[0], "縮小");
  // This text is one full-width space, which is not empty, so the loop above takes the place for a
  // button and not for a separator.
  EXPECT_EQ(options[2], "　");
  EXPECT_EQ(bars[2].ids[11], 32893);
  EXPECT_EQ(options[11], "最後");
  EXPECT_EQ(bars[1].ids[3], 32883);
  EXPECT_EQ(SplitToolbarTexts(bars[1].texts)[3], "洗車");
}

TEST(FrameCaption, OneWindowShowsTheTitleTwoAddTheWindowsText) {
  EXPECT_EQ(ChildFrameCaption("my", 1, "リストウインドウ"), "my");
  EXPECT_EQ(ChildFrameCaption("my", 2, "リストウインドウ"), "my:リストウインドウ");
  EXPECT_EQ(ChildFrameCaption("my", 2, "グラフィックウインドウ"), "my:グラフィックウインドウ");
  EXPECT_EQ(MainFrameCaption("my:リストウインドウ", true), "Tavimor - my:リストウインドウ");
  EXPECT_EQ(MainFrameCaption("", false), "Tavimor");
}

// The number counts only while the title is empty; beside a title even 0 is accepted and does not
// show.
TEST(FrameCaption, ANewBookIsNamedByItsNumberUntilItHasAFile) {
  EXPECT_EQ(DocumentCaptionTitle("", 1), "Car1");
  EXPECT_EQ(DocumentCaptionTitle("", 12), "Car12");
  EXPECT_EQ(DocumentCaptionTitle("mycar", 3), "mycar") << "saved under a name";
  EXPECT_EQ(DocumentCaptionTitle("mycar", 0), "mycar");
}

TEST(CommandIds, EveryCommandOfTheMenusAndBarsIsKnown) {
  for (int id : {148,   155,   156,   158,   160,   168,   172,   32771, 32772, 32773, 32775, 32777, 32780,
                 32784, 32802, 32810, 32815, 32845, 32861, 32863, 32868, 32870, 32883, 32895, 32902, 32920,
                 57600, 57601, 57602, 57609, 57616, 57625, 57664, 57665, 57667, 57669, 57670, 59392, 59393})
    EXPECT_TRUE(IsCommand(id)) << id;
  // Most of these lie right beside a known id, such as 147 before 148 and 173 after 172, so a
  // range check that is one too wide fails here.
  for (int id : {0, 147, 173, 5000, 32770, 32921, 57626, 59394}) EXPECT_FALSE(IsCommand(id)) << id;
}

}  // namespace

namespace {

TEST(CommandIds, WxIdsStayBelow32767OutsideWxsRangeAndMapBack) {
  for (int id : {148, 172, 32771, 32920, 57600, 57616, 57625, 59392, 59393}) {
    const int wx = WxId(id);
    EXPECT_LT(wx, 0x7FFF) << id;
    EXPECT_FALSE(wx >= 4999 && wx <= 5999) << id;
    EXPECT_EQ(CommandOf(wx), id);
  }
  EXPECT_EQ(WxId(172), 172);
  // 32771 comes down by 28000 to 4771, below the 4999 to 5999 that wxWidgets keeps for its own
  // ids, while 172 is small enough to stay. CommandOf has to undo whichever of the two was done.
  EXPECT_EQ(WxId(32771), 4771);
}

}  // namespace
