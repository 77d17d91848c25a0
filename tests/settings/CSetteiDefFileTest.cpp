// The program defaults and "TavimorHtml.dat".
#include "settings/CSetteiDefFile.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "settings/SetteiTestUtil.h"
#include "support/TestEnv.h"

using testenv::Bytes;

// The defaults have to come from the constructor alone, since the test calls neither a load nor a
// save. With no file present it sets a tax rate of 5.0, uses the program folder as last picture
// folder, and writes the file without showing a message.
TEST(CSetteiDefFile, FirstStoreMakesTheDataFolderAndWritesTheDefaults) {
  testenv::TempHome home;
  testenv::MessageRecorder rec;

  CSetteiDefFile store;

  const std::string program = platform::GetProgramFolder();
  EXPECT_TRUE(rec.texts.empty());
  EXPECT_EQ(store.m_pSetteiDefData->m_dSyouhizeiritu, 5.0);
  EXPECT_EQ(store.m_pSetteiDefData->m_strLastPictureFolder, program);
  EXPECT_EQ(testenv::ReadFile(program + "data/TavimorHtml.dat"),
            setteitest::DefFileBytes(5.0, 0, program, "", 0));
}

TEST(CSetteiDefFile, ReadsEveryFieldWithoutTestingTheVersionWordsAndWritesThemBack) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "TavimorHtml.dat";
  Bytes b;
  // The leading 9 and the trailing 3 are the version words. Neither equals the 1 the store writes,
  // so the load succeeds only if they go unchecked.
  b.u16(9).f64(8.0).i32(2).str("/pics/").str("\x90\xf4\x8e\xd4.jpg");  // 洗車.jpg
  // Only the last element of each spare array is non-zero, so a loop that stops one element short,
  // or a field read out of order, shows up in the checks on index 3, 19 and 9.
  for (int i = 0; i < 4; ++i) b.i32(i == 3 ? 7 : 0);
  b.i32(2);
  for (int i = 0; i < 20; ++i) b.i32(i == 19 ? -9 : 0);
  for (int i = 0; i < 10; ++i) b.str(i == 9 ? "\x82\x60\x82\x61" : "");  // ＡＢ
  b.u16(3);
  testenv::WriteFile(path, b.data());

  CSetteiDefFile store;
  const CSetteiDefData& d = *store.m_pSetteiDefData;
  EXPECT_EQ(d.m_dSyouhizeiritu, 8.0);
  EXPECT_EQ(d.m_iAutoOpenLastFile, 2);
  EXPECT_EQ(d.m_strLastPictureFolder, "/pics/");
  EXPECT_EQ(d.m_strLastPictureFile, "洗車.jpg");
  EXPECT_EQ(d.m_iYobiA[3], 7);
  EXPECT_EQ(d.m_iAutoSaveOnClose, 2);
  EXPECT_EQ(d.m_iYobiB[19], -9);
  EXPECT_EQ(d.m_strYobi[9], "ＡＢ");

  ASSERT_TRUE(store.SaveSetteiFile());
  // Everything between the two version words must come back byte for byte, spare fields included.
  // The explicit length 2 is needed because a plain C string would end at the zero byte.
  std::string expected = b.data();
  expected.replace(0, 2, std::string("\x01\x00", 2));  // both version words are written as 1
  expected.replace(expected.size() - 2, 2, std::string("\x01\x00", 2));
  EXPECT_EQ(testenv::ReadFile(path), expected);
}

TEST(CSetteiDefFile, ChangedValuesSurviveTheNextStore) {
  testenv::TempHome home;
  {
    CSetteiDefFile store;
    store.m_pSetteiDefData->m_dSyouhizeiritu = 10.0;
    store.m_pSetteiDefData->m_iAutoOpenLastFile = 1;
    store.m_pSetteiDefData->m_iAutoSaveOnClose = 1;
    store.m_pSetteiDefData->m_strLastPictureFile = "通勤.png";
    ASSERT_TRUE(store.SaveSetteiFile());
  }
  // The first store is gone by now, so these values can only come from the file.
  CSetteiDefFile again;
  EXPECT_EQ(again.m_pSetteiDefData->m_dSyouhizeiritu, 10.0);
  EXPECT_EQ(again.m_pSetteiDefData->m_iAutoOpenLastFile, 1);
  EXPECT_EQ(again.m_pSetteiDefData->m_iAutoSaveOnClose, 1);
  EXPECT_EQ(again.m_pSetteiDefData->m_strLastPictureFile, "通勤.png");
}

TEST(CSetteiDefFile, SetDefaultKeepsTheTaxRate) {
  testenv::TempHome home;
  CSetteiDefData d;
  d.m_dSyouhizeiritu = 8.0;
  d.m_iAutoOpenLastFile = 1;
  d.m_iYobiB[4] = 3;
  d.m_strYobi[0] = "x";
  // SetDefault clears the open flag and the spare fields but leaves the rate as it was: 8.0 stays
  // 8.0 and does not return to 5.0.
  d.SetDefault();
  EXPECT_EQ(d.m_dSyouhizeiritu, 8.0);
  EXPECT_EQ(d.m_iAutoOpenLastFile, 0);
  EXPECT_EQ(d.m_iYobiB[4], 0);
  EXPECT_EQ(d.m_strYobi[0], "");
}

TEST(CSetteiDefFile, DamagedFileLeavesTheDefaultsInMemory) {
  testenv::TempHome home;
  // The data breaks off one byte into the folder field, after a readable rate of 9.0 and flag of
  // 1. Both differ from the defaults, so a load that filled the live data field by field would be
  // caught below.
  testenv::WriteFile(home.DataFolder() + "TavimorHtml.dat", Bytes().u16(1).f64(9.0).i32(1).u8(40).data());
  testenv::MessageRecorder rec;
  CSetteiDefFile store;
  EXPECT_EQ(rec.texts.size(), 1u);
  EXPECT_EQ(store.m_pSetteiDefData->m_dSyouhizeiritu, 5.0);  // nothing half-read
  EXPECT_EQ(store.m_pSetteiDefData->m_iAutoOpenLastFile, 0);
}
