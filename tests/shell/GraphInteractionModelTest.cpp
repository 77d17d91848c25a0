// The graph window's commands, pointer and dialogs without a window: the enable and mark table, what
// each command changes, the hover and axis-selection machine, the options and the axis range check.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "GraphWindowFixture.h"
#include "document/GraphWindowPage.h"
#include "graph/CGraphMesureLineREF.h"
#include "graph/CMesureLine.h"
#include "graph/RecordingPainter.h"
#include "records/CLog.h"
#include "shell/CommandIds.h"
#include "shell/GraphCommands.h"
#include "shell/GraphHover.h"
#include "shell/GraphOptions.h"
#include "shell/GraphPageTexts.h"

namespace {

// The mean is the same whichever of top and bottom is the larger, so this also works where y runs
// downwards into negative values.
CPoint Centre(const CRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

TEST_F(GraphWindowTest, PageCommandsAreEnabledByThePagePosition) {
  struct Case {
    int entries, page;
    bool next, prev;
  };
  // A book of 100 entries has three pages and one of 20 has a single page. Next and Last go off
  // together on the last page, Previous and First on page 1, so a single page has all four off.
  const Case cases[] = {
      {100, 1, true, false}, {100, 2, true, true}, {100, 3, false, true}, {20, 1, false, false}};
  for (const Case& c : cases) {
    auto doc = Book(c.entries);
    Page(*doc) = c.page;
    LayoutGraphPage(*doc);
    EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_PAGE_NEXT).bEnabled, c.next);
    EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_PAGE_LAST).bEnabled, c.next);
    EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_PAGE_PREV).bEnabled, c.prev);
    EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_PAGE_FIRST).bEnabled, c.prev);
  }
}

TEST_F(GraphWindowTest, ZoomCommandsAreEnabledInsideTheScaleLimits) {
  struct Case {
    int yoko, tate;
    bool in, out, inH, outH, inV, outV;
  };
  // Each scale runs from 5 to 20. A command for one direction looks at its own scale alone, but
  // zooming both needs room in both: at 20 across and 10 down, zooming in is off although zooming
  // in vertically is still on.
  const Case cases[] = {
      {10, 10, true, true, true, true, true, true},   {20, 10, false, true, false, true, true, true},
      {10, 20, false, true, true, true, false, true}, {5, 12, true, false, true, false, true, true},
      {12, 5, true, false, true, true, true, false},
  };
  auto doc = Book(0);
  for (const Case& c : cases) {
    doc->m_pGraphREFCurrent->m_nBairituYoko = c.yoko;
    doc->m_pGraphREFCurrent->m_nBairituTate = c.tate;
    EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_ZOOM_IN).bEnabled, c.in);
    EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_ZOOM_OUT).bEnabled, c.out);
    EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_ZOOM_IN_H).bEnabled, c.inH);
    EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_ZOOM_OUT_H).bEnabled, c.outH);
    EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_ZOOM_IN_V).bEnabled, c.inV);
    EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_ZOOM_OUT_V).bEnabled, c.outV);
    // The reset stays enabled in every case, even at 10 and 10, the scales it would return to.
    EXPECT_TRUE(GraphCommandStateOf(*doc, ID_GRAPH_ZOOM_RESET).bEnabled);
  }
}

