// The graph window's kept page and pagination know every change of what they were drawn from by their keys
// alone: after each change the program makes to the book, the graph type, its zoom or a graph option, the
// page kept is drawn anew and the pagination laid out anew, with no word from the window (no Refresh, no
// Invalidate).
#include "shell/GraphPageKey.h"

#include <gtest/gtest.h>

#include <functional>

#include "GraphWindowFixture.h"
#include "document/GraphPageLayout.h"
#include "graph/CGraph.h"
#include "graph/CGraphMesureLineREF.h"
#include "shell/CommandIds.h"
#include "shell/GraphCommands.h"
#include "shell/GraphOptions.h"
#include "shell/GraphPageCache.h"

namespace {

const COleDateTime kToday(2026, 1, 1, 0, 0, 0);

struct DrawnPage {
  CSize size;
  double scale = 1.0;
  bool bAllStale = true;

  static DrawnPage Made(CSize size, double scale) { return DrawnPage{size, scale, true}; }
  CSize Size() const { return size; }
  double Scale() const { return scale; }
  void MarkAllStale() { bAllStale = true; }
};

constexpr CSize kPage{1000, 800};

TEST_F(GraphWindowTest, EveryChangeOfWhatThePageIsDrawnFromDrawsItAnewByItsKeyAlone) {
  struct Row {
    const char* what;
    std::function<void(CTavimorDoc&)> change;
    bool bBookOnly;  ///< only the book's revision tells it (the window hears of the book's changes)
  };
  const Row rows[] = {
      {"graph type", [](CTavimorDoc& doc) { RunGraphCommand(doc, ID_GRAPH_TYPE_KYUUYU); }, false},
      {"horizontal zoom", [](CTavimorDoc& doc) { RunGraphCommand(doc, ID_GRAPH_ZOOM_IN_H); }, false},
      {"vertical zoom", [](CTavimorDoc& doc) { RunGraphCommand(doc, ID_GRAPH_ZOOM_IN_V); }, false},
      {"plots hidden", [](CTavimorDoc& doc) { RunGraphCommand(doc, ID_GRAPH_SHOW_PROT); }, false},
      {"texts shown", [](CTavimorDoc& doc) { RunGraphCommand(doc, ID_GRAPH_SHOW_LOGTEXT); }, false},
      {"document mode", [](CTavimorDoc& doc) { RunGraphCommand(doc, ID_GRAPH_DOC_MODE_2); }, false},
      {"reference mode", [](CTavimorDoc& doc) { RunGraphCommand(doc, ID_GRAPH_REF_MODE_1); }, false},
      {"options dialog",
       [](CTavimorDoc& doc) {
         GraphOptionValues values = GraphOptionsOf(doc);
         values.m_nFontSizeType = 2;
         values.m_bHyoujiPageNo = !values.m_bHyoujiPageNo;
         ApplyGraphOptions(doc, values);
       },
       false},
      {"axis dialog",
       [](CTavimorDoc& doc) {
         CGraphMesureLineREF* axis = doc.m_pGraph->GetMesureLines()[1]->m_pMesureLineREF;
         ASSERT_NE(axis, nullptr);
         axis->m_dMax += 100;
         ApplyGraphAxisChanged(doc);
       },
       false},
      {"axis reset", [](CTavimorDoc& doc) { ResetGraphAxis(doc, *doc.m_pGraph->GetMesureLines()[1]); },
       false},
      {"an entry edited", [](CTavimorDoc& doc) { doc.UpdateAllViews(); }, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto doc = Book(300);
    GraphPageCache<DrawnPage> pages;
    GraphPageLayout layout;
    layout.Layout(*doc);
    const GraphPageKey before = BookPageKey(*doc, kToday);
    pages.Show(before, kPage, 1.0)->bAllStale = false;
    ASSERT_FALSE(pages.Show(BookPageKey(*doc, kToday), kPage, 1.0)->bAllStale);

    row.change(*doc);

    GraphPageKey after = BookPageKey(*doc, kToday);
    EXPECT_TRUE(pages.Show(after, kPage, 1.0)->bAllStale);
    EXPECT_EQ(layout.CurrentEntries(*doc), nullptr);
    if (row.bBookOnly) continue;
    // Not by the revision the change moved as it marked the book: by what the page shows.
    after.nRevision = before.nRevision;
    EXPECT_FALSE(after.SameDrawing(before));
  }
}

}  // namespace
