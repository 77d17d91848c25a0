#pragma once
// Graph settings of one graph type laid out at scale 10, the series styles, a recording painter and a
// message recorder, with the page counters set for plotting on row 2 of page 1 (row y -620).
#include <gtest/gtest.h>

#include "graph/CGraph.h"
#include "graph/CGraphProtStyle.h"
#include "graph/CGraphREF.h"
#include "graph/RecordingPainter.h"
#include "records/CLog.h"
#include "support/TestEnv.h"

struct GraphFixture : ::testing::Test {
  explicit GraphFixture(int nGraphType = 0) : ref(nGraphType) {
    graph.SetGraph(&ref);
    ref.m_nProtCountInPage = 2;
    ref.m_nPageLayout = 1;
  }
  void UseGraphType(int nGraphType) {
    ref = CGraphREF(nGraphType);
    graph.SetGraph(&ref);
    ref.m_nProtCountInPage = 2;
    ref.m_nPageLayout = 1;
  }
  void Plot(CLog& log, int nRow = 2) {
    ref.m_nProtCountInPage = nRow;
    log.SetGraphProtData(&ref, &graph, &style);
  }
  static CGraphProt& P(CLog& log, int k) { return *log.m_pGraphProt[static_cast<std::size_t>(k - 1)]; }

  static constexpr int kRowY = -620;
  CGraphREF ref;
  CGraph graph;
  CGraphProtStyle style;
  RecordingPainter dc;
  testenv::MessageRecorder messages;
};
