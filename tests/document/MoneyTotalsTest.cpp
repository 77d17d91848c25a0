// The money totals built from a document's entries: line rows, grand-total rows per period, title and
// category, their order and texts, and the file named by the document's own title.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DocFixture.h"
#include "TotalsBook.h"
#include "platform/Profile.h"
#include "tables/ConstStrings.h"

using namespace totalsbook;

namespace {

// Slot 0 of a row's amounts holds its total and the categories follow, so g_strMoneySyumokuName[i]
// is counted in slot i + 1. With 23 categories in slots 1 to 23, the next one is 24.
constexpr int kSonota = 24;  // the "その他の種目" slot with the 23 built-in tab categories

// The tests fill the book, call CalSyuukeiDataManey to build the grand-total rows in
// doc->m_pSyuukeiData2Money, and look rows up by their period text and title. User periods must be
// set with UseSlot before the build. Line rows take a separate MakeLineRows call, and a test that
// needs the file of a filled book calls WriteSyuukeiFiles after the build.
class MoneyTotalsTest : public DocTest {
 protected:
  MoneyTotalsTest() {
    doc = NewDoc();
    // This title becomes the front part of the file name, as in "マイカーSyuukeiData2.dat", which the
    // tests spell out.
    doc->m_strTitle = "マイカー";
  }

  // Three entries: one without money lines, one with the lines of the worked example (two in category
  // A, one in B) and one at 18:30 on the last day of a year whose lines have no or an unknown category.
  void FillBook() {
    // No money lines here, so this entry adds no rows and no sums. It still moves the start of the
    // whole period back to 2005-11-20 10:00.
    AddTeiki(*doc, COleDateTime(2005, 11, 20, 10, 0, 0), "通勤", 1000);
    CLog& e2 = AddTeiki(*doc, COleDateTime(2006, 3, 5, 9, 0, 0), "車検整備", 2000);
    // Category A gets 1000 + 2000 = 3000 and B gets 500, so this entry's total is 3500.
    AddLine(e2, A, 1000);
    AddLine(e2, A, 2000);
    AddLine(e2, B, 500);
    // These values must come back unchanged in the line rows, which name the oldest counters and
    // the two random numbers differently.
    e2.m_nCount = 7;
    e2.m_nCountALL = 1;
    e2.m_nCountMostOld = 2;
    e2.m_nCountALLMostOld = 1;
    e2.m_wRansu1 = 11;
    e2.m_wRansu2 = 22;
    CLog& e3 = AddTeiki(*doc, COleDateTime(2007, 12, 31, 18, 30, 0), "洗車", 3000);
    // Both lines end up in slot kSonota: 300 + 200 = 500.
    AddLine(e3, "", 300);
    AddLine(e3, "謎の種目", 200);
    // Rows of their own are expected for the titles listed here that have money lines. 通勤 has none
    // at first. 洗車 is not listed, so its 500 shows up in the kAll rows alone.
    WriteEventTitles({"車検整備", "通勤"});
  }

  // Fills slot k of four parallel arrays, and the flag 1 marks the slot as in use. k is not
  // checked here, so it must lie within the arrays. Call this before the build, which reads the
  // slots.
  void UseSlot(int k, const std::string& name, const COleDateTime& start, const COleDateTime& end) {
    CSyuukeiData2Money& money = *doc->m_pSyuukeiData2Money;
    money.m_bShiteiKikanYuukou[static_cast<std::size_t>(k)] = 1;
    money.m_strShiteiKikanName[static_cast<std::size_t>(k)] = name;
    money.m_timeShiteiKikanKaishi[static_cast<std::size_t>(k)] = start;
    money.m_timeShiteiKikanSyuuryou[static_cast<std::size_t>(k)] = end;
  }

