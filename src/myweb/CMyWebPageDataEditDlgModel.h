#pragma once
// The page edit dialog's data and its OK checks; its picture half and messages of the folders are the
// group dialog's.
#include <string>

#include "myweb/CMyWebGroupDataEditDlgModel.h"

class CMyWebPageData;

class CMyWebPageDataEditDlgModel : public CMyWebPictureDlgModel {
 public:
  using Focus = CMyWebGroupDataEditDlgModel::Focus;
  static constexpr int kTitleMax = 50;
  static constexpr int kFileNameMax = 20;
  static constexpr int kGazouTitleMax = 50;
  static constexpr int kGazouFileNameMax = 20;
  static constexpr int kReportMax = 2000;

  CMyWebPageDataEditDlgModel();
  /// The first failing rule shows its message and names the control for the focus.
  Focus CheckInput() const;
  /// The ten editable fields from and to a page.
  void FromPage(const CMyWebPageData& page);
  void ToPage(CMyWebPageData& page) const;

  std::string m_strPageTitle;
  std::string m_strPageFileName;
  std::string m_strPageReport;
  int m_bYuukou = 0;
  int m_bNewMark = 0;
  int m_bJikanSyuukeiJogai = 0;
  int m_bHidukeHyoujiJogai = 0;
};
