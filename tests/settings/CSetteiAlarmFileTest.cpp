// The maintenance spots, their defaults, use counters and the spot dialogs' operations.
#include "settings/CSetteiAlarmFile.h"

#include <gtest/gtest.h>

#include <map>

#include "support/TestEnv.h"

using testenv::Bytes;

namespace {

// Days since 30 December 1899, with the time as the fraction: .25 is six in the morning. A quarter
// is exact in a double, so the dates can be compared with ==.
const double kNow = 45000.25;

// Filled by position in the tables below. Years stand before months here, the reverse of their
// order in the file.
struct Spot {
  const char* name;
  const char* unit;
  int teiki, alarm, nen, tuki, kyori, nissuu, chuuiKyori;
};

void ExpectSpot(const CSetteiAlarmData& d, const Spot& s) {
  // Failures are reported at the lines of this helper, so the trace adds the name of the spot that
  // was being compared.
  SCOPED_TRACE(s.name);
  EXPECT_EQ(d.m_strAlarmItemName, s.name);
  EXPECT_EQ(d.m_strSuuryouTanni, s.unit);
  EXPECT_EQ(d.m_iTeikiSyubetu, s.teiki);
  EXPECT_EQ(d.m_iAlarmSyubetu, s.alarm);
  EXPECT_EQ(d.m_iKoukanNen, s.nen);
  EXPECT_EQ(d.m_iKoukanTuki, s.tuki);
  EXPECT_EQ(d.m_iKoukanKyori, s.kyori);
  EXPECT_EQ(d.m_iChuuihouNissuu, s.nissuu);
  EXPECT_EQ(d.m_iChuuihouKyori, s.chuuiKyori);
}

// Two spots laid out field by field: months before years, creation date before update date.
std::string TwoSpotFile() {
  // The version word and the count 2 come first. The first spot then runs: reserved 3 and 4, 6
  // months, 1 year, kind 3, distance 15000, name, two dates, 10 warning days, warning distance
  // 700, category 0, unit. The second has the same layout with unusual values: date statuses 2 and
  // 1, category 20 and an empty unit.
  return Bytes()
      .u16(1)
      .i32(2)
      .i32(3)
      .i32(4)
      .i32(6)
      .i32(1)
      .i32(3)
      .i32(15000)
      .str("\x82\x60\x82\x73\x82\x65")  // ＡＴＦ
      .date(38000.5)
      .date(-657434.0)
      .i32(10)
      .i32(700)
      .i32(0)
      .str("\x82\x6b")  // Ｌ
      .i32(0)
      .i32(0)
      .i32(0)
      .i32(2)
      .i32(1)
      .i32(0)
      .str("ATF")
      .date(0.0, 2)
      .date(0.0, 1)
      .i32(0)
      .i32(0)
      .i32(20)
      .str("")
      .data();
}

// The pointers are borrowed from a store, which must still be alive; the names come back as copies
// in list order.
std::vector<std::string> Names(const std::vector<CSetteiAlarmData*>& spots) {
  std::vector<std::string> names;
  for (const CSetteiAlarmData* s : spots) names.push_back(s->m_strAlarmItemName);
  return names;
}

}  // namespace