TEST_F(GraphWindowTest, CommandsChangeTheBookAndSayWhatTheWindowRedoes) {
  auto doc = Book(100);
  // A graph type: that type's settings, laid out, marked; only its own item is marked.
  EXPECT_EQ(RunGraphCommand(*doc, ID_GRAPH_TYPE_SENSYA), kGraphAfterScroll | kGraphAfterRepaint);
  EXPECT_EQ(doc->m_nGraphTypeCurrent, 3);
  // The current settings are a plain pointer to one of the settings the book holds per type, so a
  // change made through it lands in that type's own settings and is there when the type is chosen
  // again.
  EXPECT_EQ(doc->m_pGraphREFCurrent, doc->m_pGraphREF[3].get());
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_TYPE_SENSYA).nCheck, 1);
  EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_TYPE_ICHIRAN).nCheck, 0);

  RunGraphCommand(*doc, ID_GRAPH_TYPE_ICHIRAN);
  LayoutGraphPage(*doc);
  // Taken only after the switch of type: the reference stays with the settings current at this
  // moment, and another type command further down would leave it looking at the wrong ones.
  CGraphREF& ref = *doc->m_pGraphREFCurrent;
  ref.m_bProtHyouji = 1;
  EXPECT_EQ(RunGraphCommand(*doc, ID_GRAPH_SHOW_PROT), kGraphAfterRepaint);
  EXPECT_EQ(ref.m_bProtHyouji, 0);
  EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_SHOW_PROT).nCheck, 0);
  ref.m_bLogTextHyouji = 3;  // neither on nor off: stays
  RunGraphCommand(*doc, ID_GRAPH_SHOW_LOGTEXT);
  EXPECT_EQ(ref.m_bLogTextHyouji, 3);

  RunGraphCommand(*doc, ID_GRAPH_PAGE_LAST);
  EXPECT_EQ(Page(*doc), 3);
  RunGraphCommand(*doc, ID_GRAPH_PAGE_PREV);
  EXPECT_EQ(Page(*doc), 2);
  RunGraphCommand(*doc, ID_GRAPH_PAGE_FIRST);
  // This also checks the command before it: from page 1 the next page is 2, but had the jump to
  // the first page done nothing, page 2 would have gone on to 3.
  RunGraphCommand(*doc, ID_GRAPH_PAGE_NEXT);
  EXPECT_EQ(Page(*doc), 2);

  EXPECT_EQ(RunGraphCommand(*doc, ID_GRAPH_ZOOM_IN_V), kGraphAfterScroll | kGraphAfterRepaint);
  EXPECT_EQ(ref.m_nBairituTate, 11);
  // The scales are kept in tenths, so 11 reads as 1.1. The horizontal one still reads 1.0, as the
  // vertical command leaves it alone.
  EXPECT_EQ(GraphViewPaneTexts(*doc)[4], "横倍率：1.0　縦倍率：1.1");

  RunGraphCommand(*doc, ID_GRAPH_DOC_MODE_2);
  EXPECT_EQ(doc->m_nGraphDocMode, 2);
  EXPECT_EQ(GraphCommandStateOf(*doc, ID_GRAPH_DOC_MODE_0).nCheck, 0);
  // The settings modes are the one graph state that leaves the book unmodified.
  doc->SetModifiedFlag(FALSE);
  EXPECT_EQ(RunGraphCommand(*doc, ID_GRAPH_REF_MODE_1), kGraphAfterRepaint);
  EXPECT_EQ(ref.m_nGraphRefMode, 1);
  EXPECT_FALSE(doc->IsModified());
  // A command that is not the graph's own is answered with nothing to redo, not with an error.
  EXPECT_EQ(RunGraphCommand(*doc, ID_FILE_SAVE), kGraphAfterNothing);
  EXPECT_EQ(GraphCommandPrompt(ID_GRAPH_TYPE_OIL),
            "ｸﾞﾗﾌの種別を[定期ｵｲﾙ]"
            "にします。グラフ画面上の種別ﾀﾌﾞをﾏｳｽ左クリックしても変更できます。\n定期オイルﾛｸﾞの表示");
}

class GraphHoverTest : public GraphWindowTest {
 protected:
  // Every test starts from a book already painted once with plots and details shown. A test that
  // changes these settings has to paint again before it relies on the page.
  void SetUp() override {
    doc = Book(40);
    doc->m_pGraphREFCurrent->m_bProtHyouji = 1;
    doc->m_pGraphREFCurrent->m_bLogTextHyouji = 1;
    Paint();
  }
  void Paint() {
    // The recording is thrown away; the paint is run for what it leaves behind in the book and in
    // the hover state.
    RecordingPainter dc;
    // The day is fixed so that the drawing does not depend on when the tests run.
    PaintGraphPage(*doc, dc, hover, COleDateTime(2026, 1, 1, 0, 0, 0));
  }
  std::unique_ptr<CTavimorDoc> doc;
  // It holds plain pointers into the book. Being declared after the book it is destroyed first,
  // and a test that removes entries has to clear it beforehand.
  GraphHoverState hover;
};

