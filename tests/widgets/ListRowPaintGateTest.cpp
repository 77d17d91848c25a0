// A list paints its rows itself only on the wx (built and running) and GTK series it was proven on.
#include "widgets/ListRowPaintGate.h"

#include <gtest/gtest.h>

namespace list_row {
namespace {

TEST(ListRowPaintGate, OnlyTheProvenVersions) {
  struct Case {
    Version wxBuilt, wxRunning, gtk;
    bool bOwn;
  };
  const Case cases[] = {
      {{3, 2, 2}, {3, 2, 2}, {3, 24, 38}, true},
      {{3, 2, 2}, {3, 2, 2}, {3, 24, 0}, true},    // the same GTK series
      {{3, 2, 2}, {3, 2, 4}, {3, 24, 38}, false},  // built against the proven wx, running another
      {{3, 2, 4}, {3, 2, 2}, {3, 24, 38}, false},  // a later wx whose library reads as the proven one
      {{3, 2, 1}, {3, 2, 1}, {3, 24, 38}, false},
      {{3, 3, 0}, {3, 3, 0}, {3, 24, 38}, false},
      {{3, 2, 2}, {3, 2, 2}, {3, 22, 30}, false},
      {{3, 2, 2}, {3, 2, 2}, {4, 0, 0}, false},
      {{}, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "wx " << c.wxBuilt.nMajor << "." << c.wxBuilt.nMinor << "."
                                    << c.wxBuilt.nMicro << " running " << c.wxRunning.nMajor << "."
                                    << c.wxRunning.nMinor << "." << c.wxRunning.nMicro << ", GTK "
                                    << c.gtk.nMajor << "." << c.gtk.nMinor);
    EXPECT_EQ(OwnRowPaintProven(c.wxBuilt, c.wxRunning, c.gtk), c.bOwn);
  }
}

}  // namespace
}  // namespace list_row
