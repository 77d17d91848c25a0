// The texts an entry writes on its graph row, their colours and rectangles, and the captions per
// current axis.
#include "GraphFixture.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"

namespace {

using Op = PainterCall::Op;

// Draws the graph row texts of a driving entry into a recording painter and compares the recorded
// calls with exact strings. The fixture supplies settings and layout, and the entry's page index
// puts it on the same row. DrawRow calls the four text methods in a fixed order, so positions 0 to
// 3 in a recorded list mean date, odometer, summary and caption. The tests vary the entry pointed
// at, the display flags, font creation and the current axis, and the last one uses the single call
// that writes the whole row.
struct GraphRowTextsTest : GraphFixture {
  GraphRowTextsTest() {
    s.m_dtEventDate = COleDateTime(2007, 3, 9, 0, 0, 0);
    s.m_nGraphPageIndex = 2;  // row y -620
    s.m_nOdometer = 12345;
    s.m_strMokutekichi = "海";
  }
  // pSelect is the entry pointed at, or null for none. The tests index the recorded colours by
  // position, so changing the order of these calls changes what they check.
  void DrawRow(CLog* pSelect) {
    s.TextOutGraphLogDate(dc, pSelect, &ref, &graph);
    s.TextOutGraphLogOdometer(dc, pSelect, &ref, &graph, "Km");
    s.TextOutGraphLogGaiyou(dc, pSelect, &ref, &graph);
    s.TextOutGraphProtCaption(dc, pSelect, &ref, &graph, "Km");
  }
  CSoukou s;
};

TEST_F(GraphRowTextsTest, DatesAndCaptionsShowAndTheOtherTextsHideUntilPointedAt) {
  DrawRow(nullptr);
  // Each box reaches 18 to either side of row y -620, from -602 to -638, a height equal to the
  // font size of 36.
  EXPECT_EQ(dc.Describe(Op::TextInBox),
            (std::vector<std::string>{"TextInBox 40,-602 270,-638 right 2007.03.09",
                                      "TextInBox 320,-602 470,-638 right 12345Km",
                                      "TextInBox 500,-602 1700,-638 left|ellipsis 走行　：海",
                                      "TextInBox 1730,-602 1980,-638 right|ellipsis 0 Km  "}));
  // Hidden texts are still drawn, but in white, which is why the list above has all four texts
  // while two colours here are white.
  EXPECT_EQ(dc.Describe(Op::TextColour),
            (std::vector<std::string>{"TextColour RGB(0,0,0)", "TextColour RGB(255,255,255)",
                                      "TextColour RGB(255,255,255)", "TextColour RGB(104,153,204)"}));
  EXPECT_EQ(dc.Describe(Op::Font)[0], "Font ＭＳ ゴシック 36 0");
  EXPECT_EQ(s.m_rectGraphLogDate, (CRect{40, -602, 270, -638}));
  // The date getter moves each edge by one: left and top down, right and bottom up. As top is the
  // larger y here, the result is wider but less tall. The other two getters return the box as
  // drawn.
  EXPECT_EQ(s.GetRectGraphLogDate(), (CRect{39, -603, 271, -637}));
  EXPECT_EQ(s.GetRectGraphLogOdometer(), (CRect{320, -602, 470, -638}));
  EXPECT_EQ(s.GetRectGraphLogGaiyou(), (CRect{500, -602, 1700, -638}));
  EXPECT_EQ(s.m_rectGraphProtCaption, (CRect{1730, -602, 1980, -638}));

  // Without this the second list would begin with the calls of the first drawing.
  dc.Clear();
  DrawRow(&s);  // pointed at: red date, odometer and summary in their colours
  EXPECT_EQ(dc.Describe(Op::TextColour),
            (std::vector<std::string>{"TextColour RGB(255,0,0)", "TextColour RGB(0,0,255)",
                                      "TextColour RGB(104,153,204)", "TextColour RGB(104,153,204)"}));
}

TEST_F(GraphRowTextsTest, WithTextsShownThePointedEntryHidesItsTextsAndSummariesMayTakeTheSettingsColour) {
  // This flag reverses the effect of pointing: texts show for the other entries and turn white for
  // the entry pointed at.
  ref.m_bLogTextHyouji = 1;
  // With 0 the summary is drawn in RGB(0,81,102) instead of the class colour.
  ref.m_bLogColorHyouji = 0;
  DrawRow(nullptr);
  EXPECT_EQ(dc.Describe(Op::TextColour)[1], "TextColour RGB(0,0,255)");
  EXPECT_EQ(dc.Describe(Op::TextColour)[2], "TextColour RGB(0,81,102)");
  dc.Clear();
  DrawRow(&s);
  EXPECT_EQ(dc.Describe(Op::TextColour)[1], "TextColour RGB(255,255,255)");
  EXPECT_EQ(dc.Describe(Op::TextColour)[2], "TextColour RGB(255,255,255)");
}

TEST_F(GraphRowTextsTest, AFontThatCannotBeMadeDrawsNothingAndKeepsTheClearedRectangles) {
  dc.m_bFailFonts = true;
  DrawRow(nullptr);
  EXPECT_TRUE(dc.m_calls.empty());
  EXPECT_EQ(s.GetRectGraphLogOdometer(), CRect{});
  // Each of the four methods makes its own font, so each reports its own failure.
  ASSERT_EQ(messages.texts.size(), 4u);
  EXPECT_EQ(messages.texts[0],
            "ﾌｫﾝﾄの作成に失敗しました。ﾌｫﾝﾄの設定が正しいか確認してください（CSoukou::TextOutGraphLog) ");
}

TEST_F(GraphRowTextsTest, CaptionsPerCurrentAxisAndClass) {
  s.m_nSoukouSpan = 120;
  s.m_nGoukeiKingaku = 3000;
  s.m_tsJitsuSoukouJikan = CTimeSpan(1, 2, 5, 0);
  CKyuuyu k;
  k.m_nOdometer = 500;
  k.m_dKyuuyuRyou = 40.5;
  k.m_dNenpi1 = 12.25;
  k.m_dNenpi7 = 11.5;
  k.m_nNenryouTankaKonkai = 140;
  CTeikiOil t;
  t.m_strAlarmItemName = "エンジンオイル";
  t.m_spanSyoyouJikan = COleDateTimeSpan(0, 1, 30, 0);
  struct Row {
    int k;
    const char *soukou, *kyuuyu, *teiki;
  };
  // Axis 0 gives each class its own main value: distance, litres or item name. Where a class has
  // no value for an axis the caption is two spaces, not empty text. On axis 9 a span of 1 day, 2
  // hours and 5 minutes is counted in total hours, 24 + 2 = 26.
  const Row rows[] = {
      {0, "120 Mile  ", "40.50 ﾘｯﾀｰ", "エンジンオイル"},
      {1, "3000 円  ", "0 円  ", "0 円  "},
      {2, "120 Mile  ", "  ", "  "},
      {3, "  ", "40.50 ﾘｯﾀｰ", "  "},
      {4, "  ", "12.25 Km/ﾘｯﾀｰ", "  "},
      {5, "  ", "140.00円　", "  "},
      {8, "12345 Mile  ", "500 Mile  ", "0 Mile  "},
      {9, "26 時間 05 分", "  ", "01 時間 30 分"},
      {11, "  ", "11.50 円/Km", "  "},
      {10, "  ", "  ", "  "},
  };
  for (const Row& r : rows) {
    ref.m_nSelectMesureLineType = r.k;
    EXPECT_EQ(s.GetGraphProtCaption(&ref, &graph, "Mile"), r.soukou) << r.k;
    EXPECT_EQ(k.GetGraphProtCaption(&ref, &graph, "Mile"), r.kyuuyu) << r.k;
    EXPECT_EQ(t.GetGraphProtCaption(&ref, &graph, "Mile"), r.teiki) << r.k;
  }
}

TEST_F(GraphRowTextsTest, TheDrivingRowInOneCallAtTheSettingsRow) {
  s.m_nSoukouSpan = 120;
  s.TextOutGraphLog(dc, nullptr, &ref, &graph, "Km");  // settings row 2, row y -620
  // Date and odometer are placed by a point here, the right bottom corner of the boxes that
  // DrawRow uses.
  EXPECT_EQ(dc.Describe(Op::TextAt), (std::vector<std::string>{"TextAt 270,-638 right,bottom 2007.03.09",
                                                               "TextAt 470,-638 right,bottom 12345Km"}));
  EXPECT_EQ(dc.Describe(Op::TextInBox),
            (std::vector<std::string>{"TextInBox 500,-602 1700,-638 left|ellipsis 走行　：海",
                                      "TextInBox 1730,-602 1980,-638 right 120Km"}));
  // This path leaves the stored date rectangle as it was, so it is still empty.
  EXPECT_EQ(s.m_rectGraphLogDate, CRect{});
}

}  // namespace