  const CMoneySougouSyuukeiData& Row(const std::string& kikan, const std::string& title) {
    // The returned reference points into the book's own list, so fetch the row again after a
    // rebuild.
    const CMoneySougouSyuukeiData* row =
        FindRow(doc->m_pSyuukeiData2Money->m_MoneySougouSyuukeiDataList, kikan, title);
    // FindRow gives null when no row matches. Throwing here fails the test with the missing pair
    // in its text instead of dereferencing null.
    if (!row) throw std::runtime_error("no row " + kikan + " / " + title);
    return *row;
  }

  const std::string A = g_strMoneySyumokuName[0];
  const std::string B = g_strMoneySyumokuName[1];
  std::unique_ptr<CTavimorDoc> doc;
};

}  // namespace

TEST_F(MoneyTotalsTest, GrandTotalRowsFollowTheConditionSeriesWithTheirSums) {
  FillBook();
  // Start and end are the same midnight, yet the entry at 09:00 that day must count, because the
  // end day is taken as a whole. The empty name leaves nothing after the colon in the row's text.
  UseSlot(0, "", COleDateTime(2006, 3, 5, 0, 0, 0), COleDateTime(2006, 3, 5, 0, 0, 0));
  UseSlot(1, "冬", COleDateTime(2007, 12, 1, 0, 0, 0), COleDateTime(2007, 12, 31, 0, 0, 0));
  // The slot is in use and its period covers all three entries, yet no row for it is expected
  // below.
  UseSlot(5, "使われない", COleDateTime(2000, 1, 1, 0, 0, 0), COleDateTime(2010, 1, 1, 0, 0, 0));
  doc->CalSyuukeiDataManey(FALSE);

  const std::string T = "車検整備";
  // The kAll rows come first, then the same series for the listed title. The last number is the
  // kind of period: 0 whole, 1 year, 2 quarter, 3 month, 4 user period. Quarters and months are
  // not split by year, and periods without money lines are left out: there is no row for 2005 or
  // for November. Single-digit months have a full-width space where the tens digit would stand.
  const std::vector<RowKeys> expected = {{"全期間", kAll, 0},
                                         {"年別　2006年", kAll, 1},
                                         {"年別　2007年", kAll, 1},
                                         {"季別　１月～　３月", kAll, 2},
                                         {"季別　１０月～１２月", kAll, 2},
                                         {"月別　３月", kAll, 3},
                                         {"月別１２月", kAll, 3},
                                         {"指定期間：", kAll, 4},
                                         {"指定期間：冬", kAll, 4},
                                         {"全期間", T, 0},
                                         {"年別　2006年", T, 1},
                                         {"季別　１月～　３月", T, 2},
                                         {"月別　３月", T, 3},
                                         {"指定期間：", T, 4}};
  // The vectors are compared element by element, so this also fixes the order of the rows.
  EXPECT_EQ(KeysOf(*doc->m_pSyuukeiData2Money), expected);

  const CMoneySougouSyuukeiData& whole = Row("全期間", kAll);
  EXPECT_EQ(whole.m_nSyuukeiLineCount, 5);
  // The total exceeds the sum of A and B, 3000 + 500, by the 500 that belongs to the other
  // categories.
  EXPECT_EQ(whole.m_nSyumokuKingaku[0], 4000);
  EXPECT_EQ(whole.m_nSyumokuKingaku[1], 3000);
  EXPECT_EQ(whole.m_nSyumokuKingaku[2], 500);
  EXPECT_EQ(whole.m_strSyuukeiSyubetu, "イベントタイトル別");
  EXPECT_EQ(whole.m_strSyumokuName[1], A);
  EXPECT_EQ(whole.m_strSyumokuName[kSonota], "その他の種目");
  // The limits of the whole period are the times of the first and last entries, including the
  // entry without money lines.
  EXPECT_EQ(whole.m_timeKikanKaishi, COleDateTime(2005, 11, 20, 10, 0, 0));
  EXPECT_EQ(whole.m_timeKikanSyuuryou, COleDateTime(2007, 12, 31, 18, 30, 0));
  EXPECT_EQ(whole.m_timeSyuukei, COleDateTime(2005, 3, 4, 17, 45, 12));

  // The entry at 18:30 on the last day belongs to its year and to a period ending that day.
  EXPECT_EQ(Row("年別　2007年", kAll).m_nSyumokuKingaku[0], 500);
  EXPECT_EQ(Row("指定期間：冬", kAll).m_nSyumokuKingaku[0], 500);
  EXPECT_EQ(Row("指定期間：", T).m_nSyumokuKingaku[0], 3500);
  const CMoneySougouSyuukeiData& march = Row("月別　３月", T);
  EXPECT_EQ(march.m_nSyuukeiLineCount, 3);
  EXPECT_EQ(march.m_nSyumokuKingaku[1], 3000);
  EXPECT_EQ(march.m_nSyumokuKingaku[2], 500);
  // A month row gathers that month from whatever year, so its limits show asterisks for the year.
  // The year row below prints the real one.
  EXPECT_EQ(march.GetListData(2), "****年 03月 01日");
  EXPECT_EQ(march.GetListData(3), "****年 03月 31日");
  EXPECT_EQ(Row("年別　2006年", T).GetListData(3), "2006 年 12月 31日");
  // Column 4 prints slot 0, the total, and column 5 prints slot 1, category A.
  EXPECT_EQ(whole.GetListData(4), "4000");
  EXPECT_EQ(whole.GetListData(5), "3000");
}

