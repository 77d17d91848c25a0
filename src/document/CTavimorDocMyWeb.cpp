// The document's two home-page section operations: the check that repairs each section's target page,
// and the extraction that gathers the sections onto their pages.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "document/CTavimorDoc.h"
#include "myweb/CMyWebGroupFile.h"
#include "platform/Seams.h"
#include "records/CLog.h"

namespace {

// Sections without a target page are one fault however many there are: the first one met is told, with
// the text of each field it lacks, and no later one.
void ReportEmptyTarget(const CMyWebPageSectionData& s) {
  std::string text;
  if (s.m_strWebPageTitleInPageSection.empty())
    text = "pWebPageSectionData->m_strWebPageTitleInPageSection がNULLです。開発者へ連絡してください";
  if (s.m_strWebPageFileNameInPageSection.empty()) {
    if (!text.empty()) text += '\n';
    text += "pWebPageSectionData->m_strWebPageFileNameInPageSection がNULLです。開発者へ連絡してください";
  }
  if (!text.empty()) platform::TellFault("myweb section without target", text);
}

// The framework's span sum: an invalid operand makes it invalid, then a null one null.
COleDateTimeSpan AddSpan(const COleDateTimeSpan& a, const COleDateTimeSpan& b) {
  COleDateTimeSpan sum = a + b;
  if (a.GetStatus() == COleDateTimeSpan::invalid || b.GetStatus() == COleDateTimeSpan::invalid) {
    sum.SetStatus(COleDateTimeSpan::invalid);
  } else if (a.GetStatus() == COleDateTimeSpan::null || b.GetStatus() == COleDateTimeSpan::null) {
    sum.SetStatus(COleDateTimeSpan::null);
  }
  return sum;
}

// The earliest and latest log dates seen, starting from the values a page without sections keeps.
struct Period {
  COleDateTime first{9999, 12, 31, 23, 59, 59};
  COleDateTime last{1899, 12, 30, 0, 0, 0};
  void Take(const COleDateTime& dt) {
    if (dt < first) first = dt;
    if (dt > last) last = dt;
  }
};

void TellOnce(const std::string& text) { platform::TellFault("myweb check " + text, text); }

std::string TargetKey(const std::string& title, const std::string& fileName) {
  std::string key = title;
  key += '\0';
  return key + fileName;
}

// The copies gathered for one page, in log order, and what the page's total adds up.
struct PageBucket {
  std::vector<std::unique_ptr<CMyWebPageSectionData>> copies;
  COleDateTimeSpan total;
  std::size_t lastLog = static_cast<std::size_t>(-1);
  int logCounter = 0;
};

}  // namespace

void CTavimorDoc::CheckMyWebPageSections() {
  // A renamed or removed page concerns every section on it: each distinct text is one box.
  const platform::MessageScope oneBoxPerFault;
  CMyWebGroupFile structure(m_strTitle);
  structure.LoadMyWebGroupFileDefInDoc();
  for (const auto& pLog : m_LogList) {
    for (const auto& pSection : pLog->m_MyWebPageSectionList) {
      CMyWebPageSectionData& s = *pSection;
      ReportEmptyTarget(s);
      const std::string oldTitle = s.m_strWebPageTitleInPageSection;
      const std::string oldFileName = s.m_strWebPageFileNameInPageSection;
      switch (structure.FindPage(s.m_strWebPageTitleInPageSection, s.m_strWebPageFileNameInPageSection,
                                 s.m_nGroupNoInPageSection, s.m_nPageNoInPageSection,
                                 s.m_nPageNoInGroupInPageSection)) {
        case kMyWebPageFileNameTaken:
          TellOnce("ウェブページタイトル名：" + oldTitle + "　のファイル名が変更されています。\n\n" +
                   s.m_strWebPageFileNameInPageSection + "　へ変更しました。");
          break;
        case kMyWebPageTitleTaken:
          TellOnce("ウェブページファイル名：" + oldFileName + "　のタイトルが変更されています。\n\n" +
                   s.m_strWebPageTitleInPageSection + "　へ変更しました。");
          break;
        case kMyWebPageNotFound:
          TellOnce("該当するウェブページファイル名　ウェブページタイトル名がありません。");
          break;
        case kMyWebPageFound: break;
      }
    }
  }
}

