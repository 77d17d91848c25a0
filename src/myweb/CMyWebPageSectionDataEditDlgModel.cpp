/*
 * Holds a working copy of a section while it is edited. FromSection fills the copy,
 * OnWebPageSelect can replace its target page, OnOK refuses it while the target is incomplete, and
 * ToSection writes it back. The picture fields are inherited, so the picture methods of the base
 * class work on the same copy.
 */
#include "myweb/CMyWebPageSectionDataEditDlgModel.h"

#include "myweb/CToolMyWebOptionDlgModel.h"
#include "platform/Seams.h"

CMyWebPageSectionDataEditDlgModel::CMyWebPageSectionDataEditDlgModel()
    : CMyWebPictureDlgModel("CMyWebPageSectionDataEditDlg") {
  // The base class shows this text when PhotoFileSansyou gets a type other than 1 or 2.
  m_strBadSansyouTypeText =
      "CMyWebPageSectionDataEditDlg::WebPageSectionPhotoFileSansyou(int nSansyouType) : nSansyouTypeエラー";
}

void CMyWebPageSectionDataEditDlgModel::OnWebPageSelect() {
  CToolMyWebOptionDlgModel chooser;
  chooser.m_iMode = CToolMyWebOptionDlgModel::kModeChooser;
  chooser.m_strDocTitle = m_strDocTitle;
  // A missing function counts as a cancel, and both leave the earlier target as it was.
  if (!runPageChooser || !runPageChooser(chooser)) return;
  // The chooser's OnOK clears both texts when no page is selected, so the target can become empty
  // here; OnOK below then refuses it.
  m_strWebPageTitleInPageSection = chooser.m_strSelectPageTitle;
  m_strWebPageFileNameInPageSection = chooser.m_strSelectPageFileName;
}

bool CMyWebPageSectionDataEditDlgModel::OnOK() const {
  if (!m_strWebPageTitleInPageSection.empty() && !m_strWebPageFileNameInPageSection.empty()) return true;
  platform::MessageBox("ウェブページタイトルもしくはウェブページファイル名が空白です。選択してください。");
  return false;
}

void CMyWebPageSectionDataEditDlgModel::FromSection(const CMyWebPageSectionData& s) {
  m_strSectionTitle = s.m_strSectionTitle;
  m_strGazouTitle = s.m_strGazouTitle;
  m_strGazouFileName = s.m_strGazouFileName;
  m_strSectionReport = s.m_strSectionReport;
  m_bYuukou = s.m_bYuukou;
  m_bNewMark = s.m_bNewMark;
  m_bGazouAri = s.m_bGazouAri;
  m_bJikanSyuukeiJogai = s.m_bJikanSyuukeiJogai;
  m_strWebPageTitleInPageSection = s.m_strWebPageTitleInPageSection;
  m_strWebPageFileNameInPageSection = s.m_strWebPageFileNameInPageSection;
  for (std::size_t i = 0; i < kLinkCount; ++i) {
    m_strLinkURL[i] = s.m_strLinkURL[i];
    m_strLinkTitle[i] = s.m_strLinkTitle[i];
    m_bLinkYuukou[i] = s.m_bLinkYuukou[i];
  }
}

void CMyWebPageSectionDataEditDlgModel::ToSection(CMyWebPageSectionData& s) const {
  s.m_strSectionTitle = m_strSectionTitle;
  s.m_strGazouTitle = m_strGazouTitle;
  s.m_strGazouFileName = m_strGazouFileName;
  s.m_strSectionReport = m_strSectionReport;
  s.m_bYuukou = m_bYuukou;
  s.m_bNewMark = m_bNewMark;
  s.m_bGazouAri = m_bGazouAri;
  s.m_bJikanSyuukeiJogai = m_bJikanSyuukeiJogai;
  s.m_strWebPageTitleInPageSection = m_strWebPageTitleInPageSection;
  s.m_strWebPageFileNameInPageSection = m_strWebPageFileNameInPageSection;
  // Counted afresh from the flags, so flags 1, 0, 1, 0, 0 give 2. It is a number of valid links,
  // not the index of the last one. Section fields not named in this method, such as the time span,
  // keep their values.
  s.m_nLinkCount = 0;
  for (std::size_t i = 0; i < kLinkCount; ++i) {
    s.m_strLinkURL[i] = m_strLinkURL[i];
    s.m_strLinkTitle[i] = m_strLinkTitle[i];
    s.m_bLinkYuukou[i] = m_bLinkYuukou[i];
    if (m_bLinkYuukou[i] == 1) ++s.m_nLinkCount;
  }
}