TEST_F(MoneyTotalsTest, LineWithoutOrWithAnUnknownCategoryCountsUnderTheOtherCategories) {
  FillBook();
  doc->CalSyuukeiDataManey(FALSE);
  // The two lines without a usable category are the only ones in 2007, so slot kSonota holds the
  // whole 500 of this row.
  const CMoneySougouSyuukeiData& row = Row("年別　2007年", kAll);
  EXPECT_EQ(row.m_nSyumokuKingaku[kSonota], 500);
  // An unknown name must not open a slot of its own behind the other categories.
  for (int k = kSonota + 1; k < CSyuukeiData2Money::kSyumokuCount; ++k)
    EXPECT_EQ(row.m_nSyumokuKingaku[k], 0) << k;
  EXPECT_EQ(Row("全期間", kAll).m_nSyumokuKingaku[kSonota], 500);
}

TEST_F(MoneyTotalsTest, LineRowsCarryTheLineAndTheFactsOfTheirEntry) {
  FillBook();
  doc->CalSyuukeiDataManey(FALSE);
  doc->WriteSyuukeiFiles();
  // The rows are not kept: they are made again from the entries for whoever lists or writes them, and
  // the file is the same either way.
  CSyuukeiData2Money& money = *doc->m_pSyuukeiData2Money;
  EXPECT_TRUE(money.m_MoneySyuukeiDataList.empty());
  // The count is 5 although the list is empty, so it is taken from the entries and not from built
  // rows.
  EXPECT_EQ(money.LineRowCount(), 5u);
  // Read before the next save, because SaveSyuukeiData2File writes to the same file name.
  const std::string fromEntries = testenv::ReadFile(DataFile("マイカーSyuukeiData2.dat"));
  money.MakeLineRows();
  ASSERT_TRUE(money.SaveSyuukeiData2File("マイカー"));
  EXPECT_EQ(testenv::ReadFile(DataFile("マイカーSyuukeiData2.dat")), fromEntries);
  const auto& lines = money.m_MoneySyuukeiDataList;
  // An assertion, since the loop below uses the same index for the table of five.
  ASSERT_EQ(lines.size(), 5u);
  struct Expected {
    int nLogJunban, nLogAtoCount, nLineJunban, nLineAtoCount, nKingaku;
  };
  const Expected table[] = {
      {2, 1, 1, 4, 1000}, {2, 1, 2, 3, 2000}, {2, 1, 3, 2, 500}, {3, 0, 4, 1, 300}, {3, 0, 5, 0, 200}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i]->m_nLogJunban, table[i].nLogJunban);
    EXPECT_EQ(lines[i]->m_nLogAtoCount, table[i].nLogAtoCount);
    EXPECT_EQ(lines[i]->m_nLineJunban, table[i].nLineJunban);
    EXPECT_EQ(lines[i]->m_nLineAtoCount, table[i].nLineAtoCount);
    EXPECT_EQ(lines[i]->m_aMoneyLineData.m_nGoukeiKingakuKeihiKomi, table[i].nKingaku);
  }
  // Index 1 is the entry that the rows call number 2.
  CLog& e2 = *doc->m_LogList[1];
  const CMoneySyuukeiData& first = *lines[0];
  EXPECT_EQ(first.m_strEventTitle, "車検整備");
  EXPECT_EQ(first.m_timeHiduke, e2.m_dtEventDate);
  EXPECT_EQ(first.m_wLogElementType, 3);
  EXPECT_EQ(first.m_wLogElementType2, 3);
  EXPECT_EQ(first.m_strGaiyou, e2.GetStrGaiyou());
  EXPECT_EQ(first.m_nOdometer, 2000);
  EXPECT_EQ(
      std::vector<int>({first.m_nCount, first.m_nCountALL, first.m_nCountOldest, first.m_nCountALLOldest}),
      std::vector<int>({7, 1, 2, 1}));
  EXPECT_EQ(std::vector<int>({first.m_wYobi1, first.m_wYobi2}), std::vector<int>({11, 22}));
  EXPECT_EQ(first.m_aMoneyLineData.m_strSyumoku, A);
  EXPECT_EQ(first.m_timeSyuukei, COleDateTime(2005, 3, 4, 17, 45, 12));
  EXPECT_EQ(first.m_nDataReserved1, 1);
}

