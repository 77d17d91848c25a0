// The graph page at the smallest horizontal scale, where the page is half as wide but its fonts are not:
// tick labels, tab names and the foot's summary line and page number keep clear of each other, while at
// the standard scale every tick keeps its label and every text its font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphWindowFixture.h"
#include "graph/RecordingPainter.h"
#include "shell/GraphPageTexts.h"

namespace {

// A text drawn by the paint, with its box by the recording painter's measure.
struct DrawnText {
  std::string strText;
  int left, right, top, bottom;
  int nHeight;
};

// The TextAt and TextInBox calls of a recording, each with the font height selected at the time.
std::vector<DrawnText> TextsOf(const RecordingPainter& dc) {
  std::vector<DrawnText> texts;
  RecordingPainter measure;
  int height = 0;
  for (const PainterCall& c : dc.m_calls) {
    if (c.op == PainterCall::Op::Font) height = c.n[0];
    measure.SetFont(PainterFont{"", height, 0});
    if (c.op == PainterCall::Op::TextAt) {
      const CSize size = measure.TextExtent(c.strText);
      const int h = c.n[2];  // 0 left, 1 centre, 2 right
      const int left = h == 0 ? c.n[0] : h == 1 ? c.n[0] - size.cx / 2 : c.n[0] - size.cx;
      const int top = c.n[3] == 0 ? c.n[1] : c.n[1] + size.cy;
      texts.push_back({c.strText, left, left + size.cx, top, top - size.cy, height});
    } else if (c.op == PainterCall::Op::TextInBox) {
      texts.push_back({c.strText, c.n[0], c.n[2], c.n[1], c.n[3], height});
    }
  }
  return texts;
}

bool Overlap(const DrawnText& a, const DrawnText& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

std::vector<DrawnText> PaintAtScale(CTavimorDoc& doc, int nYoko) {
  doc.m_pGraphREFCurrent->m_nBairituYoko = nYoko;
  doc.m_pGraphREFCurrent->m_bHyoujiPageNo = 1;
  doc.m_pGraph->SetGraph(doc.m_pGraphREFCurrent);
  RecordingPainter dc;
  GraphHoverState hover;
  PaintGraphPage(doc, dc, hover, COleDateTime(2026, 1, 1, 0, 0, 0));
  return TextsOf(dc);
}

TEST_F(GraphWindowTest, AtHalfWidthTickLabelsTabsAndTheFootStayApart) {
  auto doc = Book(200);
  doc->m_strCarDescription = "ハルカゼ自動車 ミルフィ 2021年モデル 2000cc ガソリン";
  const std::vector<DrawnText> texts = PaintAtScale(*doc, 5);
  // Every pair of texts that both stand in the axis stack or the tab row keeps apart.
  const CRect& plot = doc->m_pGraph->m_rectGraph;
  std::vector<DrawnText> header;
  for (const DrawnText& t : texts)
    if (t.bottom > plot.top - 5 && t.left >= plot.left - 50) header.push_back(t);
  ASSERT_GT(header.size(), 30u);
  for (std::size_t i = 0; i < header.size(); ++i)
    for (std::size_t j = i + 1; j < header.size(); ++j)
      EXPECT_FALSE(Overlap(header[i], header[j])) << header[i].strText << " / " << header[j].strText;
  // Each tab's name fits its tab.
  for (std::size_t k = 0; k < doc->m_pGraph->m_rectTab.size(); ++k) {
    const CRect& tab = doc->m_pGraph->m_rectTab[k];
    bool found = false;
    for (const DrawnText& t : texts) {
      if (t.left != tab.left + 2 || t.top != tab.top - 5) continue;
      found = true;
      RecordingPainter measure;
      measure.SetFont(PainterFont{"", t.nHeight, 0});
      EXPECT_LE(measure.TextExtent(t.strText).cx, t.right - t.left) << t.strText;
    }
    EXPECT_TRUE(found) << k;
  }
  // The summary line ends before the page number.
  const DrawnText* pageNo = nullptr;
  const DrawnText* summary = nullptr;
  for (const DrawnText& t : texts) {
    if (t.strText.rfind("Page ", 0) == 0) pageNo = &t;
    if (t.strText.rfind(doc->m_strCarDescription, 0) == 0) summary = &t;
  }
  ASSERT_NE(pageNo, nullptr);
  ASSERT_NE(summary, nullptr);
  EXPECT_LT(summary->right, pageNo->left);
}

TEST_F(GraphWindowTest, AtTheStandardScaleEveryTickKeepsItsLabelAndEveryTabItsFont) {
  auto doc = Book(200);
  const std::vector<DrawnText> texts = PaintAtScale(*doc, 10);
  int litres = 0;
  for (const char* label : {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"})
    for (const DrawnText& t : texts) litres += t.strText == label && t.nHeight == 25;
  // The litres axis and the fuel price axis share 0 and 100.
  EXPECT_GE(litres, 11);
  for (const DrawnText& t : texts) {
    if (t.strText == "その他整備") {
      EXPECT_EQ(t.nHeight, 30);
    }
  }
}

}  // namespace