TEST_F(GraphHoverTest, HoveringADateLabelAndLeavingItRepaintsThatEntrysTexts) {
  CLog* entry = doc->m_LogList[3].get();
  // The flag is 1 for an entry on the page shown; the tests check it before they aim the pointer
  // at the entry's rectangles.
  ASSERT_EQ(entry->m_nGraphCurrentPageFlg, 1);
  const CPoint onDate = Centre(entry->GetRectGraphLogDate());
  std::vector<GraphInvalidation> changed = TrackMouseHover(*doc, hover, onDate);
  EXPECT_EQ(hover.m_pLogHoverDate, entry);
  EXPECT_EQ(hover.m_posLogHoverDate, 3u);
  const GraphInvalidation date{entry->GetRectGraphLogDate(), false};
  // The date's rectangle is searched for, not compared with the whole list, because the entry's
  // other texts may be repainted along with it.
  EXPECT_NE(std::find(changed.begin(), changed.end(), date), changed.end());
  // The same place again changes nothing.
  EXPECT_TRUE(TrackMouseHover(*doc, hover, onDate).empty());
  // The tests use this point as empty ground: no label, plot, tab or axis lies there, so moving to
  // it ends a hover.
  changed = TrackMouseHover(*doc, hover, CPoint{5, -5});
  EXPECT_EQ(hover.m_pLogHoverDate, nullptr);
  EXPECT_NE(std::find(changed.begin(), changed.end(), date), changed.end());
}

// An entry that looks alike under the pointer and off it (colours set so) is still found under the
// pointer (a double click opens it), but neither coming nor going repaints anything, and a paint draws
// nothing over the kept page for it; the same settings but for the date's colour repaint its texts.
TEST_F(GraphHoverTest, ADateLabelThatLooksAlikeUnderThePointerRepaintsNothing) {
  CGraphREF& ref = *doc->m_pGraphREFCurrent;
  ref.m_bProtHyouji = 0;
  ref.m_bLogColorHyouji = 0;
  // With plots and log colours off and these colours made equal, the date's own colour is the one
  // difference left between hovered and not, and the loop switches just that.
  ref.m_colOdometer = ref.m_colGaiyou = ref.m_colHide;
  CLog* entry = doc->m_LogList[3].get();
  ASSERT_EQ(entry->m_nGraphCurrentPageFlg, 1);
  const CPoint onDate = Centre(entry->GetRectGraphLogDate());
  for (const bool bDateAlike : {true, false}) {
    SCOPED_TRACE(bDateAlike ? "the date alike" : "the date red");
    ref.m_colLogDateSelected = bDateAlike ? ref.m_colLogDate : RGB(255, 0, 0);
    const std::vector<GraphInvalidation> onIt = TrackMouseHover(*doc, hover, onDate);
    ASSERT_EQ(hover.m_pLogHoverDate, entry);
    EXPECT_EQ(onIt.empty(), bDateAlike);
    EXPECT_EQ(HoveredEntryRects(*doc, hover).empty(), bDateAlike);
    // Leaving the label also puts the hover back to nothing, so the second round changes the
    // colour and enters the label from the same start as the first.
    EXPECT_EQ(TrackMouseHover(*doc, hover, CPoint{5, -5}).empty(), bDateAlike);
    EXPECT_EQ(hover.m_pLogHoverDate, nullptr);
  }
}

