// The site structure: its layout byte for byte, renumbering, page lookups.
#include <gtest/gtest.h>

#include "myweb/GroupFileTestUtil.h"

using namespace groupfiletest;

TEST_F(MyWebGroupFileTest, NewStructureHasItsDefaultsAndMakesTheDataFolder) {
  const std::string dataFolder = m_home.Root() + "data/tavimor/data/";
  // The folder must be missing at this point, otherwise the check below could not show that
  // constructing the object creates it.
  ASSERT_FALSE(fs::exists(dataFolder));
  CMyWebGroupFile f;

  EXPECT_TRUE(fs::is_directory(dataFolder));
  EXPECT_EQ(f.m_strDataPath, dataFolder);
  EXPECT_EQ(f.m_strTitle, "NoName");
  EXPECT_EQ(f.m_strFileName, "MyWebGroup.dat");
  EXPECT_EQ(f.m_strHomePageTitle, "あなたのホームページのタイトルを入力してください");
  // A new structure is stored as a 16-bit group count of 0, followed by the selected index, the
  // three m_nYobi numbers, the home page title and the top page file name.
  EXPECT_EQ(Store(f), Tail(Bytes().u16(0), 0, {0, 0, 0}, kDefaultHomeTitle, "index.html").data());
}

TEST_F(MyWebGroupFileTest, ReadsEveryMemberAndWritesTheSameBytes) {
  const std::string bytes = TwoGroupsFixture();
  CMyWebGroupFile f;
  // This group is there to be replaced. If loading appended instead, the list would have three
  // entries and the size check below would fail.
  AddGroup(f, "old", "old");
  Load(f, bytes);

  EXPECT_EQ(f.m_nSelectGroupIndex, 1);
  EXPECT_EQ(f.m_nYobi, (std::array<int, 3>{7, 8, 9}));
  EXPECT_EQ(f.m_strHomePageTitle, "車のページ");
  EXPECT_EQ(f.m_strTopPageFileName, "top.htm");
  ASSERT_EQ(f.m_MyWebGroupDataList.size(), 2u);
  const CMyWebGroupData& g1 = *f.m_MyWebGroupDataList[0];
  const CMyWebGroupData& g2 = *f.m_MyWebGroupDataList[1];
  EXPECT_EQ(g1.m_strGroupTitle, "G1");
  EXPECT_EQ(g1.m_nSelectPageIndex, 1);
  EXPECT_EQ(g2.m_strGroupFileName, "g2");
  EXPECT_EQ(g2.m_nNextPageNo, 4);
  ASSERT_EQ(g1.m_MyWebPageDataList.size(), 2u);
  ASSERT_EQ(g2.m_MyWebPageDataList.size(), 1u);
  EXPECT_EQ(g1.m_MyWebPageDataList[1]->m_strPageTitle, "B");
  EXPECT_EQ(g2.m_MyWebPageDataList[0]->m_strOyaGroupTitle, "G2");
  ASSERT_EQ(g1.m_MyWebPageDataList[0]->m_MyWebPageSectionDataList.size(), 1u);
  EXPECT_EQ(g1.m_MyWebPageDataList[0]->m_MyWebPageSectionDataList[0]->m_strSectionTitle, "sec");

  // Writing the loaded structure again must give the same bytes. This also covers members that are
  // not checked one by one above, since a dropped or reordered field would change the output.
  EXPECT_EQ(Store(f), bytes);
}

TEST_F(MyWebGroupFileTest, StructureBuiltInMemoryRoundTrips) {
  // AddGroup stamps the current time, so the clock is held still to make the stored time
  // predictable down to the second.
  testenv::FixedClock clock(COleDateTime(2024, 2, 29, 13, 14, 15));
  CMyWebGroupFile f;
  for (const char* name : {"一", "二"}) {
    auto g = std::make_unique<CMyWebGroupData>();
    g->m_strGroupTitle = name;
    g->m_bNewMark = 1;
    auto p = std::make_unique<CMyWebPageData>();
    p->m_strPageReport = std::string(name) + "のレポート";
    auto s = std::make_unique<CMyWebPageSectionData>();
    s->m_strLinkURL[4] = "http://example.jp/";
    s->m_nCountAll = 42;
    p->m_MyWebPageSectionDataList.push_back(std::move(s));
    g->AddPage(std::move(p));
    f.AddGroup(std::move(g));
  }
  f.m_nSelectGroupIndex = 1;
  // The -1 makes sure that a negative number survives being stored and read back.
  f.m_nYobi = {-1, 0, 1};
  f.m_strTopPageFileName = "トップ.html";
  const std::string bytes = Store(f);

  CMyWebGroupFile back;
  Load(back, bytes);

  ASSERT_EQ(back.m_MyWebGroupDataList.size(), 2u);
  EXPECT_EQ(back.m_MyWebGroupDataList[1]->m_strGroupTitle, "二");
  EXPECT_EQ(back.m_MyWebGroupDataList[1]->m_dtKousinNichiji, COleDateTime(2024, 2, 29, 13, 14, 15));
  EXPECT_EQ(back.m_MyWebGroupDataList[0]->m_MyWebPageDataList[0]->m_strPageReport, "一のレポート");
  EXPECT_EQ(back.m_MyWebGroupDataList[0]->m_MyWebPageDataList[0]->m_MyWebPageSectionDataList[0]->m_nCountAll,
            42);
  EXPECT_EQ(back.m_strTopPageFileName, "トップ.html");
  // The second comparison of bytes stands for the fields not looked at above, such as the link,
  // the new mark and the three m_nYobi numbers.
  EXPECT_EQ(Store(back), bytes);
}

