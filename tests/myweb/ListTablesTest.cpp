// The list texts: the page-section list window's columns and cells, and the extracted-data list's column
// tables, cells at the three levels, rows of a tab and row icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SiteFixture.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "support/TestEnv.h"

namespace {

// Only links 2 and 5 are enabled, and each title and URL carries its own number, so a cell that
// reads the neighbouring link shows up at once.
CMyWebPageSectionData LinkedSection() {
  CMyWebPageSectionData s;
  s.m_strSectionTitle = "交換";
  s.m_bGazouAri = 1;
  s.m_strGazouTitle = "写真";
  s.m_strGazouFileName = "a.jpg";
  s.m_strSectionReport = "報告";
  s.m_bNewMark = 1;
  s.m_bLinkYuukou = {0, 1, 0, 0, 1};
  s.m_strLinkTitle = {"t1", "t2", "t3", "t4", "t5"};
  s.m_strLinkURL = {"u1", "u2", "u3", "u4", "u5"};
  s.m_nCountInLog = 2;
  s.m_strWebPageTitleInPageSection = "ページ";
  s.m_strWebPageFileNameInPageSection = "page";
  return s;
}

// From column 7 each link takes three columns: enabled, title, URL. Link n starts at 7 + 3 * (n -
// 1), so link 3 has its title at 14 and link 5 ends at 21, just before the count at 22.
TEST(SectionListWindow, ColumnsEndWithAnEmptyTitleAndCellsFollowThem) {
  const CMyWebPageSectionData s = LinkedSection();
  struct Case {
    int sub;
    const char* title;
    int width;
    const char* cell;
  } const cases[] = {
      {0, "セクションタイトル", 180, "交換"},      {1, "画像有無", 70, "画像有効"},
      {2, "セクション画像タイトル", 150, "写真"},  {3, "セクション画像ファイル名", 150, "a.jpg"},
      {4, "セクションレポート", 350, "報告"},      {5, "有効：無効", 70, "有効"},
      {6, "ニューマーク", 90, "ニューマーク付き"}, {7, "リンク１有効", 80, "リンク１無効"},
      {8, "リンクタイトル１", 150, "t1"},          {9, "リンクＵＲＬ１", 150, "u1"},
      {10, "リンク２有効", 80, "リンク２有効"},    {14, "リンクタイトル３", 150, "t3"},
      {19, "リンク５有効", 80, "リンク５有効"},    {21, "リンクＵＲＬ５", 150, "u5"},
      {22, "カウント（ログ内）", 120, "2"},        {23, "ページタイトル", 90, "ページ"},
      {24, "ページファイル名", 100, "page"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CMyWebPageSectionData::GetListColumnData(c.sub), c.title) << c.sub;
    EXPECT_EQ(CMyWebPageSectionData::GetListColumnWide(c.title), c.width) << c.sub;
    EXPECT_EQ(s.GetListData(c.sub), c.cell) << c.sub;
  }
  // The empty title at 25 is the end mark for code that walks the columns. It has no cell, so
  // GetListData throws at 25 already, while the title lookup throws from 26.
  EXPECT_EQ(CMyWebPageSectionData::GetListColumnData(25), "");
  EXPECT_EQ(CMyWebPageSectionData::GetListColumnWide("カウント（全ログ）"), 120);
  EXPECT_EQ(CMyWebPageSectionData().GetListData(22), "0") << "a section never extracted";
  EXPECT_THROW(CMyWebPageSectionData::GetListColumnData(26), platform::FatalErrorException);
  EXPECT_THROW(s.GetListData(25), platform::FatalErrorException);
  EXPECT_THROW(CMyWebPageSectionData::GetListColumnWide("日付"), platform::FatalErrorException);
}

// home is declared before model, so the temporary home exists before the model is built and is
// removed after it.
class ExtractedListTest : public ::testing::Test {
 protected:
  ExtractedListTest() { sitefixture::Prepare(model, home.Root()); }
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  CMyWebBaseListDlgModel model;
};

// The section columns start at 2, 14 and 18, which leaves 33 from there on at each level: 35 - 2,
// 47 - 14 and 51 - 18. A column added to the group or page part moves every later index of that
// level.
TEST_F(ExtractedListTest, EachLevelHasItsColumnsGroupThenPageThenSection) {
  struct Case {
    int level;
    int count;
    std::vector<std::pair<int, const char*>> titles;
  } const cases[] = {
      {0,
       35,
       {{0, "グループタイトル"},
        {1, "ページタイトル"},
        {2, "セクションタイトル"},
        {34, "グループファイル名"}}},
      {1,
       47,
       {{8, "ｸﾞﾙｰﾌﾟ内のﾍﾟｰｼﾞ数"}, {12, "日付表示除外"}, {13, "ページタイトル"}, {14, "セクションタイトル"}}},
      {2,
       51,
       {{0, "グループタイトル"}, {1, "ページタイトル"}, {17, "親ｸﾞﾙｰﾌﾟﾌｧｲﾙ名"}, {18, "セクションタイトル"}}},
  };
  for (const Case& c : cases) {
    model.GetCountColumnForBaseInDlg(c.level);
    EXPECT_EQ(model.GetColumnCount(), c.count) << c.level;
    for (const auto& [sub, title] : c.titles)
      EXPECT_EQ(model.GetListColumnDataInDlg(sub, c.level), title) << sub;
    // Each title must also be known to the width lookup, which goes by the text and throws for an
    // unknown one.
    for (int sub = 0; sub < c.count; ++sub)
      EXPECT_GT(CMyWebBaseListDlgModel::GetColumnWide(model.GetListColumnDataInDlg(sub, c.level)), 0);
    EXPECT_THROW(model.GetListColumnDataInDlg(c.count, c.level), platform::FatalErrorException);
  }
  // The loop ended with level 2, so its 51 columns must still stand after the refused level, which
  // gives one message.
  model.GetCountColumnForBaseInDlg(3);
  EXPECT_EQ(model.GetColumnCount(), 51) << "a bad level changes nothing";
  EXPECT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(CMyWebBaseListDlgModel::GetColumnWide("ｵﾄﾞﾒｰﾀｰ"), 80);
  EXPECT_EQ(CMyWebBaseListDlgModel::GetColumnWide("リンク数"), 80);
  EXPECT_THROW(CMyWebBaseListDlgModel::GetColumnWide("リンク"), platform::FatalErrorException);
}

TEST_F(ExtractedListTest, RowsOfATabAndTheirCellsAtEachLevel) {
  model.m_tabNames = {"一覧", "整備記録", "ドライブ&旅行", "非公開"};
  // Tab 0 gathers the sections of all groups; the later tabs show one group each.
  EXPECT_EQ(model.GetRows(0).size(), 6u) << "every section, valid or not";
  EXPECT_EQ(model.GetRows(1).size(), 6u);
  EXPECT_TRUE(model.GetRows(2).empty()) << "pages without sections give no row";

  CMyWebGroupData& group = *model.m_pMyWebGroupFile->m_MyWebGroupDataList[0];
  // The value 3 differs from the two pages the group really holds, so the expected "2" at level 1,
  // column 8 proves that the cell counts the list.
  group.m_nPageCountNo = 3;  // the running number the renumbering leaves
  const auto rows = model.GetRows(1);
  const auto& row = rows[0];
  struct Case {
    int level, sub;
    const char* cell;
  } const cases[] = {
      {0, 0, "整備記録"},
      {0, 1, "オイル交換"},
      {0, 2, "オイル交換作業"},
      {0, 3, "2005 年 03月 07日 (Mon)"},
      {0, 4, "12345"},
      {0, 5, "01時間30分"},
      {0, 11, "ニューマーク付き"},
      {0, 12, "リンク１有効"},
      {0, 14, "https://example.com/a?x=1&y=2"},
      {0, 15, "リンク２無効"},
      {1, 5, "有効"},
      {1, 6, "New"},
      {1, 8, "2"},            // the group's own pages
      {1, 10, "50時間00分"},  // whole hours, not the hours within a day
      {2, 1, "オイル交換"},
      {2, 2, "oil"},
      {2, 13, "01時間30分"},
      {2, 17, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(model.GetCell(row, c.sub, c.level), c.cell) << c.level << "/" << c.sub;
  EXPECT_EQ(model.GetCell(rows[1], 5, 0), "") << "no time required";
  // The arguments are column, then level. At level 0 the group supplies column 0 alone, since
  // column 1 is the page title, and there is no level 3.
  EXPECT_THROW(group.GetListDataForBase(1, 0), platform::FatalErrorException);
  EXPECT_THROW(group.GetListDataForBase(0, 3), platform::FatalErrorException);
}

// The icon is (group - 1) * 11 + page in group, with both numbers capped at 11. Group 2, page 2
// gives 11 + 2 = 13; group 12, page 4 gives 110 + 4 = 114; group 2, page 12 gives 11 + 11 = 22.
// Icon 0 marks a page that was not found.
TEST(RowIcon, ColourByGroupNumberByPageAndCrossedOutWhenNotFound) {
  struct Case {
    int groupNo, pageNo, pageInGroup, rowGroupNo, icon;
  } const cases[] = {
      {1, 1, 1, 1, 1},       {1, 3, 3, 1, 3},      {2, 5, 2, 2, 13},
      {10, 40, 10, 10, 109}, {12, 60, 4, 12, 114},  // groups beyond 10 share the outlined red icons
      {2, 14, 12, 2, 22},                           // a page beyond 10 takes its colour's unnumbered icon
      {12, 70, 15, 12, 121}, {-1, -1, 0, 1, 0},     // the last check found no page
      {0, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    CMyWebPageSectionData s;
    s.m_nGroupNoInPageSection = c.groupNo;
    s.m_nPageNoInPageSection = c.pageNo;
    s.m_nPageNoInGroupInPageSection = c.pageInGroup;
    EXPECT_EQ(CMyWebBaseListDlgModel::GetRowIcon(s, c.rowGroupNo), c.icon)
        << c.groupNo << "/" << c.pageInGroup;
  }
}

}  // namespace
