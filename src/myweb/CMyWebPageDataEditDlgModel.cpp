/*
 * Does for a page what the group dialog's model does for a group: FromPage loads the fields,
 * CheckInput judges them, ToPage stores them. The Focus values and the checks on file name form
 * and picture come from the group model, so a change there affects both dialogs.
 */
#include "myweb/CMyWebPageDataEditDlgModel.h"

#include "myweb/CMyWebPageData.h"
#include "platform/Seams.h"

// The folder messages of the page dialog name the group dialog, as the shared code always did.
CMyWebPageDataEditDlgModel::CMyWebPageDataEditDlgModel() : CMyWebPictureDlgModel("CMyWebGroupDataEditDlg") {}

CMyWebPageDataEditDlgModel::Focus CMyWebPageDataEditDlgModel::CheckInput() const {
  if (m_strPageTitle.empty()) {
    platform::MessageBox("ページタイトルが空白です。入力してください。");
    return Focus::kFocusTitle;
  }
  if (m_strPageFileName.empty()) {
    platform::MessageBox("ページファイル名が空白です。入力してください。");
    return Focus::kFocusFileName;
  }
  // Reached only with a title and a file name present; passes this model as the picture half, so
  // its own picture flag and texts are tested.
  return CheckNameAndPicture(
      m_strPageFileName,
      "ページファイル名に使用できない文字列であるか、または使用できない文字が含まれています。"
      "\n\nまた、拡張子（.html)は入力する必要はありません。",
      *this);
}

void CMyWebPageDataEditDlgModel::FromPage(const CMyWebPageData& p) {
  m_strPageTitle = p.m_strPageTitle;
  m_strPageFileName = p.m_strPageFileName;
  m_strGazouTitle = p.m_strGazouTitle;
  m_strGazouFileName = p.m_strGazouFileName;
  m_strPageReport = p.m_strPageReport;
  m_bYuukou = p.m_bYuukou;
  m_bNewMark = p.m_bNewMark;
  m_bGazouAri = p.m_bGazouAri;
  m_bJikanSyuukeiJogai = p.m_bJikanSyuukeiJogai;
  m_bHidukeHyoujiJogai = p.m_bHidukeHyoujiJogai;
}

// The page comment, numbers, parent group texts and sections stay as they are;
// CMyWebGroupFile::Renumber sets the numbers and parent texts.
void CMyWebPageDataEditDlgModel::ToPage(CMyWebPageData& p) const {
  p.m_strPageTitle = m_strPageTitle;
  p.m_strPageFileName = m_strPageFileName;
  p.m_strGazouTitle = m_strGazouTitle;
  p.m_strGazouFileName = m_strGazouFileName;
  p.m_strPageReport = m_strPageReport;
  p.m_bYuukou = m_bYuukou;
  p.m_bNewMark = m_bNewMark;
  p.m_bGazouAri = m_bGazouAri;
  p.m_bJikanSyuukeiJogai = m_bJikanSyuukeiJogai;
  p.m_bHidukeHyoujiJogai = m_bHidukeHyoujiJogai;
}