TEST_F(MyWebGroupFileTest, DataEndingEarlyIsRefusedAtEveryCutAndChangesNothing) {
  const std::string bytes = TwoGroupsFixture();
  CMyWebGroupFile f;
  AddPage(*AddGroup(f, "mine", "mine"), "P", "p");
  f.m_strHomePageTitle = "mine";
  const std::string before = Store(f);
  // The full length is left out because that data is complete. The same object goes through the
  // whole loop, so a trace left by one refused load would still be there at the next cut.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    CArchive ar(std::string_view(bytes).substr(0, cut), m_registry);
    EXPECT_THROW(f.Serialize(ar), ArchiveException) << "cut at " << cut;
    // An ASSERT, because once the structure has changed the comparisons for the later cuts would
    // say nothing more.
    ASSERT_EQ(Store(f), before) << "cut at " << cut;
  }
}

TEST_F(MyWebGroupFileTest, RenumberGivesRunningNumbersAndParentTexts) {
  CMyWebGroupFile f;
  CMyWebGroupData* g1 = AddGroup(f, "G1", "g1");
  // The group without pages stands in the middle to show that it still uses up a group number and
  // hands the running page number on unchanged.
  CMyWebGroupData* empty = AddGroup(f, "G2", "g2");
  CMyWebGroupData* g3 = AddGroup(f, "G3", "g3");
  for (const char* t : {"a", "b", "c"}) AddPage(*g1, t, t);
  for (const char* t : {"d", "e"}) AddPage(*g3, t, t);

  f.Renumber();

  struct Expect {
    const CMyWebPageData* page;
    int pageNo, inGroup, groupNo;
    const char *oya, *oyaFile;
  };
  // The page number runs on across groups while the number in the group starts again at 1: "d" is
  // page 4 overall, the first page of its group, and belongs to group 3.
  const Expect pages[] = {{g1->m_MyWebPageDataList[0].get(), 1, 1, 1, "G1", "g1"},
                          {g1->m_MyWebPageDataList[1].get(), 2, 2, 1, "G1", "g1"},
                          {g1->m_MyWebPageDataList[2].get(), 3, 3, 1, "G1", "g1"},
                          {g3->m_MyWebPageDataList[0].get(), 4, 1, 3, "G3", "g3"},
                          {g3->m_MyWebPageDataList[1].get(), 5, 2, 3, "G3", "g3"}};
  for (const Expect& e : pages) {
    SCOPED_TRACE(e.page->m_strPageTitle);
    EXPECT_EQ(e.page->m_nPageNo, e.pageNo);
    EXPECT_EQ(e.page->m_nPageNoInGroup, e.inGroup);
    EXPECT_EQ(e.page->m_nGroupNo, e.groupNo);
    EXPECT_EQ(e.page->m_strOyaGroupTitle, e.oya);
    EXPECT_EQ(e.page->m_strOyaGroupFileName, e.oyaFile);
  }
  // The next page number is one more than the last number given out so far. G1 ends at 3, so it
  // holds 4; G2 has no pages and also holds 4; G3 ends at 5 and holds 6.
  const int groupNos[] = {1, 2, 3}, nextPageNos[] = {4, 4, 6};
  for (int i = 0; i < 3; ++i) {
    const CMyWebGroupData& g = *f.m_MyWebGroupDataList[i];
    EXPECT_EQ(g.m_nGroupNo, groupNos[i]);
    EXPECT_EQ(g.m_nNextPageNo, nextPageNos[i]);
    EXPECT_EQ(g.m_nPageCountNo, nextPageNos[i]);
  }
  EXPECT_EQ(empty->m_nNextPageNo, 4);
}

