// The walks over the entry list: every entry once, in the walk's order, with its place; the further
// members read for the entry half the reading distance on, and for no entry past either end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/LogWalkAhead.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"

namespace {

using Logs = std::vector<std::unique_ptr<CLog>>;

// Entries of the classes the readers know and of others, in turn.
Logs MakeLogs(std::size_t n) {
  Logs logs;
  for (std::size_t i = 0; i < n; ++i) {
    switch (i % 4) {
      case 0: logs.push_back(std::make_unique<CKyuuyu>()); break;
      case 1: logs.push_back(std::make_unique<CSoukou>()); break;
      case 2: logs.push_back(std::make_unique<CTeikiWater>()); break;
      default: logs.push_back(std::make_unique<CTeikiSolid>()); break;
    }
  }
  return logs;
}

std::vector<const CLog*> InOrder(const Logs& logs) {
  std::vector<const CLog*> out;
  for (const auto& log : logs) out.push_back(log.get());
  return out;
}

std::vector<const CLog*> Reversed(const Logs& logs) {
  std::vector<const CLog*> out(InOrder(logs));
  return {out.rbegin(), out.rend()};
}

// The entries a walk handed to its reader of further members.
std::vector<const CLog*> g_readNear;
void RecordNear(const CLog& log) { g_readNear.push_back(&log); }

constexpr std::size_t kHalf = logwalk::kAhead / 2;

// Shorter than either reading distance, at their edges, and a few times longer.
const std::size_t kSizes[] = {
    0, 1, kHalf - 1, kHalf, kHalf + 1, logwalk::kAhead, logwalk::kAhead + 1, 3 * logwalk::kAhead + 5};

}  // namespace

TEST(LogWalkTest, VisitsEveryEntryOnceOldestFirstOrNewestFirst) {
  for (std::size_t n : kSizes) {
    SCOPED_TRACE(n);
    const Logs logs = MakeLogs(n);
    std::vector<const CLog*> forward, backward;
    for (CLog& log : logwalk::Forward<logwalk::ReadFuelMembers>(logs)) forward.push_back(&log);
    for (CLog& log : logwalk::Backward<logwalk::ReadFuelMembers>(logs)) backward.push_back(&log);
    EXPECT_EQ(forward, InOrder(logs));
    EXPECT_EQ(backward, Reversed(logs));
  }
}

TEST(LogWalkTest, ForwardAtTellsEachEntrysPlace) {
  for (std::size_t n : kSizes) {
    SCOPED_TRACE(n);
    const Logs logs = MakeLogs(n);
    std::vector<std::size_t> places;
    for (const auto [pos, log] : logwalk::ForwardAt<logwalk::ReadLines>(logs)) {
      ASSERT_LT(pos, logs.size());
      EXPECT_EQ(&log, logs[pos].get());
      places.push_back(pos);
    }
    std::vector<std::size_t> expected;
    for (std::size_t i = 0; i < n; ++i) expected.push_back(i);
    EXPECT_EQ(places, expected);
  }
}

TEST(LogWalkTest, FurtherMembersAreReadHalfTheDistanceAheadInTheWalksDirection) {
  for (std::size_t n : kSizes) {
    SCOPED_TRACE(n);
    const Logs logs = MakeLogs(n);
    const std::vector<const CLog*> all = InOrder(logs);
    const std::size_t skipped = n < kHalf ? n : kHalf;

    g_readNear.clear();
    for (CLog& log : logwalk::Forward<RecordNear>(logs)) (void)log;
    EXPECT_EQ(g_readNear,
              std::vector<const CLog*>(all.begin() + static_cast<std::ptrdiff_t>(skipped), all.end()));

    g_readNear.clear();
    for (CLog& log : logwalk::Backward<RecordNear>(logs)) (void)log;
    const std::vector<const CLog*> back = Reversed(logs);
    EXPECT_EQ(g_readNear,
              std::vector<const CLog*>(back.begin() + static_cast<std::ptrdiff_t>(skipped), back.end()));
  }
}