TEST(CSetteiAlarmFile, MissingFileGetsThe54DefaultSpotsInTableOrder) {
  testenv::TempHome home;
  // The clock is fixed before the store is built, because the constructor stamps the default spots
  // with the current time.
  testenv::FixedClock clock{COleDateTime(kNow)};
  testenv::MessageRecorder rec;

  CSetteiAlarmFile store;

  EXPECT_TRUE(rec.texts.empty());
  const auto& list = store.m_SetteiAlarmDataList;
  // A fatal check, as the lines below index up to 53 and would read past the end of a shorter
  // list.
  ASSERT_EQ(list.size(), 54u);
  ExpectSpot(*list[0], {"エンジンオイル", "Ｌ", 0, 2, 0, 6, 3000, 15, 300});
  ExpectSpot(*list[9], {"ストラットシリンダー", "グラム", 0, 1, 0, 1, 500, 0, 50});
  ExpectSpot(*list[16], {"ウインドウｫッシャー液", "Ｌ", 1, 1, 0, 6, 0, 15, 0});
  ExpectSpot(*list[22], {"フロントワイパーブレード", "本", 3, 1, 2, 0, 0, 30, 0});
  ExpectSpot(*list[27], {"フエルフィルター", "個", 5, 0, 0, 0, 60000, 0, 2000});
  ExpectSpot(*list[34], {"クラッチディスク", "枚", 6, 0, 0, 0, 30000, 0, 2000});
  ExpectSpot(*list[35], {"ヘッドライトバルブ右", "個", 4, 0, 0, 0, 50000, 0, 2000});
  ExpectSpot(*list[53], {"タイヤエアースペア", "Ｋ", 2, 1, 0, 6, 0, 15, 0});
  std::map<int, int> perCategory;
  for (const auto& s : list) {
    ++perCategory[s->m_iTeikiSyubetu];
    EXPECT_EQ(s->m_dtTourokuNichiji.m_dt, kNow);
    EXPECT_EQ(s->m_dtKoushinNichiji.m_dt, kNow);
  }
  // The counts add up to the whole list: 15 + 2 + 5 + 7 + 14 + 4 + 7 = 54, so no default spot has
  // a category outside 0 to 6.
  EXPECT_EQ(perCategory, (std::map<int, int>{{0, 15}, {1, 2}, {2, 5}, {3, 7}, {4, 14}, {5, 4}, {6, 7}}));

  const std::string file = testenv::ReadFile(home.DataFolder() + "AlarmData.dat");
  const std::string head =
      Bytes()
          .u16(1)
          .i32(54)
          .i32(0)
          .i32(0)
          .i32(6)
          .i32(0)
          .i32(2)
          .i32(3000)
          .str("\x83\x47\x83\x93\x83\x57\x83\x93\x83\x49\x83\x43\x83\x8b")  // エンジンオイル
          .date(kNow)
          .date(kNow)
          .i32(15)
          .i32(300)
          .i32(0)
          .str("\x82\x6b");  // Ｌ
  // Only the header and the first spot, up to its unit, are compared byte by byte. The load that
  // follows covers the length of the list and its last spot.
  EXPECT_EQ(file.substr(0, head.size()), head);
  CSetteiAlarmFile reread;
  ASSERT_EQ(reread.m_SetteiAlarmDataList.size(), 54u);
  ExpectSpot(*reread.m_SetteiAlarmDataList[53], {"タイヤエアースペア", "Ｋ", 2, 1, 0, 6, 0, 15, 0});
}

TEST(CSetteiAlarmFile, HandBuiltFileLoadsFieldByFieldAndIsWrittenBackUnchanged) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "AlarmData.dat";
  testenv::WriteFile(path, TwoSpotFile());

  CSetteiAlarmFile store;

  ASSERT_EQ(store.m_SetteiAlarmDataList.size(), 2u);
  const CSetteiAlarmData& a = *store.m_SetteiAlarmDataList[0];
  EXPECT_EQ(a.m_iYobi1, 3);
  EXPECT_EQ(a.m_iYobi2, 4);
  ExpectSpot(a, {"ＡＴＦ", "Ｌ", 0, 3, 1, 6, 15000, 10, 700});  // kind 3 keeps its intervals
  EXPECT_EQ(a.m_dtTourokuNichiji.m_dt, 38000.5);
  // The second date is read back as the empty date, an ordinary stored value with its own number,
  // unlike the null status of the next spot's date.
  EXPECT_EQ(a.m_dtKoushinNichiji, COleDateTime::EmptyDate());
  // The use counter has no place in the file and starts at 0 on each load.
  EXPECT_EQ(a.m_iShiyouKaisuu, 0);
  EXPECT_EQ(store.m_SetteiAlarmDataList[1]->m_dtTourokuNichiji.GetStatus(), COleDateTime::null);
  EXPECT_EQ(store.m_SetteiAlarmDataList[1]->m_iTeikiSyubetu, 20);

  // Saving straight after loading must give the same bytes, so values such as category 20 and the
  // two date statuses must not be tidied up on the way in.
  ASSERT_TRUE(store.SaveSetteiFile());
  EXPECT_EQ(testenv::ReadFile(path), TwoSpotFile());
}