TEST_F(MyWebGroupFileTest, FindPageRepairsTheSectionByTheFirstPageMatchingEitherWay) {
  CMyWebGroupFile f;
  AddPage(*AddGroup(f, "G1", "g1"), "A", "y");
  CMyWebGroupData* g2 = AddGroup(f, "G2", "g2");
  AddPage(*g2, "B", "x");
  AddPage(*g2, "C", "z");
  // After this A is page 1, B page 2 and C page 3, the last one being the second page of G2. The
  // cases below expect these numbers.
  f.Renumber();

  // Title and file name go in and come back as those of the page that was found. FileNameTaken
  // means the title matched and the file name was replaced; TitleTaken means the file name matched
  // and the title was replaced.
  struct Case {
    const char *title, *file;
    MyWebFindPageResult result;
    const char *newTitle, *newFile;
    int groupNo, pageNo, inGroup;
  };
  // Pages are tried in order and the first that matches by title or by file name wins, even if a
  // later page matches too. For A/x the answer is page A through its title, although "x" is the
  // file name of B. The last row shows that upper and lower case are different.
  const Case cases[] = {
      {"C", "z", kMyWebPageFound, "C", "z", 2, 3, 2},
      {"C", "q", kMyWebPageFileNameTaken, "C", "z", 2, 3, 2},
      {"Q", "z", kMyWebPageTitleTaken, "C", "z", 2, 3, 2},
      {"B", "y", kMyWebPageTitleTaken, "A", "y", 1, 1, 1},  // A/y comes first and matches by file name
      {"A", "x", kMyWebPageFileNameTaken, "A", "y", 1, 1, 1},
      {"Q", "q", kMyWebPageNotFound, "Q", "q", -1, -1, 99},  // the number within the group is left alone
      {"c", "Z", kMyWebPageNotFound, "c", "Z", -1, -1, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + "/" + c.file);
    std::string title = c.title, file = c.file;
    // 99 is a number no page here has, so it shows which outputs are written. When nothing is
    // found, group and page become -1 and the number within the group keeps the 99.
    int groupNo = 99, pageNo = 99, inGroup = 99;
    EXPECT_EQ(f.FindPage(title, file, groupNo, pageNo, inGroup), c.result);
    EXPECT_EQ(title, c.newTitle);
    EXPECT_EQ(file, c.newFile);
    EXPECT_EQ(groupNo, c.groupNo);
    EXPECT_EQ(pageNo, c.pageNo);
    EXPECT_EQ(inGroup, c.inGroup);
  }
}

TEST_F(MyWebGroupFileTest, TitlesAndFileNamesAreCheckedOverTheWholeStructure) {
  CMyWebGroupFile f;
  CMyWebGroupData* g1 = AddGroup(f, "オイル", "oil");
  CMyWebGroupData* g2 = AddGroup(f, "Wash", "wash");
  CMyWebPageData* p1 = AddPage(*g1, "Page", "page");
  CMyWebPageData* p2 = AddPage(*g2, "Last", "last");

  // The second argument is the item being edited, which is left out of the search so that it may
  // keep its own name. "Wash" is taken for g1 but free for g2, which owns it; nullptr leaves out
  // nobody.
  EXPECT_TRUE(f.IsGroupTitleUsed("Wash", nullptr));
  EXPECT_TRUE(f.IsGroupTitleUsed("Wash", g1));
  EXPECT_FALSE(f.IsGroupTitleUsed("Wash", g2));
  EXPECT_FALSE(f.IsGroupTitleUsed("wash", nullptr));
  EXPECT_TRUE(f.IsGroupFileNameUsed("oil", g2));
  EXPECT_FALSE(f.IsGroupFileNameUsed("oil", g1));
  // Titles and file names are separate sets: a group title does not block the same text as a file
  // name.
  EXPECT_FALSE(f.IsGroupFileNameUsed("オイル", nullptr));

  EXPECT_TRUE(f.IsPageTitleUsed("Last", p1));  // found in the second group
  EXPECT_FALSE(f.IsPageTitleUsed("Last", p2));
  EXPECT_FALSE(f.IsPageTitleUsed("last", nullptr));
  EXPECT_TRUE(f.IsPageFileNameUsed("page", p2));
  EXPECT_FALSE(f.IsPageFileNameUsed("page", p1));
  EXPECT_FALSE(f.IsPageFileNameUsed("Page", nullptr));
}

TEST_F(MyWebGroupFileTest, AddGroupStampsTheTimeAndDeleteAllGroupsEmptiesTheList) {
  testenv::FixedClock clock(COleDateTime(2023, 12, 31, 23, 59, 58));
  CMyWebGroupFile f;
  AddGroup(f, "first", "first");
  auto g = std::make_unique<CMyWebGroupData>();
  // The pointer is taken before ownership moves into the list, so the check below can show that
  // this very object was stored and not a copy.
  const CMyWebGroupData* added = g.get();
  f.AddGroup(std::move(g));

  ASSERT_EQ(f.m_MyWebGroupDataList.size(), 2u);
  EXPECT_EQ(f.m_MyWebGroupDataList[1].get(), added);
  EXPECT_EQ(added->m_dtKousinNichiji, COleDateTime(2023, 12, 31, 23, 59, 58));
  // Only the group passed to the member function gets the time. The one put in by the test helper
  // before it still has its initial 0.0.
  EXPECT_EQ(f.m_MyWebGroupDataList[0]->m_dtKousinNichiji.m_dt, 0.0);

  f.DeleteAllGroups();
  EXPECT_TRUE(f.m_MyWebGroupDataList.empty());
}
