// The fonts a graph page is written in, known from its settings alone: every font a page of each graph type
// selects is in the list the screen's fonts are found from ahead, with the settings as new and changed.
#include "graph/GraphPageFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GraphWindowFixture.h"
#include "graph/RecordingPainter.h"
#include "shell/GraphCommands.h"
#include "shell/GraphOptions.h"
#include "shell/GraphPageTexts.h"

namespace {

// The fonts the page selects that the list leaves out, described.
std::vector<std::string> FontsLeftOut(CTavimorDoc& doc) {
  GraphHoverState hover;
  RecordingPainter dc;
  PaintGraphPage(doc, dc, hover, COleDateTime(2026, 1, 1, 0, 0, 0));
  const std::vector<PainterFont> listed = GraphPageFonts(*doc.m_pGraphREFCurrent);
  std::vector<std::string> left;
  bool any = false;
  for (const PainterCall& call : dc.m_calls) {
    if (call.op != PainterCall::Op::Font) continue;
    any = true;
    const PainterFont font{call.strText, call.n[0], call.n[1]};
    if (std::find(listed.begin(), listed.end(), font) == listed.end()) left.push_back(call.Describe());
  }
  if (!any) left.push_back("no font selected at all");
  return left;
}

TEST_F(GraphWindowTest, EveryFontAPageSelectsIsListed) {
  for (int nType = 0; nType < INT_GRAPH_TYPE_COUNT; ++nType) {
    auto doc = Book(40);
    RunGraphCommand(*doc, GraphTypeCommand(nType));
    EXPECT_EQ(FontsLeftOut(*doc), std::vector<std::string>()) << "graph type " << nType;
    // Larger entry texts, from the options dialog's font size.
    GraphOptionValues values = GraphOptionsOf(*doc);
    values.m_nFontSizeType = 2;
    ApplyGraphOptions(*doc, values);
    EXPECT_EQ(FontsLeftOut(*doc), std::vector<std::string>()) << "graph type " << nType << ", large texts";
  }
}

TEST_F(GraphWindowTest, AnAxisFontOfItsOwnIsListed) {
  auto doc = Book(40);
  CGraphMesureLineREF& axis = *doc->m_pGraphREFCurrent->m_pMesureLineSoukou;
  axis.m_strFontName = "ＭＳ 明朝";
  axis.m_nFontHeightMemori = 41;
  doc->m_pGraph->SetGraph(doc->m_pGraphREFCurrent);
  const std::vector<PainterFont> listed = GraphPageFonts(*doc->m_pGraphREFCurrent);
  EXPECT_NE(std::find(listed.begin(), listed.end(), PainterFont{"ＭＳ 明朝", 41, 0}), listed.end());
  EXPECT_EQ(FontsLeftOut(*doc), std::vector<std::string>());
}

}  // namespace
