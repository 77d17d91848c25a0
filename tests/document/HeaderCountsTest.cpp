// A book whose header holds a count out of its range (rows, list sizes, tab numbers) opens with the
// nearest value in range, without a word, and every other byte of it as it was.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "CarFileBytes.h"
#include "DocFixture.h"

namespace {

TEST_F(DocTest, HeaderCountsOutOfRangeAreTakenAsTheNearestValueInRange) {
  using carfile::HandDoc;
  struct Row {
    const char* what;
    std::function<void(HandDoc&)> written;  // the count as the file holds it
    std::function<void(HandDoc&)> taken;    // what the book takes it as
  };
  const Row rows[] = {
      {"alarm-list rows negative", [](HandDoc& d) { d.alarmListRows = -3; },
       [](HandDoc& d) { d.alarmListRows = 1; }},
      {"alarm-list rows zero", [](HandDoc& d) { d.alarmListRows = 0; },
       [](HandDoc& d) { d.alarmListRows = 1; }},
      {"alarm-list rows the least int", [](HandDoc& d) { d.alarmListRows = INT_MIN; },
       [](HandDoc& d) { d.alarmListRows = 1; }},
      {"alarm-list rows past the most", [](HandDoc& d) { d.alarmListRows = 11; },
       [](HandDoc& d) { d.alarmListRows = 10; }},
      {"alarm-list rows at the most", [](HandDoc& d) { d.alarmListRows = 10; },
       [](HandDoc& d) { d.alarmListRows = 10; }},
      {"alarm-list rows at the least", [](HandDoc& d) { d.alarmListRows = 1; },
       [](HandDoc& d) { d.alarmListRows = 1; }},
      {"list tab past the last", [](HandDoc& d) { d.tabCurFocus = 9; },
       [](HandDoc& d) { d.tabCurFocus = 6; }},
      {"list tab the largest word", [](HandDoc& d) { d.tabCurFocus = 65535; },
       [](HandDoc& d) { d.tabCurFocus = 6; }},
      {"list tab the last", [](HandDoc& d) { d.tabCurFocus = 6; }, [](HandDoc& d) { d.tabCurFocus = 6; }},
      {"graph type negative", [](HandDoc& d) { d.graphTypeCurrent = -3; },
       [](HandDoc& d) { d.graphTypeCurrent = 0; }},
      {"graph type past the last", [](HandDoc& d) { d.graphTypeCurrent = 7; },
       [](HandDoc& d) { d.graphTypeCurrent = 6; }},
      {"economy totals tab negative", [](HandDoc& d) { d.economyTotalsTab = -1; },
       [](HandDoc& d) { d.economyTotalsTab = 0; }},
      {"economy totals tab past the last", [](HandDoc& d) { d.economyTotalsTab = 6; },
       [](HandDoc& d) { d.economyTotalsTab = 5; }},
      {"driving totals tab past the last", [](HandDoc& d) { d.drivingTotalsTab = 99; },
       [](HandDoc& d) { d.drivingTotalsTab = 5; }},
      {"money totals tabs negative",
       [](HandDoc& d) {
         d.moneyTotalsTabs = {-1, -2};
       },
       [](HandDoc& d) {
         d.moneyTotalsTabs = {0, 0};
       }},
      // The money kinds' tab count is the data folder's, not the book's: only its low end is known here.
      {"money totals tabs past the last",
       [](HandDoc& d) {
         d.moneyTotalsTabs = {40, 6};
       },
       [](HandDoc& d) {
         d.moneyTotalsTabs = {40, 5};
       }},
      {"money-line tab negative", [](HandDoc& d) { d.moneyLineTab = -5; },
       [](HandDoc& d) { d.moneyLineTab = 0; }},
      {"browse list sizes below none",
       [](HandDoc& d) {
         d.browseLimits = {-1, -100, INT_MIN};
       },
       [](HandDoc& d) {
         d.browseLimits = {0, 0, 0};
       }},
      {"browse list sizes past the most",
       [](HandDoc& d) {
         d.browseLimits = {1001, INT_MAX, 5000};
       },
       [](HandDoc& d) {
         d.browseLimits = {1000, 1000, 1000};
       }},
      {"top rows and scroll places negative",
       [](HandDoc& d) {
         d.tabSlot0 = {-1, -2, -3, INT_MIN};
       },
       [](HandDoc& d) {
         d.tabSlot0 = {0, 0, 0, 0};
       }},
      {"top rows and scroll places far down",
       [](HandDoc& d) {
         d.tabSlot0 = {5000, 7, 300, 2};
       },
       [](HandDoc& d) {
         d.tabSlot0 = {5000, 7, 300, 2};
       }},
  };
  const std::string newRows = carfile::DocumentRows();
  const std::string objects = SaveBytes(*NewDoc(), "new.car").substr(newRows.size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // What the open's recalculation writes back anyway: the status texts of a book without entries.
    HandDoc written = carfile::EmptyBookTexts();
    row.written(written);
    HandDoc taken = carfile::EmptyBookTexts();
    row.taken(taken);
    const std::string takenRows = carfile::DocumentRows(taken);
    testenv::WriteFile(Path("odd.car"), carfile::DocumentRows(written) + objects);
    testenv::WriteFile(Path("plain.car"), takenRows + objects);
    messages.texts.clear();
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnOpenDocument(Path("odd.car")));
    EXPECT_EQ(messages.texts, std::vector<std::string>{});
    EXPECT_FALSE(doc->IsModified());
    const std::string saved = SaveBytes(*doc, "taken.car");
    EXPECT_TRUE(SameBytes(saved.substr(0, takenRows.size()), takenRows));
    // The rest as the book holding the nearest value saves it (a graph type lays out its own graph).
    auto plain = NewDoc();
    ASSERT_TRUE(plain->OnOpenDocument(Path("plain.car")));
    EXPECT_TRUE(SameBytes(saved, SaveBytes(*plain, "plain-again.car")));
  }
}

}  // namespace
