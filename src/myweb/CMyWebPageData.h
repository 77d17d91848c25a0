#pragma once
// One page of the home page: its texts and flags, and the sections the extraction gathered onto it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "myweb/CMyWebPageSectionData.h"
#include "platform/Archive.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

class CMyWebPageData : public CObject {
  TAV_DECLARE_SERIAL(CMyWebPageData)

 public:
  /// Every member at its default (see Init), an empty section list.
  CMyWebPageData() = default;
  CMyWebPageData(const CMyWebPageData&) = delete;
  /// Copies every field but the section list and m_dtKousinNichiji.
  CMyWebPageData& operator=(const CMyWebPageData& src);

  /// Every field to its default (the valid flag 1, all else 0 or empty); the section list stays.
  void Init();
  /// Section list, version WORD 1, then the fields; a loaded version is read and ignored.
  void Serialize(CArchive& ar) override;

  /// Cell nSubItem of the page columns of the extracted-data list at display level 0, 1 or 2.
  std::string GetListDataForBase(int nSubItem, int nHyoujiLevel) const;

  COleDateTime m_dtKousinNichiji;
  /// Empty in the document's structure; filled only by the extraction.
  std::vector<std::unique_ptr<CMyWebPageSectionData>> m_MyWebPageSectionDataList;
  std::string m_strPageTitle;
  std::string m_strPageFileName;  ///< without ".html"
  std::string m_strYobi1;
  std::string m_strYobi2;
  std::string m_strYobi3;
  std::string m_strYobi4;
  std::string m_strGazouTitle;
  std::string m_strGazouFileName;
  std::string m_strPageComment;
  std::string m_strPageReport;
  BOOL m_bYuukou = 1;
  BOOL m_bNewMark = 0;
  BOOL m_bGazouAri = 0;
  int m_nPageNo = 0;
  int m_nPageNoInGroup = 0;
  int m_nGroupNo = 0;
  COleDateTime m_dtKikanStart;
  COleDateTime m_dtKikanEnd;
  COleDateTimeSpan m_spanGoukeiJikan;
  BOOL m_bJikanSyuukeiJogai = 0;
  BOOL m_bHidukeHyoujiJogai = 0;
  std::array<int, 10> m_nYobi{};
  std::string m_strOyaGroupTitle;
  std::string m_strOyaGroupFileName;
};