void CTavimorDoc::MakeMyWebData() {
  const platform::MessageScope oneBoxPerFault;
  CMyWebGroupFile structure(m_strTitle);
  if (!structure.LoadMyWebGroupFileDefInDoc()) return;

  // One walk over the entries drops each section into the buckets of the pages it targets.
  std::vector<CMyWebPageData*> pages;
  std::unordered_map<std::string, std::vector<std::size_t>> pagesByTarget;
  for (const auto& group : structure.m_MyWebGroupDataList) {
    for (const auto& page : group->m_MyWebPageDataList) {
      pagesByTarget[TargetKey(page->m_strPageTitle, page->m_strPageFileName)].push_back(pages.size());
      pages.push_back(page.get());
    }
  }
  std::vector<PageBucket> buckets(pages.size());
  for (std::size_t nLog = 0; nLog < m_LogList.size(); ++nLog) {
    CLog& log = *m_LogList[nLog];
    for (const auto& pSection : log.m_MyWebPageSectionList) {
      // A section is examined against pages only: without a page nothing asks for its target.
      if (!pages.empty()) ReportEmptyTarget(*pSection);
      const auto hit = pagesByTarget.find(
          TargetKey(pSection->m_strWebPageTitleInPageSection, pSection->m_strWebPageFileNameInPageSection));
      if (hit == pagesByTarget.end()) continue;
      for (std::size_t nPage : hit->second) {
        PageBucket& bucket = buckets[nPage];
        if (bucket.lastLog != nLog) bucket.lastLog = nLog, bucket.logCounter = 0;
        auto copy = std::make_unique<CMyWebPageSectionData>(*pSection);
        copy->m_lLogOdometer = log.GetOdometer();
        copy->m_dtLogEventDate = log.m_dtEventDate;
        copy->m_strLogEventTitle = log.GetEventTitle();
        copy->m_nLogCountALL = log.m_nCountALL;
        copy->m_spanSyoyouJikan = log.GetSyoyouJikan();
        // An entry's time counts once per page however many of its sections the page holds.
        if (bucket.logCounter == 0) bucket.total = AddSpan(bucket.total, copy->m_spanSyoyouJikan);
        copy->m_nCountInLog = bucket.logCounter++;
        bucket.copies.push_back(std::move(copy));
      }
    }
  }

  int nCountAll = 0;
  std::size_t nPage = 0;
  const COleDateTime now = platform::Now();
  for (const auto& group : structure.m_MyWebGroupDataList) {
    int nCountInGroup = 0;
    Period groupPeriod;
    group->m_spanGoukeiJikan = COleDateTimeSpan();
    for (const auto& page : group->m_MyWebPageDataList) {
      PageBucket& bucket = buckets[nPage++];
      Period pagePeriod;
      int nCountInPage = 0;
      for (auto& copy : bucket.copies) {
        copy->m_strGroupFileNameInPageSection = group->m_strGroupFileName;
        copy->m_strGroupTitleInPageSection = group->m_strGroupTitle;
        copy->m_nCountAll = nCountAll++;
        copy->m_nCountInGroup = nCountInGroup++;
        copy->m_nCountInPage = nCountInPage++;
        groupPeriod.Take(copy->m_dtLogEventDate);
        pagePeriod.Take(copy->m_dtLogEventDate);
        copy->m_dtKousinNichiji = now;
        page->m_MyWebPageSectionDataList.push_back(std::move(copy));
      }
      page->m_spanGoukeiJikan = bucket.total;
      page->m_dtKikanStart = pagePeriod.first;
      page->m_dtKikanEnd = pagePeriod.last;
      group->m_spanGoukeiJikan = AddSpan(group->m_spanGoukeiJikan, page->m_spanGoukeiJikan);
    }
    group->m_dtKikanStart = groupPeriod.first;
    group->m_dtKikanEnd = groupPeriod.last;
  }
  structure.SaveMyWebGroupFile();
}
