// The document's graph: laid out from creation, the zoom commands' relayout and modified mark, and
// one page of a generated book painted through the recording painter.
#include <gtest/gtest.h>

#include "DocFixture.h"
#include "graph/CGraph.h"
#include "graph/CGraphProtStyle.h"
#include "graph/CGraphREF.h"
#include "graph/RecordingPainter.h"
#include "records/CLog.h"
#include "support/GraphPage.h"
#include "support/RecordBookGenerator.h"

namespace {

using Op = PainterCall::Op;

// A generated book of 300 entries, recalculated and laid out at vertical scale 20 (84 rows a page).
void FillBookAtScale20(CTavimorDoc& doc) {
  recordbook::FillRecalculated(doc, 300);
  doc.m_pGraphREFCurrent->m_nBairituTate = 20;
  doc.m_pGraph->SetGraph(doc.m_pGraphREFCurrent);
}

TEST_F(DocTest, ANewDocumentIsLaidOutForGraphType0) {
  auto doc = NewDoc();
  EXPECT_EQ(doc->m_pGraph->m_nLogCountPerPage, 35);
  EXPECT_EQ(doc->m_pGraph->m_pMesureLineKingaku->m_pMesureLineREF,
            doc->m_pGraphREF[0]->m_pMesureLineKingaku.get());
  EXPECT_EQ(doc->m_pGraphProtStyle->m_strProtName[8], "燃費");
}

TEST_F(DocTest, ZoomCommandsStepLayOutAgainAndMarkTheDocument) {
  struct ZoomCase {
    int (CTavimorDoc::*command)();
    int yoko, tate;  // the scales before the step
    int result, rowsAfter;
    std::size_t messages;
  };
  const ZoomCase cases[] = {
      {&CTavimorDoc::GraphZoomInV, 10, 19, 0, 84, 0},   // reaches the limit: no further step
      {&CTavimorDoc::GraphZoomInV, 10, 20, 0, 84, 1},   // refused at the limit, still laid out and marked
      {&CTavimorDoc::GraphZoomOutV, 10, 10, 1, 30, 0},  // vertical 9: 31 rows
      {&CTavimorDoc::GraphZoomReset, 20, 5, 1, 35, 0}, {&CTavimorDoc::GraphZoomIn, 10, 10, 1, 40, 0},
      {&CTavimorDoc::GraphZoomOutH, 10, 10, 1, 35, 0},
  };
  for (const ZoomCase& c : cases) {
    auto doc = NewDoc();
    doc->m_pGraphREFCurrent->m_nBairituYoko = c.yoko;
    doc->m_pGraphREFCurrent->m_nBairituTate = c.tate;
    doc->SetModifiedFlag(FALSE);
    messages.texts.clear();
    EXPECT_EQ(((*doc).*c.command)(), c.result);
    EXPECT_EQ(doc->m_pGraph->m_nLogCountPerPage, c.rowsAfter);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(messages.texts.size(), c.messages);
  }
}

TEST_F(DocTest, OnePageOfAGeneratedBookAtVerticalScale20) {
  auto doc = NewDoc();
  FillBookAtScale20(*doc);

  RecordingPainter dc;
  EXPECT_EQ(graphpage::DrawPage(*doc, dc, 2), 4);  // 300 entries, 84 a page
  int onPage = 0;
  for (std::size_t i = 0; i < doc->m_LogList.size(); ++i) {
    const CLog& log = *doc->m_LogList[i];
    const bool expected = i >= 84 && i < 168;
    EXPECT_EQ(log.m_nGraphCurrentPageFlg, expected ? 1 : 0) << i;
    if (expected) {
      EXPECT_EQ(log.m_nGraphPageIndex, static_cast<int>(i) - 83);
      ++onPage;
    } else {
      // Off the page: only the first plot object, hidden, with the page it was reset on.
      EXPECT_EQ(log.m_pGraphProt[0]->m_bHyouji, 0);
      EXPECT_EQ(log.m_pGraphProt[0]->m_nPage, i < 84 ? 1 : i < 168 ? 2 : i < 252 ? 3 : 4);
      EXPECT_EQ(log.m_pGraphProt[1]->m_strCaption[2], "");
    }
  }
  EXPECT_EQ(onPage, 84);
  // Every row writes its date (the first at row y -560), its odometer, summary and caption.
  const std::vector<std::string> boxes = dc.Describe(Op::TextInBox);
  ASSERT_EQ(boxes.size(), 84u * 4u + 7u);
  EXPECT_EQ(boxes[0],
            "TextInBox 40,-542 270,-578 right " + doc->m_LogList[84]->m_dtEventDate.Format("%Y.%m.%d"));
  EXPECT_EQ(boxes[4].substr(0, 28), "TextInBox 40,-602 270,-638 r");
  // Every shown plot of a row is drawn, the log-base axis ticks every row.
  EXPECT_GT(dc.Describe(Op::Brush).size(), 84u);
  EXPECT_EQ(doc->m_LogList[84]->GetRectGraphLogDate(), (CRect{39, -543, 271, -577}));

  // Drawing another page moves the plots: page 1's first entry is on the page, page 2's are reset.
  dc.Clear();
  graphpage::DrawPage(*doc, dc, 1);
  EXPECT_EQ(doc->m_LogList[0]->m_nGraphPageIndex, 1);
  EXPECT_EQ(doc->m_LogList[84]->m_nGraphCurrentPageFlg, 0);
  EXPECT_EQ(doc->m_LogList[84]->GetRectGraphLogDate(), (CRect{-1, -1, 1, 1}));
  EXPECT_TRUE(messages.texts.empty());
}

// The plot objects of an entry are made only for the pages drawn: a reset off the page makes none, an
// entry keeps its objects one page longer (the window may still point at them), and every page draws as
// it does when drawn first.
TEST_F(DocTest, OnlyTheEntriesOfTheLastPagesDrawnHoldPlotObjects) {
  auto holding = [](const CTavimorDoc& doc) {
    std::vector<std::size_t> made;
    for (std::size_t i = 0; i < doc.m_LogList.size(); ++i)
      if (doc.m_LogList[i]->m_pGraphProt.Find(0)) made.push_back(i);
    return made;
  };
  auto range = [](std::size_t first, std::size_t last) {
    std::vector<std::size_t> v;
    for (std::size_t i = first; i < last; ++i) v.push_back(i);
    return v;
  };
  auto doc = NewDoc();
  FillBookAtScale20(*doc);
  RecordingPainter first, later;
  graphpage::DrawPage(*doc, first, 2);
  EXPECT_EQ(holding(*doc), range(84, 168));
  std::vector<std::size_t> pages2and4 = range(84, 168);
  for (std::size_t i : range(252, 300)) pages2and4.push_back(i);
  graphpage::DrawPage(*doc, later, 4);
  EXPECT_EQ(holding(*doc), pages2and4);
  later.Clear();
  graphpage::DrawPage(*doc, later, 2);
  EXPECT_EQ(holding(*doc), pages2and4);
  EXPECT_EQ(later.Describe(), first.Describe());
  graphpage::DrawPage(*doc, later, 2);
  EXPECT_EQ(holding(*doc), range(84, 168));

  // An entry off the page still answers for its first plot object: hidden, on the page it was reset on.
  const CLog& off = *doc->m_LogList[200];
  EXPECT_EQ(off.m_pGraphProt.Find(0), nullptr);
  EXPECT_EQ(off.GetRectGraphProt(1), CRect{});
  EXPECT_EQ(off.m_pGraphProt[0]->m_nPage, 3);
  EXPECT_EQ(off.m_pGraphProt[0]->m_bHyouji, 0);
  EXPECT_EQ(off.m_pGraphProt[0]->m_nLabelLines, 0);  // as cleared, not as constructed
}

}  // namespace
