// The recalculation command and the home-page command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocFixture.h"
#include "SpotEntries.h"
#include "platform/Seams.h"

namespace {

using spotentries::Day;

class DocCommandsTest : public DocTest {
 protected:
  // The document is made here rather than in a constructor so that the temporary home, the clock
  // and the host of DocTest are already in place.
  void SetUp() override { doc = NewDoc(); }
  std::unique_ptr<CTavimorDoc> doc;
};

TEST_F(DocCommandsTest, RecalcRaisesTodaysAlarmsAndRefreshesTheWindowsWithoutMarkingTheBookModified) {
  CTeikiOil& oil = spotentries::AddOil(*doc, Day(2005, 1, 10), "エンジンオイル", "", 1000);
  oil.m_iAlarmSyubetu = 1;  // by date only
  // Both dates are the same day, so the clock needs to cross only one midnight for the entry to
  // fall due.
  oil.m_dtAlarmChuuihouSetteiHiduke = Day(2005, 3, 5);
  oil.m_dtAlarmKeihouSetteiHiduke = Day(2005, 3, 5);
  clock.Set(COleDateTime(2005, 3, 4, 23, 59, 0));
  doc->OnLogRecalc();
  EXPECT_EQ(doc->m_nKeihouCount, 0) << "not due before the day";
  // Counted after the first recalculation, so the comparison below proves that the second one
  // refreshed the windows by itself.
  const int updatesBefore = host.updateCount;

  clock.Set(COleDateTime(2005, 3, 5, 0, 1, 0));  // after midnight
  doc->OnLogRecalc();
  EXPECT_EQ(doc->m_nKeihouCount, 1);
  EXPECT_EQ(oil.GetAlarmKeihouFlg(), 1);
  EXPECT_GT(host.updateCount, updatesBefore);
  EXPECT_FALSE(doc->IsModified());
}

// Remembers what the windows would show at each refresh.
class WatchingHost : public doctest_host::RecordingHost {
 public:
  // Samples the date at the moment of the refresh. The pointer is null until the book exists,
  // because the book needs this host for its own construction; a refresh before that is recorded
  // but not sampled.
  void UpdateAllViews() override {
    RecordingHost::UpdateAllViews();
    if (doc) newestSeen.push_back(doc->m_dtNewestLog);
  }
  CTavimorDoc* doc = nullptr;
  std::vector<COleDateTime> newestSeen;
};

TEST_F(DocCommandsTest, RecalcRefreshesTheWindowsAfterTheTotals) {
  // Declared before the book so that it is destroyed after it and the book never outlives its
  // host.
  WatchingHost watching;
  CTavimorDoc book(watching);
  watching.doc = &book;
  spotentries::AddKyuuyu(book, Day(2005, 2, 1), "", 1000);
  spotentries::AddKyuuyu(book, Day(2005, 2, 20), "", 1400);
  book.OnLogRecalc();
  ASSERT_FALSE(watching.newestSeen.empty());
  EXPECT_EQ(book.m_dtNewestLog, Day(2005, 2, 20));
  // The last refresh shows the totals' dates, not those from before the totals were made.
  EXPECT_EQ(watching.newestSeen.back(), book.m_dtNewestLog);
  EXPECT_FALSE(book.IsModified());
}

TEST_F(DocCommandsTest, HomePageOpensTheMakersAddressAndNamesAShellFailure) {
  struct Case {
    int result;
    std::string message;  // empty: no message, no beep
  };
  // As with ShellExecute, a result above 32 means success, so 33 stays silent while 0, 2, 21 and
  // 26 each give one error box and one beep.
  const Case cases[] = {
      {33, ""},
      {2, "ファイルが見つかりません"},
      {0, "システムメモリーが不足しています"},
      {21, "３２ビット対応Windowsが必要です"},
      {26, "その他のシステム予約コードｴﾗｰです"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> targets;
    int beeps = 0;
    auto previousShell = platform::SetShellOpenHandler([&](std::string_view target) {
      targets.emplace_back(target);
      return c.result;
    });
    auto previousBeep = platform::SetBeepHandler([&] { ++beeps; });
    messages.texts.clear();
    messages.icons.clear();
    doc->OnHelpHomePage();
    // The handlers capture locals of this loop, so they are put back before the assertions: a
    // failing ASSERT leaves the test at once.
    platform::SetShellOpenHandler(previousShell);
    platform::SetBeepHandler(previousBeep);

    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], "https://tavimor.example.org/");
    if (c.message.empty()) {
      EXPECT_TRUE(messages.texts.empty()) << c.result;
      EXPECT_EQ(beeps, 0);
    } else {
      ASSERT_EQ(messages.texts.size(), 1u) << c.result;
      EXPECT_EQ(messages.texts[0], c.message);
      EXPECT_EQ(messages.icons[0], platform::MB_ICONERROR);
      EXPECT_EQ(beeps, 1);
    }
  }
}

}  // namespace
