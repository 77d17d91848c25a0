// The document's section check and extraction on small books built here, with hand-computed counters,
// periods and total times.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/AppendEntry.h"
#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "myweb/CMyWebGroupFile.h"
#include "platform/Profile.h"
#include "records/CSoukou.h"
#include "support/TestEnv.h"

namespace {

class ExtractionTest : public ::testing::Test {
 protected:
  ExtractionTest() {
    // The title is part of the working files' names, so it is set before the document is made.
    // Extracted later finds its file under the same title.
    platform::Profile::Get().WriteString("init", "title", "Book");
    doc = std::make_unique<CTavimorDoc>(host);
    CMyWebGroupFile& f = *doc->m_pMyWebGroupFile;
    AddPage(AddGroup(f, "G1", "g1"), "P1", "p1");
    AddPage(*f.m_MyWebGroupDataList[0], "P2", "p2");
    AddPage(AddGroup(f, "G2", "g2"), "P3", "p3");
    // The structure is stored as the transfer file and not just kept in memory, because the code
    // under test also works from that file, as the list tabs in the last test do.
    EXPECT_TRUE(f.SaveMyWebGroupFileDefInDoc());
  }

  static CMyWebGroupData& AddGroup(CMyWebGroupFile& f, const char* title, const char* file) {
    auto g = std::make_unique<CMyWebGroupData>();
    g->m_strGroupTitle = title;
    g->m_strGroupFileName = file;
    f.m_MyWebGroupDataList.push_back(std::move(g));
    // The list owns its groups through pointers, so this reference stays valid when further groups
    // are added. The same holds for the sections returned by Section.
    return *f.m_MyWebGroupDataList.back();
  }
  static void AddPage(CMyWebGroupData& g, const char* title, const char* file) {
    auto p = std::make_unique<CMyWebPageData>();
    p->m_strPageTitle = title;
    p->m_strPageFileName = file;
    g.m_MyWebPageDataList.push_back(std::move(p));
  }

  // The entry's title is built from its count, so an entry with count 2 is called "走行2" and can be
  // recognised in the extracted data.
  CSoukou& Entry(const COleDateTime& date, int odometer, int countAll, const COleDateTimeSpan& time) {
    CSoukou& e = AppendEntry<CSoukou>(*doc, 0, 204, date, "走行" + std::to_string(countAll), odometer);
    e.m_nCountALL = countAll;
    e.m_spanSyoyouJikan = time;
    return e;
  }
  // Page title and page file name are passed separately so that a test can build a section whose
  // two halves point to different pages or to none.
  static CMyWebPageSectionData& Section(CLog& log, const char* title, const char* pageTitle,
                                        const char* pageFile) {
    auto s = std::make_unique<CMyWebPageSectionData>();
    s->m_strSectionTitle = title;
    s->m_strWebPageTitleInPageSection = pageTitle;
    s->m_strWebPageFileNameInPageSection = pageFile;
    log.m_MyWebPageSectionList.push_back(std::move(s));
    return *log.m_MyWebPageSectionList.back();
  }

  // A separate object loads the extracted file, so the tests see what was really stored and not
  // the document's memory.
  std::unique_ptr<CMyWebGroupFile> Extracted() {
    auto f = std::make_unique<CMyWebGroupFile>();
    EXPECT_TRUE(f->LoadMyWebGroupFile());
    return f;
  }

