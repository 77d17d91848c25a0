#pragma once
// The page-section edit dialog's data: the section's fields, the target page chosen through the settings
// dialog in its chooser mode, the picture half shared with the group and page dialogs, and the OK rule.
#include <array>
#include <functional>
#include <string>

#include "myweb/CMyWebPageSectionData.h"
#include "myweb/CMyWebPictureDlgModel.h"

class CToolMyWebOptionDlgModel;

class CMyWebPageSectionDataEditDlgModel : public CMyWebPictureDlgModel {
 public:
  static constexpr std::size_t kLinkCount = CMyWebPageSectionData::kLinkCount;
  static constexpr int kSectionTitleMax = 100;
  static constexpr int kGazouTitleMax = 100;
  static constexpr int kReportMax = 2000;
  static constexpr int kLinkTextMax = 100;

  CMyWebPageSectionDataEditDlgModel();
  /// Whether the title and address edits of link i may be used.
  bool IsLinkEnabled(int i) const { return m_bLinkYuukou[static_cast<std::size_t>(i)] == 1; }
  /// " ウェブ\nページ\n 選択": the settings dialog in chooser mode; on OK its page becomes the target.
  void OnWebPageSelect();
  /// False (after the message) while the target page is missing.
  bool OnOK() const;
  /// The fields the edit copies from and back into a section; m_nLinkCount follows the link flags.
  void FromSection(const CMyWebPageSectionData& section);
  void ToSection(CMyWebPageSectionData& section) const;

  std::string m_strSectionTitle;
  std::string m_strSectionReport;
  int m_bYuukou = 1;
  int m_bJikanSyuukeiJogai = 0;
  int m_bNewMark = 0;
  std::array<std::string, kLinkCount> m_strLinkURL;
  std::array<std::string, kLinkCount> m_strLinkTitle;
  std::array<int, kLinkCount> m_bLinkYuukou{};
  std::string m_strWebPageTitleInPageSection;
  std::string m_strWebPageFileNameInPageSection;
  /// The title of the book the section belongs to: the chooser lists that book's pages.
  std::string m_strDocTitle;

  /// The settings dialog in chooser mode; true when it ends with OK ("選択").
  std::function<bool(CToolMyWebOptionDlgModel&)> runPageChooser;
};
