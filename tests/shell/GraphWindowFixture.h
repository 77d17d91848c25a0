#pragma once
// A record book for the graph window's model: generated entries, the messages recorded, laid out for
// graph type 0 at the default scales (35 rows a page).
#include <gtest/gtest.h>

#include <memory>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "support/RecordBookGenerator.h"
#include "support/TestEnv.h"

class GraphWindowTest : public ::testing::Test {
 protected:
  /// A book of n generated entries, recalculated, graph type 0, not modified.
  std::unique_ptr<CTavimorDoc> Book(int nEntries) {
    auto doc = std::make_unique<CTavimorDoc>(host);
    if (nEntries > 0) {
      recordbook::GeneratorOptions options;
      options.nEntries = nEntries;
      recordbook::RecordBookGenerator(options).Fill(*doc);
      doc->RecalculateLogs();
    }
    doc->m_pGraph->SetGraph(doc->m_pGraphREFCurrent);
    doc->SetModifiedFlag(FALSE);
    return doc;
  }
  static int& Page(CTavimorDoc& doc) {
    return doc.m_nGraphPageCurrent[static_cast<std::size_t>(doc.m_nGraphTypeCurrent)];
  }
  static int& Pages(CTavimorDoc& doc) {
    return doc.m_nGraphPageCount[static_cast<std::size_t>(doc.m_nGraphTypeCurrent)];
  }

  testenv::TempHome home;
  testenv::MessageRecorder messages;
  QuietDocHost host;
};