TEST_F(MoneyTotalsTest, FileIsNamedByTheDocumentsTitleNotTheProfiles) {
  FillBook();
  // Changed after the book was filled, so a file name taken from the profile would show up as 他の車
  // below.
  platform::Profile::Get().WriteString("init", "title", "他の車");
  doc->CalSyuukeiDataManey(FALSE);
  doc->WriteSyuukeiFiles();
  EXPECT_TRUE(DataFileExists("マイカーSyuukeiData2.dat"));
  EXPECT_FALSE(DataFileExists("他の車SyuukeiData2.dat"));

  CSyuukeiData2Money read(0);
  ASSERT_TRUE(read.LoadSyuukeiData2File(0, "マイカー"));
  EXPECT_EQ(KeysOf(read), KeysOf(*doc->m_pSyuukeiData2Money));
  // The file holds the five line rows although the document's own list stays empty.
  EXPECT_EQ(read.m_MoneySyuukeiDataList.size(), 5u);
  EXPECT_EQ(read.m_dtNewestLog, COleDateTime(2007, 12, 31, 18, 30, 0));
}

TEST_F(MoneyTotalsTest, RebuildingGivesTheSameTotalsAndFollowsChangedEntries) {
  FillBook();
  doc->CalSyuukeiDataManey(FALSE);
  doc->WriteSyuukeiFiles();
  const std::string once = testenv::ReadFile(DataFile("マイカーSyuukeiData2.dat"));
  doc->CalSyuukeiDataManey(FALSE);
  doc->WriteSyuukeiFiles();
  // Both files are compared byte for byte, so nothing written may differ between two builds of the
  // same entries.
  EXPECT_EQ(testenv::ReadFile(DataFile("マイカーSyuukeiData2.dat")), once);

  // Fewer lines and another title: the rows of the last build do not linger.
  doc->m_LogList[1]->m_nMoneyLineCount = 1;
  doc->m_LogList[1]->m_strEventTitle = "通勤";
  doc->CalSyuukeiDataManey(FALSE);
  // One line is left in the second entry and two in the third. The total falls to 1000 + 300 + 200
  // = 1500.
  EXPECT_EQ(doc->m_pSyuukeiData2Money->LineRowCount(), 3u);
  EXPECT_EQ(Row("全期間", kAll).m_nSyumokuKingaku[0], 1500);
  // No entry with lines has this title any more, so its row must go. 通勤 gets a row instead, with
  // the 1000 of the moved line.
  EXPECT_EQ(FindRow(doc->m_pSyuukeiData2Money->m_MoneySougouSyuukeiDataList, "全期間", "車検整備"), nullptr);
  EXPECT_EQ(Row("全期間", "通勤").m_nSyumokuKingaku[0], 1000);
  EXPECT_EQ(Row("全期間", "通勤").m_strSyumokuName[kSonota], "その他の種目");
}

