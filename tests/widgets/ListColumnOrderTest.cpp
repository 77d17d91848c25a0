// The order of a sortable list column: kinds first, numbers largest first, texts ascending, equal cells
// in their own order; the second click reverses the whole order, kinds included.
#include "widgets/ListColumnOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp932.h"

namespace {

std::string Sorted(const std::vector<std::string>& cells, bool bFirstOrder) {
  std::vector<ListSortKey> keys;
  for (const std::string& c : cells) keys.push_back(MakeListSortKey(c));
  std::string out;
  for (std::size_t i : SortListRows(keys, bFirstOrder)) out += cells[i] + "|";
  return out;
}

TEST(ListColumnOrder, CellKinds) {
  struct Case {
    const char* cell;
    ListSortKey::Kind kind;
  };
  const Case cases[] = {{"１２", ListSortKey::whole},  {"", ListSortKey::whole},
                        {"1.5", ListSortKey::decimal}, {"１．５", ListSortKey::decimal},
                        {"--.--", ListSortKey::text},  {"abc", ListSortKey::text},
                        {"1,200", ListSortKey::text}};
  for (const Case& c : cases) EXPECT_EQ(MakeListSortKey(c.cell).kind, c.kind) << c.cell;
  EXPECT_EQ(MakeListSortKey("１２").nWhole, 12);
}

TEST(ListColumnOrder, NumbersLargestFirstTextsAscendingThenReversed) {
  EXPECT_EQ(Sorted({"5", "１２", "7"}, true), "１２|7|5|");
  EXPECT_EQ(Sorted({"5", "１２", "7"}, false), "5|7|１２|");
  EXPECT_EQ(Sorted({"b", "A", "c"}, true), "A|b|c|");
  EXPECT_EQ(Sorted({"b", "A", "c"}, false), "c|b|A|");
}

TEST(ListColumnOrder, MixedColumnOrdersByKindThenWithinKindAndReversesWhole) {
  const std::vector<std::string> cells = {"x", "2.5", "3", "a", "10", "0.5", "--.--"};
  EXPECT_EQ(Sorted(cells, true), "10|3|2.5|0.5|--.--|a|x|");
  EXPECT_EQ(Sorted(cells, false), "x|a|--.--|0.5|2.5|3|10|");
  // A whole number and a decimal compare as texts cell by cell ("12" before "12.5"): the kinds keep it.
  EXPECT_EQ(Sorted({"12.5", "12"}, true), "12|12.5|");
  EXPECT_EQ(Sorted({"12.5", "12"}, false), "12.5|12|");
}

TEST(ListColumnOrder, TextsFollowTheCodePageCharacterOrderWithoutCase) {
  // Half-width katakana (one byte, 0xB1) sorts before the two-byte characters (0x82A0, 0x8341).
  EXPECT_EQ(Sorted({"ア", "あ", "ｱ", "B", "a", "b"}, true), "a|B|b|ｱ|あ|ア|");
  const char* texts[] = {"ア", "あ", "ｱ", "B", "a", "ab", "a[", "A_", "日付", "日", "", "~"};
  for (const char* x : texts)
    for (const char* y : texts) {
      const int expected = cp932::CompareNoCase(x, y);
      const int got = cp932::SortKeyNoCase(x).compare(cp932::SortKeyNoCase(y));
      EXPECT_EQ(expected < 0, got < 0) << x << " " << y;
      EXPECT_EQ(expected == 0, got == 0) << x << " " << y;
    }
}

TEST(ListColumnOrder, ManyEqualCellsKeepTheirOrder) {
  std::vector<ListSortKey> keys;
  for (int i = 0; i < 3000; ++i)
    keys.push_back(MakeListSortKey(i % 3 == 0 ? "7" : (i % 3 == 1 ? "abc" : "1.5")));
  for (bool first : {true, false}) {
    const std::vector<std::size_t> order = SortListRows(keys, first);
    ASSERT_EQ(order.size(), keys.size());
    for (std::size_t r = 0; r < order.size(); ++r) {
      // First order: the sevens, the decimals, the texts; the second reverses the groups.
      const std::size_t group = first ? r / 1000 : 2 - r / 1000;
      EXPECT_EQ(order[r] % 3, group == 0 ? 0u : (group == 1 ? 2u : 1u));
      if (r % 1000 != 0) {
        ASSERT_LT(order[r - 1], order[r]) << "row " << r;
      }
    }
  }
}

}  // namespace