// The shapes (markers, bars, lines) one paint draws and the other does not, described.
std::vector<PainterCall> ShapesOnlyIn(const RecordingPainter& a, const RecordingPainter& b) {
  // Texts are left out of the comparison, since the details of a hovered entry are meant to
  // differ.
  const auto isShape = [](const PainterCall& c) {
    return c.op == PainterCall::Op::Line || c.op == PainterCall::Op::Polyline ||
           c.op == PainterCall::Op::Polygon || c.op == PainterCall::Op::Rectangle ||
           c.op == PainterCall::Op::Ellipse;
  };
  // A multiset, so that equal shapes are counted: if one paint draws the same line twice and the
  // other once, one of them is still reported. The order of drawing does not matter.
  std::multiset<std::string> inB;
  for (const PainterCall& c : b.m_calls)
    if (isShape(c)) inB.insert(c.Describe());
  std::vector<PainterCall> only;
  for (const PainterCall& c : a.m_calls) {
    if (!isShape(c)) continue;
    const auto found = inB.find(c.Describe());
    if (found == inB.end())
      only.push_back(c);
    else
      inB.erase(found);
  }
  return only;
}

// Every point of the shape lies in one of the rectangles repainted.
bool Repaints(const std::vector<GraphInvalidation>& changed, const PainterCall& shape) {
  // The numbers are read in pairs as x and y; a last one without a partner is skipped, and a shape
  // without any pair counts as repainted.
  for (std::size_t i = 0; i + 1 < shape.n.size(); i += 2) {
    const bool inside = std::any_of(changed.begin(), changed.end(), [&](const GraphInvalidation& inv) {
      const CRect& r = inv.rect;
      const int x = shape.n[i], y = shape.n[i + 1];
      // Either side of a rectangle may be the larger, hence the minimum and maximum; a point on
      // the edge counts as inside. Different points of one shape may lie in different rectangles.
      return x >= std::min(r.left, r.right) && x <= std::max(r.left, r.right) &&
             y >= std::min(r.top, r.bottom) && y <= std::max(r.top, r.bottom);
    });
    if (!inside) return false;
  }
  return true;
}

// Plots shown, details not: the entry under the pointer shows its details in place of its markers and
// the line to them. What the hover leaves out, and what leaving it draws again, is repainted; else the
// page keeps half a marker and the end of a line beside the details.
TEST_F(GraphHoverTest, AHoveredEntrysPlotsGiveWayToItsDetailsAndAreRepainted) {
  doc->m_pGraphREFCurrent->m_bLogTextHyouji = 0;
  // The fixture painted with the details shown, so the page is painted again under the new setting
  // before anything is compared.
  Paint();
  RecordingPainter plain;
  GraphHoverState none;
  PaintGraphPage(*doc, plain, none, COleDateTime(2026, 1, 1, 0, 0, 0));
  int checked = 0;
  for (std::size_t i : {std::size_t{3}, std::size_t{4}, std::size_t{10}}) {
    CLog* entry = doc->m_LogList[i].get();
    ASSERT_EQ(entry->m_nGraphCurrentPageFlg, 1);
    const std::vector<GraphInvalidation> onIt =
        TrackMouseHover(*doc, hover, Centre(entry->GetRectGraphLogDate()));
    ASSERT_EQ(hover.m_pLogHoverDate, entry);
    RecordingPainter hovered;
    PaintGraphPage(*doc, hovered, hover, COleDateTime(2026, 1, 1, 0, 0, 0));
    // Compared in both directions: what only the plain paint has is what the hover leaves out,
    // while the hovered paint may add no shape of its own.
    const std::vector<PainterCall> leftOut = ShapesOnlyIn(plain, hovered);
    EXPECT_TRUE(ShapesOnlyIn(hovered, plain).empty()) << "entry " << i;
    // The pointer leaves before the next entry is tried, so each round starts unhovered and can be
    // held against the same plain paint.
    const std::vector<GraphInvalidation> offIt = TrackMouseHover(*doc, hover, CPoint{5, -5});
    ASSERT_EQ(hover.m_pLogHoverDate, nullptr);
    for (const PainterCall& shape : leftOut) {
      EXPECT_TRUE(Repaints(onIt, shape)) << "entry " << i << ": hovering leaves " << shape.Describe();
      EXPECT_TRUE(Repaints(offIt, shape))
          << "entry " << i << ": leaving it does not draw " << shape.Describe();
      ++checked;
    }
  }
  // Without a single shape left out the loop above would check nothing and still pass.
  EXPECT_GT(checked, 0) << "no hovered entry had a plot to leave out";
}

