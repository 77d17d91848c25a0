// The list window's scroll bookkeeping over refreshes: what each tab gets back, what is stored for which
// tab, the modified mark of a tab change, clamping of stored rows, and no creeping over many refreshes.
#include "shell/ListScrollBook.h"

#include <gtest/gtest.h>

#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "support/TestEnv.h"

namespace {

class ScrollBookTest : public ::testing::Test {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  QuietDocHost host;
  CTavimorDoc doc{host};
  ListScrollBook book;

  // One refresh as the list window runs it; the lists show what they are told, within their rows.
  ListScrollRows Refresh(int nTab, const ListScrollRows& shownBefore, int nLogRows = 100,
                         int nAlarmRows = 3) {
    book.Capture(shownBefore);
    const ListScrollRows shown = book.Target(doc, nTab, nLogRows, nAlarmRows);
    book.Finish(doc, nTab, shown);
    return shown;
  }
};

TEST_F(ScrollBookTest, RepeatedRefreshesKeepTheRowShown) {
  doc.m_nTopItemLogList[0] = 40;
  ListScrollRows shown = Refresh(0, {});
  EXPECT_EQ(shown.nTopLog, 40);
  for (int i = 0; i < 25; ++i) shown = Refresh(0, shown);
  EXPECT_EQ(shown.nTopLog, 40);
  EXPECT_EQ(doc.m_nTopItemLogList[0], 40);
  shown.nTopLog = 55;  // the user scrolls
  shown.nScrollXLog = 120;
  shown = Refresh(0, shown);
  EXPECT_EQ(shown.nTopLog, 55);
  EXPECT_EQ(doc.m_nTopItemLogList[0], 55);
  EXPECT_EQ(doc.m_nScrollPosXLogList[0], 120);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(ScrollBookTest, EachTabKeepsItsPositionAndASwitchMarksModified) {
  doc.m_nTopItemLogList[0] = 10;
  doc.m_nTopItemLogList[2] = 30;
  ListScrollRows shown = Refresh(0, {});
  shown.nTopLog = 12;
  shown = Refresh(2, shown);
  EXPECT_EQ(shown.nTopLog, 30);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.m_nTopItemLogList[0], 12);  // what tab 0 really showed
  EXPECT_EQ(doc.m_wTabCurFocus, 2);
  EXPECT_EQ(book.TabLast(), 2);
  shown.nTopLog = 33;
  shown = Refresh(0, shown);
  EXPECT_EQ(shown.nTopLog, 12);
  shown = Refresh(2, shown);
  EXPECT_EQ(shown.nTopLog, 33);
}

TEST_F(ScrollBookTest, AnInvalidatedStateTakesTheStoredRow) {
  ListScrollRows shown = Refresh(1, {});
  shown.nTopLog = 5;
  doc.m_nTopItemLogList[1] = 70;  // the row renumbering computed
  book.Invalidate();
  book.SetTabLast(1);
  shown = Refresh(1, shown);
  EXPECT_EQ(shown.nTopLog, 70);
  EXPECT_EQ(doc.m_nTopItemLogList[1], 70);
}

TEST_F(ScrollBookTest, StoredRowsOutOfRangeAreClamped) {
  doc.m_nTopItemLogList[0] = 5000;
  doc.m_nTopItemAlarmList[0] = -7;
  doc.m_nScrollPosXLogList[0] = -30;
  ListScrollRows shown = Refresh(0, {}, 20, 2);
  EXPECT_EQ(shown.nTopLog, 19);
  EXPECT_EQ(shown.nTopAlarm, 0);
  EXPECT_EQ(shown.nScrollXLog, 0);
  doc.m_nTopItemLogList[3] = 8;
  shown = Refresh(3, shown, 0, 0);  // an empty tab
  EXPECT_EQ(shown.nTopLog, 0);
}

TEST(ScrollBookTopRow, AnEditedRowOnScreenScrollsNothingOneOffScreenComesJustIntoView) {
  struct Case {
    const char* what;
    int nRow, nTop, nPerPage, nRows, nExpected;
  };
  const Case cases[] = {
      {"the first row at the top", 0, 0, 20, 20000, 0},
      {"the last row on the page", 19, 0, 20, 20000, 0},
      {"one row below the page", 20, 0, 20, 20000, 1},
      {"far below", 500, 0, 20, 20000, 481},
      {"above the page", 3, 10, 20, 20000, 3},
      {"the last row of the book", 19999, 0, 20, 20000, 19980},
      {"no row fits on the list", 5, 0, 0, 100, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListScrollBook::TopRowShowing(c.nRow, c.nTop, c.nPerPage, c.nRows), c.nExpected) << c.what;
}

}  // namespace
