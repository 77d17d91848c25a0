/*
 * Carries a group's editable fields between a CMyWebGroupData and the edit dialog, and decides
 * whether OK may be accepted. FromGroup fills the model, CheckInput tests it, and ToGroup writes
 * it back. ToGroup does no checking itself, so CheckInput has to return kFocusNone first. The
 * checks stop at the first failure, so one OK shows at most one message.
 */
#include "myweb/CMyWebGroupDataEditDlgModel.h"

#include "myweb/CMyWebGroupData.h"
#include "myweb/WebFileName.h"
#include "platform/Seams.h"

using Focus = CMyWebGroupDataEditDlgModel::Focus;

Focus CheckNameAndPicture(const std::string& strFileName, const char* badNameText,
                          const CMyWebPictureDlgModel& picture) {
  // The form check comes before the picture flag is looked at, so a bad name is refused with or
  // without a picture.
  if (!CheckWebFileName(strFileName)) {
    platform::MessageBox(badNameText);
    return Focus::kFocusFileName;
  }
  // Without a picture its title and file name may stay empty, and ToGroup still copies them as
  // they stand.
  if (!picture.m_bGazouAri) return Focus::kFocusNone;
  if (picture.m_strGazouTitle.empty()) {
    platform::MessageBox("画像タイトルが空白です。入力してください。");
    return Focus::kFocusGazouTitle;
  }
  if (picture.m_strGazouFileName.empty()) {
    platform::MessageBox("画像ファイル名が空白です。選択してください。");
    return Focus::kFocusSansyou1;
  }
  return Focus::kFocusNone;
}

CMyWebGroupDataEditDlgModel::CMyWebGroupDataEditDlgModel()
    : CMyWebPictureDlgModel("CMyWebGroupDataEditDlg") {}

Focus CMyWebGroupDataEditDlgModel::CheckInput() const {
  if (m_strGroupTitle.empty()) {
    platform::MessageBox("グループタイトルが空白です。入力してください。");
    return kFocusTitle;
  }
  if (m_strGroupFileName.empty()) {
    platform::MessageBox("グループファイル名が空白です。入力してください。");
    return kFocusFileName;
  }
  // An empty name has already returned with its own message, so the bad-name text appears only for
  // a name that was typed.
  return CheckNameAndPicture(
      m_strGroupFileName,
      "グループファイル名に使用できない文字列であるか、または使用できない文字が含まれています。"
      "\n\nまた、拡張子（.html)は入力する必要はありません。",
      *this);
}

void CMyWebGroupDataEditDlgModel::FromGroup(const CMyWebGroupData& g) {
  m_strGroupTitle = g.m_strGroupTitle;
  m_strGroupFileName = g.m_strGroupFileName;
  m_strGazouTitle = g.m_strGazouTitle;
  m_strGazouFileName = g.m_strGazouFileName;
  m_strComment = g.m_strComment;
  m_bYuukou = g.m_bYuukou;
  m_bNewMark = g.m_bNewMark;
  m_bGazouAri = g.m_bGazouAri;
  m_bJikanSyuukeiJogai = g.m_bJikanSyuukeiJogai;
  m_bHidukeHyoujiJogai = g.m_bHidukeHyoujiJogai;
}

// Pages, numbers, period and update time of the group are not touched, so an existing group can be
// edited in place.
void CMyWebGroupDataEditDlgModel::ToGroup(CMyWebGroupData& g) const {
  g.m_strGroupTitle = m_strGroupTitle;
  g.m_strGroupFileName = m_strGroupFileName;
  g.m_strGazouTitle = m_strGazouTitle;
  g.m_strGazouFileName = m_strGazouFileName;
  g.m_strComment = m_strComment;
  g.m_bYuukou = m_bYuukou;
  g.m_bNewMark = m_bNewMark;
  g.m_bGazouAri = m_bGazouAri;
  g.m_bJikanSyuukeiJogai = m_bJikanSyuukeiJogai;
  g.m_bHidukeHyoujiJogai = m_bHidukeHyoujiJogai;
}