// The full-width ＡＴＦ and the plain ATF are two spots, and case counts as well. A comparison that
// folds width or case would mix them up. The empty name finds nothing, as no spot in this file has
// one.
TEST(CSetteiAlarmFile, FindByNameComparesBytes) {
  testenv::TempHome home;
  testenv::WriteFile(home.DataFolder() + "AlarmData.dat", TwoSpotFile());
  CSetteiAlarmFile store;
  EXPECT_EQ(store.FindByName("ＡＴＦ"), store.m_SetteiAlarmDataList[0].get());
  EXPECT_EQ(store.FindByName("ATF"), store.m_SetteiAlarmDataList[1].get());
  EXPECT_EQ(store.FindByName("atf"), nullptr);
  EXPECT_EQ(store.FindByName(""), nullptr);
}

// The result is the number of earlier calls for that spot since the load or the last reset. Three
// calls with ｵﾘｼﾞﾅﾙ give 0, 1 and 2, while エンジンオイル counts separately from 0.
TEST(CSetteiAlarmFile, AddIfMissingNumbersTheEntriesOfEachSpot) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "AlarmData.dat";
  CSetteiAlarmFile store;
  auto make = [](const char* name) {
    auto d = std::make_unique<CSetteiAlarmData>();
    d->m_strAlarmItemName = name;
    d->m_iKoukanKyori = 4321;
    return d;
  };

  EXPECT_EQ(store.AddIfMissing(make("ｵﾘｼﾞﾅﾙ")), 0);  // new: appended at the tail and saved
  EXPECT_EQ(store.m_SetteiAlarmDataList.back()->m_strAlarmItemName, "ｵﾘｼﾞﾅﾙ");
  EXPECT_EQ(store.m_SetteiAlarmDataList.back()->m_iKoukanKyori, 4321);
  const std::string saved = testenv::ReadFile(path);
  // A second store reads the file: 54 default spots plus the one just added.
  EXPECT_EQ(CSetteiAlarmFile().m_SetteiAlarmDataList.size(), 55u);

  EXPECT_EQ(store.AddIfMissing(make("ｵﾘｼﾞﾅﾙ")), 1);
  EXPECT_EQ(store.AddIfMissing(make("ｵﾘｼﾞﾅﾙ")), 2);
  EXPECT_EQ(store.AddIfMissing(make("エンジンオイル")), 0);
  EXPECT_EQ(store.AddIfMissing(make("エンジンオイル")), 1);
  EXPECT_EQ(store.m_SetteiAlarmDataList.size(), 55u);
  EXPECT_EQ(testenv::ReadFile(path), saved);  // counters are never saved

  // The reset clears the counters of all spots but removes none, so the next call for the added
  // spot and for the default one gives 0 again.
  store.ResetUseCount();
  EXPECT_EQ(store.AddIfMissing(make("ｵﾘｼﾞﾅﾙ")), 0);
  EXPECT_EQ(store.AddIfMissing(make("エンジンオイル")), 0);
}

TEST(CSetteiAlarmFile, CategoryListFollowsTheListOrderAndAChosenSpotComesFirst) {
  testenv::TempHome home;
  {
    CSetteiAlarmFile store;
    const auto rubber = store.GetSpotsOfCategory("ラバー類");
    EXPECT_EQ(Names(rubber),
              (std::vector<std::string>{"タイヤ前右", "タイヤ前左", "タイヤ後右", "タイヤ後左",
                                        "タイヤスペア", "フロントワイパーブレード", "リアワイパーブレード"}));
    // The pointer must come from this same store, which owns the spots. Entry 3 is タイヤ後左; choosing
    // it moves it to the head and saves the list, as the reopened store shows.
    store.ChooseSpot(rubber[3]);
  }
  CSetteiAlarmFile reopened;
  EXPECT_EQ(reopened.m_SetteiAlarmDataList[0]->m_strAlarmItemName, "タイヤ後左");
  EXPECT_EQ(Names(reopened.GetSpotsOfCategory("ラバー類"))[0], "タイヤ後左");
  // The other spots keep their order and only shift down: the engine oil goes from place 0 to 1.
  EXPECT_EQ(reopened.m_SetteiAlarmDataList[1]->m_strAlarmItemName, "エンジンオイル");
}

