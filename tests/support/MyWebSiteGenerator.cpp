// The home-page sites of a generated record book: their structure and the sections of its entries.
#include <memory>
#include <string>

#include "document/CTavimorDoc.h"
#include "myweb/CMyWebGroupFile.h"
#include "records/CLog.h"
#include "support/RecordBookGenerator.h"

namespace recordbook {

namespace {

constexpr int kGroups = 10;
constexpr int kPagesPerGroup = 10;
constexpr int kEntriesPerSection = 5;

std::string Number(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A made site: its pages in turn, from the first and round again.
struct Site {
  CMyWebGroupFile& file;
  std::size_t nPages;
  const CMyWebPageData& PageAt(std::size_t n) const {
    const std::size_t index = n % (file.m_MyWebGroupDataList.size() * nPages);
    return *file.m_MyWebGroupDataList[index / nPages]->m_MyWebPageDataList[index % nPages];
  }
};

// Puts a site of nGroups groups of nPages pages in place of the document's; the sections the entries
// carry already target its pages in turn.
Site MakeSite(CTavimorDoc& doc, int nGroups, int nPages) {
  CMyWebGroupFile& site = *doc.m_pMyWebGroupFile;
  site.m_strHomePageTitle = "ベンチ号の整備記録";
  site.DeleteAllGroups();
  for (int g = 1; g <= nGroups; ++g) {
    auto group = std::make_unique<CMyWebGroupData>();
    group->m_strGroupTitle = "グループ" + std::to_string(g);
    group->m_strGroupFileName = "group" + Number(g);
    group->m_strComment = "グループ" + std::to_string(g) + "の記録です。";
    group->m_bNewMark = g % 3 == 0;
    for (int p = 1; p <= nPages; ++p) {
      auto page = std::make_unique<CMyWebPageData>();
      page->m_strPageTitle = "ページ" + std::to_string(g) + "-" + std::to_string(p);
      page->m_strPageFileName = "page" + Number(g) + "-" + Number(p);
      page->m_strPageReport = "このページには" + page->m_strPageTitle + "の記録をまとめています。";
      page->m_bGazouAri = p % 4 == 0;
      page->m_strGazouTitle = "写真";
      page->m_strGazouFileName = page->m_strPageFileName + ".jpg";
      group->m_MyWebPageDataList.push_back(std::move(page));
    }
    site.m_MyWebGroupDataList.push_back(std::move(group));
  }
  site.Renumber();  // as the site's own editor leaves it: the numbers are stored with the book
  const Site made{site, static_cast<std::size_t>(nPages)};
  for (std::size_t i = 0; i < doc.m_LogList.size(); ++i) {
    for (auto& s : doc.m_LogList[i]->m_MyWebPageSectionList) {
      s->m_strWebPageTitleInPageSection = made.PageAt(i).m_strPageTitle;
      s->m_strWebPageFileNameInPageSection = made.PageAt(i).m_strPageFileName;
    }
  }
  return made;
}

}  // namespace

void AddSmallMyWebSite(CTavimorDoc& doc) { MakeSite(doc, 2, 3); }

void AddMyWebSite(CTavimorDoc& doc) {
  const Site site = MakeSite(doc, kGroups, kPagesPerGroup);
  int nSection = 0;
  for (std::size_t i = 0; i < doc.m_LogList.size(); i += kEntriesPerSection, ++nSection) {
    const CMyWebPageData& page = site.PageAt(static_cast<std::size_t>(nSection));
    auto s = std::make_unique<CMyWebPageSectionData>();
    s->m_strWebPageTitleInPageSection = page.m_strPageTitle;
    s->m_strWebPageFileNameInPageSection = page.m_strPageFileName;
    s->m_strSectionTitle = "記録" + std::to_string(nSection + 1) + " " + doc.m_LogList[i]->GetEventTitle();
    s->m_strSectionReport = "作業の内容 & 気づいたこと。\r\n次回も同じ店で。";
    s->m_bNewMark = nSection % 7 == 0;
    s->m_bGazouAri = nSection % 2;
    s->m_strGazouTitle = "作業の写真";
    s->m_strGazouFileName = "photo" + std::to_string(nSection + 1) + ".jpg";
    s->m_bLinkYuukou[0] = 1;
    s->m_strLinkTitle[0] = "店のページ";
    s->m_strLinkURL[0] = "https://shop.example.jp/?id=" + std::to_string(nSection % 40);
    s->m_nLinkCount = 1;
    doc.m_LogList[i]->m_MyWebPageSectionList.push_back(std::move(s));
  }
}

}  // namespace recordbook
