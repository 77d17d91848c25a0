#pragma once
// One group of the home page: a menu page with its ordered pages.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "myweb/CMyWebPageData.h"
#include "platform/Archive.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

class CMyWebGroupData : public CObject {
  TAV_DECLARE_SERIAL(CMyWebGroupData)

 public:
  /// Every member at its default (see Init), an empty page list.
  CMyWebGroupData() = default;
  CMyWebGroupData(const CMyWebGroupData&) = delete;
  /// Copies every field but the page list.
  CMyWebGroupData& operator=(const CMyWebGroupData& src);

  /// Every field to its default (the valid flag 1, all else 0 or empty); the page list stays.
  void Init();
  /// Page list, version WORD 1, then the fields; a loaded version is read and ignored.
  void Serialize(CArchive& ar) override;

  /// True when a page of this group other than pExcept has exactly this title.
  bool IsPageTitleUsed(std::string_view strTitle, const CMyWebPageData* pExcept) const;
  /// True when a page of this group other than pExcept has exactly this file name.
  bool IsPageFileNameUsed(std::string_view strFileName, const CMyWebPageData* pExcept) const;
  /// Stamps the page with the current local time and appends it.
  void AddPage(std::unique_ptr<CMyWebPageData> pPage);

  /// Cell nSubItem of the group columns of the extracted-data list at display level 0, 1 or 2.
  std::string GetListDataForBase(int nSubItem, int nHyoujiLevel) const;

  COleDateTime m_dtKousinNichiji;
  std::vector<std::unique_ptr<CMyWebPageData>> m_MyWebPageDataList;
  int m_nSelectPageIndex = 0;
  int m_nNextPageNo = 0;
  std::string m_strGroupTitle;
  std::string m_strGroupFileName;  ///< without ".html"
  std::string m_strYobi1;
  std::string m_strYobi2;
  std::string m_strYobi3;
  std::string m_strYobi4;
  std::string m_strGazouTitle;
  std::string m_strGazouFileName;
  std::string m_strComment;
  BOOL m_bYuukou = 1;
  BOOL m_bNewMark = 0;
  BOOL m_bGazouAri = 0;
  int m_nPageCountNo = 0;
  int m_nGroupNo = 0;
  COleDateTime m_dtKikanStart;
  COleDateTime m_dtKikanEnd;
  COleDateTimeSpan m_spanGoukeiJikan;
  BOOL m_bJikanSyuukeiJogai = 0;
  BOOL m_bHidukeHyoujiJogai = 0;
  std::array<int, 10> m_nYobi{};
};

/// Makes the three home-page records creatable by class name in the registry (adding twice is harmless).
/// Whoever reads a log entry, a document or a site-structure file registers them first.
void RegisterMyWebClasses(ClassRegistry& registry);