TEST_F(GraphHoverTest, AClickSelectsAnAxisWhichThenStaysUntilClickedAgain) {
  CGraphREF& ref = *doc->m_pGraphREFCurrent;
  CMesureLine* odometer = doc->m_pGraph->GetMesureLine(INT_MESURE_LINE_TYPE_V_ODOMETER);
  const CPoint onAxis = Centre(odometer->GetSelectRect());
  int code = 0;
  ASSERT_EQ(HitTestMesureLine(*doc, onAxis, &code), odometer);
  EXPECT_EQ(code, INT_MESURE_LINE_TYPE_V_ODOMETER);

  TrackMouseHover(*doc, hover, onAxis);
  // Hovering alone sets this pointer; the click then sets the flag in the settings, and that flag
  // is what keeps the axis once the pointer has moved away.
  EXPECT_EQ(hover.m_pMesureLineSelect, odometer);
  GraphClick click = SelectGraphTabOrAxis(*doc, hover, onAxis);
  EXPECT_TRUE(click.bRepaintAll);
  EXPECT_EQ(ref.m_bSelectMesureLine, 1);
  // Selected: moving elsewhere keeps the axis.
  TrackMouseHover(*doc, hover, CPoint{5, -5});
  EXPECT_EQ(hover.m_pMesureLineSelect, odometer);
  // A click on empty space keeps the selection; a click on the axis releases it.
  SelectGraphTabOrAxis(*doc, hover, CPoint{5, -5});
  EXPECT_EQ(ref.m_bSelectMesureLine, 1);
  SelectGraphTabOrAxis(*doc, hover, onAxis);
  EXPECT_EQ(ref.m_bSelectMesureLine, 0);
  // A right click leaves no axis selected and asks for the axis menu over an axis.
  SelectGraphTabOrAxis(*doc, hover, onAxis);
  click = RightClickGraph(*doc, hover, onAxis);
  EXPECT_EQ(ref.m_bSelectMesureLine, 0);
  EXPECT_TRUE(click.bAxisMenu);
  // -1 says that no tab was hit. Tabs answer with their type from 0, so 0 could not stand for
  // none.
  EXPECT_EQ(click.nGraphType, -1);
}

TEST_F(GraphHoverTest, TabsAnswerClicksAndTheMaintenanceAxisIsNeverHit) {
  for (int type = 0; type < 7; ++type) {
    const CPoint onTab = Centre(doc->m_pGraph->m_rectTab[static_cast<std::size_t>(type)]);
    EXPECT_EQ(SelectGraphTabOrAxis(*doc, hover, onTab).nGraphType, type);
    EXPECT_EQ(RightClickGraph(*doc, hover, onTab).nGraphType, type);
  }
  const CPoint onSeibi = Centre(doc->m_pGraph->GetMesureLine(INT_MESURE_LINE_TYPE_V_SEIBI)->GetSelectRect());
  int code = 0;
  HitTestMesureLine(*doc, onSeibi, &code);
  // Only the code is tested: another axis found at the same place would be a valid answer.
  EXPECT_NE(code, INT_MESURE_LINE_TYPE_V_SEIBI);
}

