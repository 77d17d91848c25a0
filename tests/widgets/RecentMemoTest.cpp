// The memo of values for the keys used lately: a value is worked out once while its key stays in use, a
// key left unused for a whole generation is dropped, and a walk through ever new keys never holds more
// than two generations.
#include "widgets/RecentMemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RecentMemoTest, KeepsTheKeysInUseAndDropsTheRest) {
  RecentMemo<std::string, int> memo(3);
  std::vector<std::string> made;
  const auto get = [&](const std::string& key) {
    return memo.Get(key, [&] {
      made.push_back(key);
      return static_cast<int>(key[0]);
    });
  };
  // A step: the key asked for, and whether its value had to be worked out.
  const struct {
    const char* key;
    bool bMade;
  } steps[] = {
      {"a", true},  {"b", true},  {"c", true}, {"a", false},  // all in the newer generation
      {"d", true},                                            // the newer is full: a turn, d starts the next
      {"b", false},                                           // from the older generation, kept again
      {"e", true},  {"f", true},                              // f turns again: a, c of the older are dropped
      {"b", false}, {"d", false},                             // in use since the turn before
      {"c", true},                                            // unused for a generation: worked out again
  };
  for (const auto& step : steps) {
    const std::size_t nBefore = made.size();
    EXPECT_EQ(get(step.key), step.key[0]) << step.key;
    EXPECT_EQ(made.size() > nBefore, step.bMade) << "key " << step.key << " after " << nBefore << " made";
  }
}

TEST(RecentMemoTest, AWalkThroughNewKeysHoldsAtMostTwoGenerations) {
  RecentMemo<int, std::string> memo(100);
  std::size_t nMost = 0;
  for (int i = 0; i < 100000; ++i) {
    EXPECT_EQ(memo.Get(i, [i] { return std::to_string(i); }), std::to_string(i));
    nMost = std::max(nMost, memo.Size());
  }
  EXPECT_LE(nMost, 200u);
  EXPECT_GE(nMost, 100u);
}

}  // namespace
