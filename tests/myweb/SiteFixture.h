/*
 * Builds a group file in memory and sets up a list dialog model to use it. MakeSite fills the tree
 * from the top down through Group, Page and Section, each of which appends a new object to its
 * parent's list and returns a reference for setting the remaining fields. Prepare hands the
 * finished tree to a model along with folder names and options, which a test may still change
 * before its output run. Periods and total times are written by hand and must be kept in step with
 * the sections.
 */
#pragma once
// A small extracted site built by hand for the writer and output-run tests: two valid groups, three valid
// pages, an invalid page and an invalid group; sections giving the full, short and no title block.
#include <memory>
#include <string>

#include "myweb/CMyWebBaseListDlgModel.h"
#include "myweb/CMyWebGroupFile.h"
#include "platform/DateTime.h"

namespace sitefixture {

inline CMyWebGroupData& Group(CMyWebGroupFile& f, const char* title, const char* file, int no) {
  auto g = std::make_unique<CMyWebGroupData>();
  g->m_strGroupTitle = title;
  g->m_strGroupFileName = file;
  g->m_nGroupNo = no;
  // The latest date as start and the zero date as end mark a period not set. Groups and pages
  // whose dates MakeSite leaves alone keep this pair.
  g->m_dtKikanStart = COleDateTime(9999, 12, 31, 23, 59, 59);
  g->m_dtKikanEnd = COleDateTime(1899, 12, 30, 0, 0, 0);
  f.m_MyWebGroupDataList.push_back(std::move(g));
  // g is empty after the move, so the reference comes from the list. It refers to the object on
  // the heap and holds while the group file lives, even when the list grows.
  return *f.m_MyWebGroupDataList.back();
}

inline CMyWebPageData& Page(CMyWebGroupData& g, const char* title, const char* file) {
  auto p = std::make_unique<CMyWebPageData>();
  p->m_strPageTitle = title;
  p->m_strPageFileName = file;
  p->m_dtKikanStart = COleDateTime(9999, 12, 31, 23, 59, 59);
  p->m_dtKikanEnd = COleDateTime(1899, 12, 30, 0, 0, 0);
  g.m_MyWebPageDataList.push_back(std::move(p));
  return *g.m_MyWebPageDataList.back();
}

inline CMyWebPageSectionData& Section(CMyWebPageData& p, const char* title, const COleDateTime& date,
                                      int odometer, int logNo, const char* report) {
  auto s = std::make_unique<CMyWebPageSectionData>();
  s->m_strSectionTitle = title;
  s->m_dtLogEventDate = date;
  s->m_lLogOdometer = odometer;
  s->m_nLogCountALL = logNo;
  s->m_strSectionReport = report;
  // Taken from the page at this moment, so the page needs its title and file name before its first
  // section.
  s->m_strWebPageTitleInPageSection = p.m_strPageTitle;
  s->m_strWebPageFileNameInPageSection = p.m_strPageFileName;
  p.m_MyWebPageSectionDataList.push_back(std::move(s));
  return *p.m_MyWebPageSectionDataList.back();
}

/// The fixture structure (see the golden files for what it gives).
inline std::unique_ptr<CMyWebGroupFile> MakeSite() {
  auto f = std::make_unique<CMyWebGroupFile>();
  f->m_strHomePageTitle = "テストのホームページ";
  f->m_strTopPageFileName = "index.html";

  CMyWebGroupData& g1 = Group(*f, "整備記録", "seibi", 1);
  g1.m_bNewMark = 1;
  g1.m_bGazouAri = 1;
  g1.m_strGazouTitle = "愛車";
  g1.m_strGazouFileName = "car.jpg";
  g1.m_strComment = "整備の記録です。\r\n<b>毎月</b>更新";
  g1.m_dtKikanStart = COleDateTime(2005, 3, 7, 0, 0, 0);
  g1.m_dtKikanEnd = COleDateTime(2006, 1, 15, 0, 0, 0);
  // The sum of oil's 1 h 30 min and wash's 2 days 30 min.
  g1.m_spanGoukeiJikan = COleDateTimeSpan(2, 2, 0, 0);

  CMyWebPageData& oil = Page(g1, "オイル交換", "oil");
  oil.m_bNewMark = 1;
  oil.m_bGazouAri = 1;
  oil.m_strGazouTitle = "オイル";
  // The "#" has to be escaped in a link, or a browser takes the rest of the name for a fragment.
  oil.m_strGazouFileName = "oil#1.jpg";
  oil.m_strPageReport = "交換と点検の<b>記録</b>";
  oil.m_dtKikanStart = COleDateTime(2005, 3, 7, 0, 0, 0);
  oil.m_dtKikanEnd = COleDateTime(2005, 4, 2, 0, 0, 0);
  // The time of s1 alone: the 20 minutes of s5, which has m_bJikanSyuukeiJogai set, are not in it.
  oil.m_spanGoukeiJikan = COleDateTimeSpan(0, 1, 30, 0);
  CMyWebPageSectionData& s1 =
      Section(oil, "オイル交換作業", COleDateTime(2005, 3, 7, 0, 0, 0), 12345, 5, "エンジンオイルを交換。");
  s1.m_bNewMark = 1;
  s1.m_spanSyoyouJikan = COleDateTimeSpan(0, 1, 30, 0);
  s1.m_bGazouAri = 1;
  s1.m_strGazouTitle = "作業風景";
  s1.m_strGazouFileName = "work.jpg";
  // The flags, addresses and titles belong together by index. Entry 1 has texts but flag 0, so a
  // writer that looks only at the texts would show it.
  s1.m_bLinkYuukou = {1, 0, 1, 0, 0};
  s1.m_strLinkURL = {"https://example.com/a?x=1&y=2", "unused.html", "oil.html", "", ""};
  s1.m_strLinkTitle = {"メーカー", "使わない", "このページ", "", ""};
  // Same date, odometer and log number as s1 under another title; the next one keeps title and
  // date but changes odometer and number.
  Section(oil, "フィルター", COleDateTime(2005, 3, 7, 0, 0, 0), 12345, 5, "フィルターも交換");
  Section(oil, "フィルター", COleDateTime(2005, 3, 7, 0, 0, 0), 12350, 6, "2台目");
  Section(oil, "没", COleDateTime(2005, 3, 8, 0, 0, 0), 12400, 8, "書きかけ").m_bYuukou = 0;
  CMyWebPageSectionData& s5 =
      Section(oil, "補充", COleDateTime(2005, 4, 2, 0, 0, 0), 12800, 7, "一行目\n二行目");
  s5.m_bJikanSyuukeiJogai = 1;
  s5.m_spanSyoyouJikan = COleDateTimeSpan(0, 0, 20, 0);

  CMyWebPageData& wash = Page(g1, "洗車", "wash");
  wash.m_bJikanSyuukeiJogai = 1;
  wash.m_dtKikanStart = COleDateTime(2006, 1, 15, 0, 0, 0);
  wash.m_dtKikanEnd = COleDateTime(2006, 1, 15, 0, 0, 0);
  wash.m_spanGoukeiJikan = COleDateTimeSpan(2, 0, 30, 0);
  CMyWebPageSectionData& s6 = Section(wash, "手洗い", COleDateTime(2006, 1, 15, 0, 0, 0), 20000, 9,
                                      "<b>ピカピカ</b> & 'きれい' \"新車\"");
  s6.m_spanSyoyouJikan = COleDateTimeSpan(2, 0, 30, 0);

  CMyWebGroupData& g2 = Group(*f, "ドライブ&旅行", "drive", 2);
  g2.m_bJikanSyuukeiJogai = 1;
  Page(g2, "温泉", "onsen");
  Page(g2, "下書き", "draft").m_bYuukou = 0;

  CMyWebGroupData& g3 = Group(*f, "非公開", "private", 3);
  // Only the group is switched off. Its page is left as built, like the valid ones, so the group's
  // flag alone has to keep it out.
  g3.m_bYuukou = 0;
  Page(g3, "秘密", "secret");
  return f;
}

/// A model set up as the list dialog would for an output run into the program folder's "myweb/".
inline void Prepare(CMyWebBaseListDlgModel& model, const std::string& programFolder) {
  model.m_pMyWebGroupFile = MakeSite();
  model.m_strProgramFolder = programFolder;
  model.m_strMyWebDataFolder = "myweb\\";
  model.m_strCarNameForMyWeb = "MyCar";
  model.m_wKyoriTanni = 0;
  model.m_nMyWebDesignType = 0;
  model.m_bMyWebEntityFlg = 1;
}

}  // namespace sitefixture