TEST_F(GraphHoverTest, APlotPointUnderThePointerIsDrawnSelectedWithItsLabel) {
  CLog* entry = nullptr;
  int no = 0;
  for (auto& log : doc->m_LogList) {
    // Plot points are numbered from 1, and one with a rectangle of no width is passed over. The
    // search ends at the first point found, setting entry and number together.
    for (int k = 1; k <= CLog::kGraphProtCount && !entry; ++k)
      if (log->m_nGraphCurrentPageFlg == 1 && log->GetRectGraphProt(k).Width() != 0)
        entry = log.get(), no = k;
    if (entry) break;
  }
  ASSERT_NE(entry, nullptr);
  std::vector<GraphInvalidation> changed = TrackMouseHover(*doc, hover, Centre(entry->GetRectGraphProt(no)));
  EXPECT_EQ(hover.m_nHoverProtNo, no);
  // The point's marker and its label are all that the highlight changes; resting there changes nothing.
  const std::vector<GraphInvalidation> point = {{entry->GetRectGraphProt(no), false},
                                                {entry->GetRectGraphProtLabel(no), false}};
  // The whole list is compared, order included: the marker first, then its label, and nothing
  // else.
  EXPECT_EQ(changed, point);
  EXPECT_TRUE(TrackMouseHover(*doc, hover, Centre(entry->GetRectGraphProt(no))).empty());
  Paint();
  EXPECT_NE(hover.m_pProtLabelShown, nullptr);
  // A change of the book forgets every pointer into it before the next paint.
  hover.Clear();
  // The entry found above may be the very one removed here, so it must not be used from this line
  // on.
  doc->m_LogList.erase(doc->m_LogList.begin() + 5);
  Paint();
  EXPECT_EQ(hover.m_pLogHoverProt, nullptr);
}

TEST_F(GraphWindowTest, OptionsWriteFontSizesAndFlagsButNeverTheAxisFlags) {
  auto doc = Book(0);
  RunGraphCommand(*doc, ID_GRAPH_TYPE_KYUUYU);
  doc->m_pGraphREFCurrent->m_pMesureLineNenpi->m_bHyouji = 0;
  // A mark to watch for: 17 differs from the default of 10, so it shows that applying the options
  // leaves this scale alone and that the reset brings it back.
  doc->m_pGraphREF[5]->m_nBairituYoko = 17;
  GraphOptionValues v = GraphOptionsOf(*doc);
  EXPECT_EQ(v.m_strTabTypeComment, "ﾀﾌﾞ位置が [ 給油 ] の時の設定");
  EXPECT_EQ(v.m_bMesureLineHyoujiFlgNenpi, 0);
  v.m_nFontSizeType = 2;
  v.m_bHyoujiPageNo = 1;
  // The value changes from 0 to 1 here, yet the axis has to stay hidden in the book after the
  // options are applied.
  v.m_bMesureLineHyoujiFlgNenpi = 1;
  ApplyGraphOptions(*doc, v);
  // The same reference is read again after the reset, so the reset has to write its defaults into
  // the existing settings and not put new objects in their place.
  const CGraphREF& ref = *doc->m_pGraphREFCurrent;
  EXPECT_EQ(ref.m_nFontHeightLogDate, 42);
  EXPECT_EQ(ref.m_nFontHeightProtCaption, 34);
  EXPECT_EQ(ref.m_bHyoujiPageNo, 1);
  EXPECT_EQ(ref.m_pMesureLineNenpi->m_bHyouji, 0);
  EXPECT_EQ(doc->m_pGraphREF[5]->m_nBairituYoko, 17);

  // The reset: every type to its defaults, then the current one takes the medium heights and the flags.
  doc->SetModifiedFlag(FALSE);
  v.m_bResetAll = 1;
  v.m_nFontSizeType = 1;
  ApplyGraphOptions(*doc, v);
  EXPECT_EQ(doc->m_pGraphREF[5]->m_nBairituYoko, 10);
  EXPECT_EQ(ref.m_nFontHeightLogDate, 36);
  EXPECT_EQ(ref.m_nFontHeightProtCaption, 30);
  EXPECT_EQ(ref.m_bHyoujiPageNo, 1);
  EXPECT_TRUE(doc->IsModified());

  // The reset is switched off again, so that the heights seen after the refused size are those
  // from before the call.
  v.m_bResetAll = 0;
  v.m_nFontSizeType = 5;
  ApplyGraphOptions(*doc, v);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "nFontSizeTypeが無効な値です。CTavimorScrollView::OnMenuGuraphOptionSonota()");
  EXPECT_EQ(ref.m_nFontHeightLogDate, 36);
}