TEST_F(MoneyTotalsTest, GrandTotalRowsOfAnEarlierBuildLeaveNothingInTheNewRows) {
  // Rows as a file may hold them: every field set, more rows than the book makes.
  auto& grand = doc->m_pSyuukeiData2Money->m_MoneySougouSyuukeiDataList;
  // Twenty old rows against eleven new ones, so the build has to drop the surplus as well as
  // replace the contents.
  for (int i = 0; i < 20; ++i) {
    auto row = std::make_unique<CMoneySougouSyuukeiData>();
    row->m_timeKikanKaishi = row->m_timeKikanSyuuryou = COleDateTime(1999, 1, 2, 3, 4, 5);
    row->m_timeDataReserved1 = row->m_timeDataReserved2 = row->m_timeSyuukei =
        COleDateTime(1999, 1, 2, 3, 4, 5);
    // The build is expected to give 1 and 0 for these two, so an old 7 or 8 would be noticed.
    row->m_nDataReserved1 = 7;
    row->m_nDataReserved2 = 8;
    row->m_nSyuukeiLineCount = 9;
    row->m_strSyuukeiSyubetu = row->m_strSyuukeiKikanName = row->m_strEventTitleJouken =
        "古い行の長いテキストです";
    row->m_nSyuukeiKind = 3;
    row->m_nSyumokuKingaku.fill(100);
    row->m_strSyumokuName.fill("古い種目名の長いテキストです");
    grand.push_back(std::move(row));
  }
  FillBook();
  doc->CalSyuukeiDataManey(FALSE);

  // The reference still shows the document's list. Of the first test's 14 rows, two user periods
  // of kAll and one of the title fall away, which leaves 11.
  ASSERT_EQ(grand.size(), 11u);  // the first test's series without its user periods
  for (const auto& row : grand) {
    SCOPED_TRACE(row->m_strSyuukeiKikanName + " / " + row->m_strEventTitleJouken);
    EXPECT_EQ(row->m_timeDataReserved1, COleDateTime());
    EXPECT_EQ(row->m_timeDataReserved2, COleDateTime());
    EXPECT_EQ(row->m_nDataReserved1, 1);
    EXPECT_EQ(row->m_nDataReserved2, 0);
    EXPECT_EQ(row->m_timeSyuukei, COleDateTime(2005, 3, 4, 17, 45, 12));
    EXPECT_EQ(row->m_strSyuukeiSyubetu, "イベントタイトル別");
    EXPECT_EQ(row->m_strSyumokuName, doc->m_pSyuukeiData2Money->m_strSyumokuName);
    // No line reaches this slot, so an amount of 100 here would come from the old row.
    EXPECT_EQ(row->m_nSyumokuKingaku[kSonota + 1], 0);
  }
  // 1000 + 2000 + 500 + 300 + 200 over five lines, none of the old 9 lines or 100s.
  const CMoneySougouSyuukeiData& whole = Row("全期間", kAll);
  EXPECT_EQ(whole.m_nSyuukeiLineCount, 5);
  EXPECT_EQ(whole.m_nSyumokuKingaku[0], 4000);
  EXPECT_EQ(whole.m_nSyumokuKingaku[1], 3000);
  EXPECT_EQ(whole.m_nSyuukeiKind, 0);
  EXPECT_EQ(whole.m_timeKikanKaishi, COleDateTime(2005, 11, 20, 10, 0, 0));
  EXPECT_EQ(Row("月別　３月", "車検整備").m_nSyuukeiKind, 3);
}

