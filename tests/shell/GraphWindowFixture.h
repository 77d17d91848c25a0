#pragma once
// A record book for the graph window's model: generated entries, the messages recorded, laid out for
// graph type 0 at the default scales (35 rows a page).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "records/CLog.h"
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

// What a paint leaves in every entry that a hit test or a drawing reads: its page fields and the rectangles
// of its date, odometer and summary texts, plot objects and labels.
inline std::vector<std::string> GraphEntryStates(const CTavimorDoc& doc) {
  std::vector<std::string> states;
  for (const auto& log : doc.m_LogList) {
    std::string s = std::to_string(log->m_nGraphCurrentPageFlg) + " " + std::to_string(log->m_nGraphPage) +
                    " " + std::to_string(log->m_nGraphPageIndex);
    std::vector<CRect> rects{log->GetRectGraphLogDate(), log->GetRectGraphLogOdometer(),
                             log->GetRectGraphLogGaiyou()};
    for (int k = 1; k <= CLog::kGraphProtCount; ++k) {
      rects.push_back(log->GetRectGraphProt(k));
      rects.push_back(log->GetRectGraphProtLabel(k));
    }
    for (const CRect& r : rects)
      s += " " + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
    states.push_back(s);
  }
  return states;
}