TEST(AxisRangeCheck, RangesAreTestedAsDecimals) {
  const char* kEqual = "目盛りの最小値を最大値が同じ値です。修正してください。";
  const char* kReversed = "目盛りの最小値が最大値より大きい値です。修正してください。";
  const char* kDecimals =
      "目盛りの数字が小数点以下2位までで、表示できません。割り切れる値に修正してください。";
  const char* kWhole = "目盛りの数字が整数値で表示できない値です。割り切れる値に修正してください。";
  struct Case {
    double min, max;
    const char* message;
    int mode;
  };
  // The rows agree with a scale of ten steps. 0 to 25 gives steps of 2.5, refused where whole
  // numbers are needed; 0 to 2.5 gives 0.25, which fits two decimals; 0 to 1.15 gives 0.115, which
  // does not. 0.1 to 0.4 has to pass although the difference in binary is slightly more than 0.3.
  const Case cases[] = {
      {0, 10, "", 2},          {0, 20, "", 1},    {0, 25, kWhole, 1},   {0, 2.5, "", 2},
      {0, 0.25, kDecimals, 2}, {0, 3, "", 2},     {0, 1.5, "", 2},      {0, 1.1, "", 2},
      {0, 1.15, kDecimals, 2}, {5, 5, kEqual, 0}, {9, 2, kReversed, 0}, {-1000, 1000000, "", 1},
      {0, 150000, "", 1},      {0.1, 0.4, "", 2},
  };
  for (const Case& c : cases) {
    const AxisRangeCheck r = CheckAxisRange(c.min, c.max);
    EXPECT_EQ(r.strMessage, c.message) << c.min << " to " << c.max;
    // A mode of 0 in the table means that the mode is not compared, as for the equal and the
    // reversed range.
    if (c.mode) {
      EXPECT_EQ(r.nMode, c.mode) << c.min << " to " << c.max;
    }
  }
  EXPECT_EQ(kAxisMaxHigh, 1000000.0);
}

}  // namespace

namespace {

TEST(AxisRangeCheck, FieldsRefuseTextAndValuesOutOfRange) {
  struct Case {
    const char* text;
    double low, high;
    const char* message;
    double value;
  };
  // Blanks around a number are accepted, but anything else after it, as in 12x, refuses the whole
  // field. The message for a value out of range names the limits passed in, so -1 is refused with
  // 0 as the lower one.
  const Case cases[] = {
      {"120000", kAxisMaxLow, kAxisMaxHigh, "", 120000.0},  // past the old cap of 100000
      {" 2.5 ", kAxisMaxLow, kAxisMaxHigh, "", 2.5},
      {"-1000", kAxisMinLow, kAxisMinHigh, "", -1000.0},
      {"abc", kAxisMaxLow, kAxisMaxHigh, "数字を入力してください。", 0},
      {"12x", kAxisMaxLow, kAxisMaxHigh, "数字を入力してください。", 0},
      {"", kAxisMaxLow, kAxisMaxHigh, "数字を入力してください。", 0},
      {"-1", kAxisMaxLow, kAxisMaxHigh, "0 から 1000000 までの数字を入力してください。", 0},
      {"1000001", kAxisMinLow, kAxisMinHigh, "-1000 から 1000000 までの数字を入力してください。", 0},
  };
  for (const Case& c : cases) {
    // No row has this value, so finding it afterwards shows that a refused field left the caller's
    // number untouched.
    double value = -7.0;
    EXPECT_EQ(ReadAxisNumber(c.text, c.low, c.high, &value), c.message) << c.text;
    EXPECT_EQ(value, c.message[0] ? -7.0 : c.value) << c.text;
  }
}

}  // namespace