TEST_F(MoneyTotalsTest, EmptiedBookHasNoRowsInMemoryOrInItsFile) {
  FillBook();
  doc->CalSyuukeiDataManey(FALSE);
  // Makes sure there were rows at first, so that the empty list further down is the work of the
  // second build.
  ASSERT_FALSE(doc->m_pSyuukeiData2Money->m_MoneySougouSyuukeiDataList.empty());
  doc->m_LogList.clear();
  doc->CalSyuukeiDataManey(FALSE);
  EXPECT_EQ(doc->m_pSyuukeiData2Money->LineRowCount(), 0u);
  EXPECT_TRUE(doc->m_pSyuukeiData2Money->m_MoneySougouSyuukeiDataList.empty());
  EXPECT_EQ(doc->m_dtOldestLog, COleDateTime::EmptyDate());
  EXPECT_EQ(doc->m_dtNewestLog, COleDateTime::EmptyDate());

  // WriteSyuukeiFiles is not called in this test, so the load must succeed and give empty lists
  // after CalSyuukeiDataManey alone.
  CSyuukeiData2Money read(0);
  ASSERT_TRUE(read.LoadSyuukeiData2File(0, "マイカー"));
  EXPECT_TRUE(read.m_MoneySyuukeiDataList.empty());
  EXPECT_TRUE(read.m_MoneySougouSyuukeiDataList.empty());
}

TEST_F(MoneyTotalsTest, LineRowTextsOfTheMoneyList) {
  FillBook();
  // The line is changed in the entry before the build, and MakeLineRows then carries the values
  // into the row.
  CMoneyLineData& line = doc->m_LogList[1]->m_aMoneyLineData[0];
  line.m_dSuuryou = 0.5;
  line.m_dtShiharaibi = COleDateTime(2006, 3, 5, 0, 0, 0);
  line.m_nTanka = -20;
  doc->CalSyuukeiDataManey(FALSE);
  doc->m_pSyuukeiData2Money->MakeLineRows();
  const CMoneySyuukeiData& row = *doc->m_pSyuukeiData2Money->m_MoneySyuukeiDataList[0];
  EXPECT_EQ(row.GetListData(1), "2006 年 03月 05日 (Sun)");
  // The payment date has no space before the weekday, unlike the entry's date in column 1.
  EXPECT_EQ(row.GetListData(14), "2006 年 03月 05日(Sun)");
  EXPECT_EQ(row.GetListData(4), "-20");
  // Two decimals and no leading zero, so 0.5 becomes ".50".
  EXPECT_EQ(row.GetListData(5), ".50");
  // The amount stays as entered. It is not worked out again from 0.5 times -20.
  EXPECT_EQ(row.GetListData(10), "1000");
  EXPECT_EQ(row.GetListData(16), "車検整備");
  EXPECT_EQ(row.GetListData(19), "4");
  // Column 19 is still valid and 20 is one too far, which throws. A grand-total row differs: past
  // its last column, 35, it returns an error text and shows a message box.
  EXPECT_THROW(row.GetListData(20), platform::FatalErrorException);

  const CMoneySougouSyuukeiData& whole = Row("全期間", kAll);
  EXPECT_EQ(whole.GetListData(35), "0");
  EXPECT_EQ(whole.GetListData(36), "エラー");
  // Calling back() on an empty vector is undefined, so stop here if no box was shown.
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_EQ(messages.texts.back(),
            "ﾀﾌﾞの種目に追加できる数は30個までです。超過していますので開発者へ連絡してください。");
}