TEST(CSetteiAlarmFile, CarWashValueShowsAsSensyaAndUnknownValuesNeverIndexTheTable) {
  // 0 and 6 are the ends of the table, 7 and 20 both give the car wash text, and 8 and -1 on
  // either side give an empty text instead of an index out of range.
  const std::pair<int, const char*> cases[] = {{0, "オイル類"}, {6, "その他"}, {7, "洗車"},
                                               {20, "洗車"},    {8, ""},       {-1, ""}};
  for (const auto& [value, text] : cases) {
    CSetteiAlarmData d;
    d.m_iTeikiSyubetu = value;
    EXPECT_EQ(d.GetTeikiSyumokuText(), text) << value;
  }
  testenv::TempHome home;
  testenv::WriteFile(home.DataFolder() + "AlarmData.dat", TwoSpotFile());
  CSetteiAlarmFile store;
  // A category is asked for by its text, so the spot stored with 20 is found under 洗車, while the
  // first spot, of category 0, is left out.
  EXPECT_EQ(Names(store.GetSpotsOfCategory("洗車")), (std::vector<std::string>{"ATF"}));
}

TEST(CSetteiAlarmFile, NewEditedAndDeletedSpotsAreSavedAtOnce) {
  testenv::TempHome home;
  testenv::FixedClock clock{COleDateTime(kNow)};
  {
    CSetteiAlarmFile store;
    CSetteiAlarmData* fresh = store.AddNewSpot("ワックス", "個", 7);
    EXPECT_EQ(store.m_SetteiAlarmDataList[0].get(), fresh);
  }
  {
    // Each block opens its own store, so it sees only what the block before it saved.
    CSetteiAlarmFile store;
    ASSERT_EQ(store.m_SetteiAlarmDataList.size(), 55u);
    const CSetteiAlarmData& fresh = *store.m_SetteiAlarmDataList[0];
    ExpectSpot(fresh, {"ワックス", "個", 7, 2, 1, 0, 10000, 30, 500});
    // A spot added by hand gets no registration date, although the clock is fixed and the default
    // spots do get one.
    EXPECT_EQ(fresh.m_dtTourokuNichiji, COleDateTime::EmptyDate());

    CSetteiAlarmData* battery = store.FindByName("バッテリー");
    // The edit replaces name, unit and category, stamps the update date and moves the spot to the
    // head. The kind, intervals and warning limits stay those of the default battery spot.
    store.EditSpot(battery, "バッテリー２", "台", 6);
    // The spots are looked up before anything is deleted. After DeleteSpots these pointers must
    // not be used, as the store has dropped their objects.
    std::vector<CSetteiAlarmData*> doomed = {store.FindByName("タイヤ前右"), store.FindByName("ＡＴＦ"),
                                             store.FindByName("ワックス")};
    store.DeleteSpots(doomed);
  }
  CSetteiAlarmFile store;
  // 54 default spots plus the new one, less the three deleted, make 52; the edit does not change
  // the count.
  ASSERT_EQ(store.m_SetteiAlarmDataList.size(), 52u);
  const CSetteiAlarmData& edited = *store.m_SetteiAlarmDataList[0];
  ExpectSpot(edited, {"バッテリー２", "台", 6, 2, 2, 0, 30000, 30, 2000});
  EXPECT_EQ(edited.m_dtKoushinNichiji.m_dt, kNow);
  EXPECT_EQ(store.FindByName("タイヤ前右"), nullptr);
  EXPECT_EQ(store.FindByName("ワックス"), nullptr);
  EXPECT_NE(store.FindByName("タイヤ前左"), nullptr);
}
