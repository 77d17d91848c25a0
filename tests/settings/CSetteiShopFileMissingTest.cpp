// The favourite shops when "okiniiriShop.dat" does not exist yet.
#include <gtest/gtest.h>

#include <filesystem>

#include "settings/CSetteiShopFile.h"
#include "support/TestEnv.h"

using testenv::Bytes;

// The constructor both looks for the file and writes it, so no save is called here. Finding no
// file still counts as a clean load.
TEST(CSetteiShopFile, MissingFileIsWrittenEmptyWithoutAMessage) {
  testenv::TempHome home;
  testenv::MessageRecorder rec;
  const std::string path = home.DataFolder() + "okiniiriShop.dat";
  // The checks below would prove nothing if the temporary folder already held the file.
  ASSERT_FALSE(std::filesystem::exists(path));

  CSetteiShopFile store;
  EXPECT_TRUE(store.m_SetteiShopDataList.empty());
  EXPECT_TRUE(store.IsLoadedCleanly());
  EXPECT_TRUE(rec.texts.empty());
  EXPECT_EQ(testenv::ReadFile(path), Bytes().u16(1).i32(0).data());  // version 1, no records
}

TEST(CSetteiShopFile, StoreThatFoundNoFileSavesItsFirstShop) {
  testenv::TempHome home;
  testenv::MessageRecorder rec;
  // Both time stamps are taken from the clock, so it has to be fixed before AddNew runs.
  testenv::FixedClock clock{COleDateTime(41000.25)};
  {
    // SaveSetteiFile is not called in this block: the shop must be on disk once AddNew has run and
    // the store is gone.
    CSetteiShopFile store;
    auto shop = std::make_unique<CSetteiShopData>();
    // The file holds this name in Shift_JIS, where the character is the two bytes 93 58.
    shop->m_strShopName = "店";
    shop->m_bShopSelf = 1;
    store.AddNew(std::move(shop));
  }
  // Fourteen fields: name, address, phone, fax, chain, self-service, postal code, URL, mail, category,
  // notes, reserved int, then creation before update time (both the clock's).
  const std::string expected = Bytes()
                                   .u16(1)
                                   .i32(1)
                                   .str("\x93\x58")
                                   .str("")
                                   .str("")
                                   .str("")
                                   .str("")
                                   .i32(1)
                                   .str("")
                                   .str("")
                                   .str("")
                                   .str("")
                                   .str("")
                                   .i32(0)
                                   .date(41000.25)
                                   .date(41000.25)
                                   .data();
  EXPECT_EQ(testenv::ReadFile(home.DataFolder() + "okiniiriShop.dat"), expected);
  EXPECT_TRUE(rec.texts.empty());
}
