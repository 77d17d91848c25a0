// The event-title history: when "MyEvent2.dat" does not exist yet, and when it holds the same titles.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <initializer_list>

#include "settings/CSetteiEventFile2ForOnlyEventTitle.h"
#include "support/TestEnv.h"

using testenv::Bytes;

TEST(CSetteiEventFile2ForOnlyEventTitle, MissingFileIsWrittenEmptyOnlyWhenLoaded) {
  testenv::TempHome home;
  testenv::MessageRecorder rec;
  const std::string path = home.DataFolder() + "MyEvent2.dat";
  CSetteiEventFile2ForOnlyEventTitle store;
  EXPECT_FALSE(std::filesystem::exists(path));  // the constructor does not load

  EXPECT_TRUE(store.LoadSetteiFile());
  EXPECT_TRUE(store.m_SetteiEventDataList.empty());
  EXPECT_TRUE(rec.texts.empty());
  EXPECT_EQ(testenv::ReadFile(path), Bytes().u16(1).i32(0).data());  // version 1, no titles
}

TEST(CSetteiEventFile2ForOnlyEventTitle, StoreThatFoundNoFileSavesItsTitles) {
  testenv::TempHome home;
  testenv::MessageRecorder rec;
  {
    CSetteiEventFile2ForOnlyEventTitle store;
    ASSERT_TRUE(store.LoadSetteiFile());
    store.AddTitle("洗車");
    EXPECT_TRUE(store.SaveSetteiFile());
  }
  // One title event: reading 0, the title, the empty date 100-01-01 (day -657434).
  EXPECT_EQ(testenv::ReadFile(home.DataFolder() + "MyEvent2.dat"),
            Bytes().u16(1).i32(1).i32(0).str("\x90\xf4\x8e\xd4").date(-657434.0).data());
  EXPECT_TRUE(rec.texts.empty());
}

// The title history is rebuilt on every recalculation: a file that already holds the same bytes is left
// alone (the same inode), while a file holding anything else is replaced.
TEST(CSetteiEventFile2ForOnlyEventTitle, SameTitlesLeaveTheFileAloneOtherBytesReplaceIt) {
  testenv::TempHome home;
  testenv::MessageRecorder rec;
  const std::string path = home.DataFolder() + "MyEvent2.dat";
  auto save = [](std::initializer_list<const char*> titles) {
    CSetteiEventFile2ForOnlyEventTitle store;
    for (const char* t : titles) store.AddTitle(t);
    return store.SaveSetteiFile();
  };
  auto inode = [&path] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const std::string one = Bytes().u16(1).i32(1).i32(0).str("\x90\xf4\x8e\xd4").date(-657434.0).data();
  ASSERT_TRUE(save({"洗車"}));
  const auto first = inode();
  ASSERT_TRUE(save({"洗車"}));
  EXPECT_EQ(inode(), first);
  testenv::WriteFile(path, one.substr(0, one.size() - 1));  // damaged behind the program's back
  ASSERT_TRUE(save({"洗車"}));
  EXPECT_EQ(testenv::ReadFile(path), one);
  ASSERT_TRUE(save({"洗車", "車検"}));
  EXPECT_NE(testenv::ReadFile(path), one);
  EXPECT_TRUE(rec.texts.empty());
}