  // Members are built in this order and destroyed in reverse. The temporary home comes first so
  // that it exists before the document is made and outlasts it.
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{COleDateTime(2007, 3, 5, 14, 3, 9)};
  QuietDocHost host;
  std::unique_ptr<CTavimorDoc> doc;
};

TEST_F(ExtractionTest, GathersSectionsOntoTheirPagesWithCountersPeriodsAndTimes) {
  const COleDateTime march(2004, 3, 1, 9, 0, 0), may(2004, 5, 10, 18, 0, 0), june(2004, 6, 1, 0, 0, 0);
  // The counts fall from 2 to 0 with the date, so the newest entry has 0. The extracted sections
  // must carry this number along, next to their own rising counters.
  CSoukou& first = Entry(march, 1000, 2, COleDateTimeSpan(0, 1, 0, 0));
  CSoukou& second = Entry(may, 1500, 1, COleDateTimeSpan(0, 2, 30, 0));
  CSoukou& third = Entry(june, 1800, 0, COleDateTimeSpan(1, 0, 0, 0));
  Section(first, "a", "P1", "p1");
  Section(second, "b", "P1", "p1");
  Section(second, "c", "P3", "p3");
  Section(second, "d", "P1", "p1").m_bYuukou = 0;  // copied too; the writers leave it out
  Section(third, "e", "P3", "p3");
  Section(third, "mixed", "P1", "p3");  // title of one page, file of another: nowhere
  doc->MakeMyWebData();
  EXPECT_TRUE(messages.texts.empty());

  auto f = Extracted();
  const CMyWebGroupData& g1 = *f->m_MyWebGroupDataList[0];
  const CMyWebGroupData& g2 = *f->m_MyWebGroupDataList[1];
  const CMyWebPageData& p1 = *g1.m_MyWebPageDataList[0];
  const CMyWebPageData& p2 = *g1.m_MyWebPageDataList[1];
  const CMyWebPageData& p3 = *g2.m_MyWebPageDataList[0];
  ASSERT_EQ(p1.m_MyWebPageSectionDataList.size(), 3u);
  ASSERT_EQ(p3.m_MyWebPageSectionDataList.size(), 2u);
  EXPECT_TRUE(p2.m_MyWebPageSectionDataList.empty());

  // The counters start at 0. The one for the log counts an entry's sections on one page: "d" gets
  // 1 after "b", while "c" gets 0 because it is the entry's first on P3. The overall counter
  // follows the page order, so P1 takes 0 to 2 and P3 goes on with 3.
  struct Expect {
    const CMyWebPageSectionData& s;
    const char* title;
    int inPage, inGroup, inLog, all, odometer, logNo;
    COleDateTime date;
  } const expected[] = {
      {*p1.m_MyWebPageSectionDataList[0], "a", 0, 0, 0, 0, 1000, 2, march},
      {*p1.m_MyWebPageSectionDataList[1], "b", 1, 1, 0, 1, 1500, 1, may},
      {*p1.m_MyWebPageSectionDataList[2], "d", 2, 2, 1, 2, 1500, 1, may},
      {*p3.m_MyWebPageSectionDataList[0], "c", 0, 0, 0, 3, 1500, 1, may},
      {*p3.m_MyWebPageSectionDataList[1], "e", 1, 1, 0, 4, 1800, 0, june},
  };
  for (const Expect& e : expected) {
    EXPECT_EQ(e.s.m_strSectionTitle, e.title);
    EXPECT_EQ(e.s.m_nCountInPage, e.inPage) << e.title;
    EXPECT_EQ(e.s.m_nCountInGroup, e.inGroup) << e.title;
    EXPECT_EQ(e.s.m_nCountInLog, e.inLog) << e.title;
    EXPECT_EQ(e.s.m_nCountAll, e.all) << e.title;
    EXPECT_EQ(e.s.m_lLogOdometer, e.odometer) << e.title;
    EXPECT_EQ(e.s.m_nLogCountALL, e.logNo) << e.title;
    EXPECT_EQ(e.s.m_dtLogEventDate, e.date) << e.title;
    EXPECT_EQ(e.s.m_dtKousinNichiji, COleDateTime(2007, 3, 5, 14, 3, 9)) << e.title;
  }
  EXPECT_EQ(p1.m_MyWebPageSectionDataList[0]->m_strLogEventTitle, "走行2");
  EXPECT_EQ(p3.m_MyWebPageSectionDataList[0]->m_strGroupTitleInPageSection, "G2");
  EXPECT_EQ(p3.m_MyWebPageSectionDataList[0]->m_strGroupFileNameInPageSection, "g2");
  EXPECT_EQ(p1.m_MyWebPageSectionDataList[1]->m_spanSyoyouJikan.GetTotalMinutes(), 150.0);

  // The second entry's time counts once on P1 although two of its sections are there.
  EXPECT_DOUBLE_EQ(p1.m_spanGoukeiJikan.GetTotalMinutes(), 60.0 + 150.0);
  // The second entry counts here too, as its time is added once for each page it appears on: 150
  // minutes plus one day of 1440.
  EXPECT_DOUBLE_EQ(p3.m_spanGoukeiJikan.GetTotalMinutes(), 150.0 + 1440.0);
  EXPECT_DOUBLE_EQ(g1.m_spanGoukeiJikan.GetTotalMinutes(), 210.0);
  // The period runs from the earliest to the latest entry date among the page's sections; for a
  // group it covers the dates of its pages.
  EXPECT_EQ(p1.m_dtKikanStart, march);
  EXPECT_EQ(p1.m_dtKikanEnd, may);
  EXPECT_EQ(g2.m_dtKikanStart, may);
  EXPECT_EQ(g2.m_dtKikanEnd, june);
  // The start begins at the latest date and the end at the earliest, so that the first entry date
  // replaces both. A page without sections keeps these two values, which leaves its start after
  // its end.
  EXPECT_EQ(p2.m_dtKikanStart, COleDateTime(9999, 12, 31, 23, 59, 59)) << "a page without sections";
  EXPECT_EQ(p2.m_dtKikanEnd, COleDateTime(1899, 12, 30, 0, 0, 0));
  EXPECT_EQ(p2.m_spanGoukeiJikan.GetTotalDays(), 0.0);
  EXPECT_EQ(p3.m_nPageNo, 3) << "the save renumbers";
}

TEST_F(ExtractionTest, AnInvalidTimeMakesTheSumsInvalid) {
  // The span holds half a day but is marked invalid, so a sum that looked only at the value would
  // come out as a normal time.
  COleDateTimeSpan bad(0.5);
  bad.SetStatus(COleDateTimeSpan::invalid);
  Section(Entry(COleDateTime(2004, 3, 1, 0, 0, 0), 10, 1, bad), "a", "P1", "p1");
  // A valid time follows the invalid one to show that later additions do not make the sum valid
  // again. The group's sum takes the state over from its page.
  Section(Entry(COleDateTime(2004, 3, 2, 0, 0, 0), 20, 0, COleDateTimeSpan(0, 1, 0, 0)), "b", "P1", "p1");
  doc->MakeMyWebData();
  auto f = Extracted();
  EXPECT_EQ(f->m_MyWebGroupDataList[0]->m_MyWebPageDataList[0]->m_spanGoukeiJikan.GetStatus(),
            COleDateTimeSpan::invalid);
  EXPECT_EQ(f->m_MyWebGroupDataList[0]->m_spanGoukeiJikan.GetStatus(), COleDateTimeSpan::invalid);
}

TEST_F(ExtractionTest, SectionsWithoutATargetAreOneFaultToldOnceAndMatchNoPage) {
  CSoukou& e = Entry(COleDateTime(2004, 3, 1, 0, 0, 0), 10, 0, COleDateTimeSpan());
  // A hundred sections meet three pages, so without a limit the same fault would bring up hundreds
  // of boxes.
  for (int i = 0; i < 50; ++i) {
    Section(e, "both empty", "", "");
    Section(e, "file empty", "P1", "");
  }
  doc->MakeMyWebData();
  // The first section lacks both names, so the text has both lines. The sections that lack only
  // the file name add nothing.
  EXPECT_EQ(
      messages.texts,
      (std::vector<std::string>{
          "pWebPageSectionData->m_strWebPageTitleInPageSection がNULLです。開発者へ連絡してください\n"
          "pWebPageSectionData->m_strWebPageFileNameInPageSection がNULLです。開発者へ連絡してください"}))
      << "one box for every section and page, the texts of what the first one lacks";
  const auto f = Extracted();
  for (const auto& g : f->m_MyWebGroupDataList)
    for (const auto& p : g->m_MyWebPageDataList) EXPECT_TRUE(p->m_MyWebPageSectionDataList.empty());

  // Without a page nothing asks for a section's target.
  doc->m_pMyWebGroupFile->DeleteAllGroups();
  // The emptied structure has to be saved again, or the transfer file from the constructor would
  // still offer three pages.
  ASSERT_TRUE(doc->m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc());
  messages.texts.clear();
  doc->MakeMyWebData();
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ExtractionTest, TheCheckRepairsTargetsAndReportsEachDistinctRepairOnce) {
  CSoukou& e = Entry(COleDateTime(2004, 3, 1, 0, 0, 0), 10, 0, COleDateTimeSpan());
  CMyWebPageSectionData& same = Section(e, "s1", "P2", "p2");
  CMyWebPageSectionData& renamedFile = Section(e, "s2", "P3", "old");
  Section(e, "s2 again", "P3", "old");  // the same rename: told once
  CMyWebPageSectionData& renamedTitle = Section(e, "s3", "Old", "p1");
  CMyWebPageSectionData& gone = Section(e, "s4", "X", "x");
  // Another missing target with other names. The text for this case names no page, so both count
  // as the same report.
  Section(e, "s4 again", "Y", "y");
  // Set to a value no page has, to show that a section whose page is gone keeps its old number
  // within the group while the other two numbers become -1.
  gone.m_nPageNoInGroupInPageSection = 7;
  doc->CheckMyWebPageSections();
  // Five sections need attention but only three texts differ, and they appear in the order of the
  // sections.
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{
                "ウェブページタイトル名：P3　のファイル名が変更されています。\n\np3　へ変更しました。",
                "ウェブページファイル名：p1　のタイトルが変更されています。\n\nP1　へ変更しました。",
                "該当するウェブページファイル名　ウェブページタイトル名がありません。"}));
  // A section that already matches is brought up to date without a message: P2 is page 2 overall,
  // the second page in its group, and belongs to group 1.
  EXPECT_EQ(same.m_nPageNoInPageSection, 2);
  EXPECT_EQ(same.m_nPageNoInGroupInPageSection, 2);
  EXPECT_EQ(same.m_nGroupNoInPageSection, 1);
  EXPECT_EQ(renamedFile.m_strWebPageFileNameInPageSection, "p3");
  EXPECT_EQ(renamedFile.m_nGroupNoInPageSection, 2);
  EXPECT_EQ(renamedTitle.m_strWebPageTitleInPageSection, "P1");
  EXPECT_EQ(gone.m_nPageNoInPageSection, -1);
  EXPECT_EQ(gone.m_nGroupNoInPageSection, -1);
  EXPECT_EQ(gone.m_nPageNoInGroupInPageSection, 7);
  EXPECT_EQ(CMyWebBaseListDlgModel::GetRowIcon(gone, 1), 0);
}

TEST_F(ExtractionTest, TheListTabsAreTheTransferFilesGroups) {
  // The model is made without being given the document, so the names must come from the stored
  // file. The overview tab comes first, followed by the groups in their order.
  EXPECT_EQ(CMyWebBaseListDlgModel().GetTabNames(), (std::vector<std::string>{"一覧", "G1", "G2"}));
}

}  // namespace
