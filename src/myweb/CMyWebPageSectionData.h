#pragma once
// One page section: the title, picture, report and links that a log entry contributes to one page of
// the home page. Entries own their sections; the extraction copies them into the pages.
#include <array>
#include <string>
#include <string_view>

#include "platform/Archive.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

class CMyWebPageSectionData : public CObject {
  TAV_DECLARE_SERIAL(CMyWebPageSectionData)

 public:
  static constexpr int kLinkCount = 5;

  /// Every member at its default (see Init).
  CMyWebPageSectionData() = default;
  /// Copies every field.
  CMyWebPageSectionData(const CMyWebPageSectionData&) = default;
  CMyWebPageSectionData& operator=(const CMyWebPageSectionData&) = default;

  /// Texts empty, numbers 0, dates and span 0.0 valid; the valid flag and m_nYobi2 1.
  void Init();
  /// Version WORD 1 then the fields; a loaded version is read and ignored.
  void Serialize(CArchive& ar) override;

  /// Cell nSubItem (0 to 32) of the section columns of the extracted-data list.
  std::string GetListDataForBase(int nSubItem) const;
  /// Title of column nSubItem of the page-section list window; the empty title (25) ends the columns.
  static std::string GetListColumnData(int nSubItem);
  /// Width in pixels of the column with this title.
  static int GetListColumnWide(std::string_view strClumnData);
  /// Cell nSubItem (0 to 24) of the page-section list window.
  std::string GetListData(int nSubItem) const;

  // Target page; the group texts are set only in extracted copies.
  std::string m_strGroupTitleInPageSection;
  std::string m_strGroupFileNameInPageSection;
  std::string m_strWebPageTitleInPageSection;
  std::string m_strWebPageFileNameInPageSection;
  int m_nPageNoInPageSection = 0;  ///< -1 when the last check found no page
  int m_nPageNoInGroupInPageSection = 0;
  int m_nGroupNoInPageSection = 0;  ///< -1 when the last check found no page
  int m_nYobi1 = 0;
  COleDateTime m_dtKousinNichiji;
  std::string m_strSectionTitle;
  std::string m_strGazouTitle;
  std::string m_strGazouFileName;
  std::string m_strSectionReport;
  BOOL m_bYuukou = 1;
  BOOL m_bNewMark = 0;
  BOOL m_bGazouAri = 0;
  COleDateTimeSpan m_spanSyoyouJikan;
  BOOL m_bJikanSyuukeiJogai = 0;
  int m_nYobi2 = 1;
  std::array<std::string, kLinkCount> m_strLinkURL;
  std::array<std::string, kLinkCount> m_strLinkTitle;
  std::array<BOOL, kLinkCount> m_bLinkYuukou{};
  int m_nLinkCount = 0;
  // Positions and log data below are filled only by the extraction.
  int m_nCountInPage = 0;
  int m_nCountInGroup = 0;
  int m_nCountInLog = 0;
  int m_nCountAll = 0;
  std::string m_strLogEventTitle;
  COleDateTime m_dtLogEventDate;
  LONG m_lLogOdometer = 0;
  WORD m_wYobi = 0;
  int m_nLogCountALL = 0;
};
