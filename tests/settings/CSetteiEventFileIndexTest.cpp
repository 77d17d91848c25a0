// The index behind the rebuild of "MyEvent.dat": positions by hash, and the store's duplicate test
// over many events.
#include "settings/CSetteiEventFileIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "settings/CSetteiEventFile.h"
#include "support/TestEnv.h"

namespace {

COleDateTime At(int y, int mo, int d, int h = 0) { return COleDateTime(y, mo, d, h, 0, 0); }

}  // namespace

TEST(EventPositionIndex, PositionsOfOneHashAreToldApartByTheirKeys) {
  EventPositionIndex index;
  EXPECT_EQ(index.Find(7, [](std::size_t) { return true; }), EventPositionIndex::npos);
  // Positions 0, 2 and 4 share hash 7; every position's key is its own number.
  const std::vector<std::size_t> hashes = {7, 8, 7, 9, 7};
  for (std::size_t h : hashes) index.Append(h);
  for (std::size_t want = 0; want < hashes.size(); ++want)
    EXPECT_EQ(index.Find(hashes[want], [&](std::size_t pos) { return pos == want; }), want);
  EXPECT_EQ(index.Find(7, [](std::size_t pos) { return pos == 1; }), EventPositionIndex::npos);  // hash 8
  EXPECT_EQ(index.Find(10, [](std::size_t) { return true; }), EventPositionIndex::npos);

  index.Clear();
  EXPECT_EQ(index.Find(7, [](std::size_t) { return true; }), EventPositionIndex::npos);
  index.Append(9);
  EXPECT_EQ(index.Find(9, [](std::size_t pos) { return pos == 0; }), 0u);
}

TEST(EventPositionIndex, EveryPositionIsFoundAfterTheSlotsGrew) {
  EventPositionIndex index;
  index.Reserve(3);
  // 1000 positions, hashes differing only in their high bits, then in their low bits.
  std::vector<std::size_t> hashes;
  for (std::size_t i = 0; i < 500; ++i) hashes.push_back(i << 40);
  for (std::size_t i = 0; i < 500; ++i) hashes.push_back(i * 3 + 1);
  for (std::size_t h : hashes) index.Append(h);
  for (std::size_t want = 0; want < hashes.size(); ++want)
    ASSERT_EQ(index.Find(hashes[want], [&](std::size_t pos) { return pos == want; }), want);
}

TEST(CSetteiEventFile, RebuildFromManyEntriesKeepsEachEventOnceInFirstOrder) {
  testenv::TempHome home;
  CSetteiEventFile store;
  store.Reserve(10);
  // 60 days x 2 readings x 2 titles = 240 events, each given twice (the second time later that day).
  for (int pass = 0; pass < 2; ++pass)
    for (int day = 1; day <= 60; ++day)
      for (int odo : {1000, 2000})
        for (std::string title : {"給油", "洗車"})
          store.AddIfMissing(std::move(title),
                             At(2005, 1 + (day - 1) / 30, 1 + (day - 1) % 30, 8 + 10 * pass), odo + day);
  ASSERT_EQ(store.m_SetteiEventDataList.size(), 240u);
  // The fourth event is day 1, reading 2000 + 1, "洗車", at 08:00 (from the first pass).
  const CSetteiEventData& fourth = *store.m_SetteiEventDataList[3];
  EXPECT_EQ(fourth.m_strEventTitle, "洗車");
  EXPECT_EQ(fourth.m_iOdometer, 2001);
  EXPECT_EQ(fourth.m_dtEventDate, At(2005, 1, 1, 8));
  EXPECT_TRUE(store.Exists("給油", At(2005, 2, 1, 23), 1031));  // day 31 is 2005-02-01, reading 1000 + 31
  EXPECT_FALSE(store.Exists("給油", At(2005, 2, 2), 1031));

  // An event put into the list by hand is found too: the index follows the list.
  auto ev = std::make_unique<CSetteiEventData>();
  ev->m_strEventTitle = "車検";
  ev->m_dtEventDate = At(2005, 3, 1, 9);
  ev->m_iOdometer = 5000;
  store.m_SetteiEventDataList.push_back(std::move(ev));
  const std::string strSyaken = "車検";
  store.AddIfMissing(strSyaken, At(2005, 3, 1, 18), 5000);
  EXPECT_EQ(store.m_SetteiEventDataList.size(), 241u);
  EXPECT_EQ(strSyaken, "車検");
  store.AddIfMissing("車検", At(2005, 3, 2), 5000);
  EXPECT_EQ(store.m_SetteiEventDataList.size(), 242u);
}
