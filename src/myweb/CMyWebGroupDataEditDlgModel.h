#pragma once
// The group edit dialog's data and its OK checks; the picture half is shared with the page and section
// dialogs.
#include <string>

#include "myweb/CMyWebPictureDlgModel.h"

class CMyWebGroupData;

class CMyWebGroupDataEditDlgModel : public CMyWebPictureDlgModel {
 public:
  /// The control that gets the focus after a refused OK.
  enum Focus { kFocusNone, kFocusTitle, kFocusFileName, kFocusGazouTitle, kFocusSansyou1 };
  static constexpr int kTitleMax = 50;
  static constexpr int kFileNameMax = 20;
  static constexpr int kGazouTitleMax = 50;
  static constexpr int kGazouFileNameMax = 20;
  static constexpr int kCommentMax = 1000;

  CMyWebGroupDataEditDlgModel();
  /// The first failing rule shows its message and names the control for the focus; kFocusNone passes.
  Focus CheckInput() const;
  /// The ten editable fields from and to a group.
  void FromGroup(const CMyWebGroupData& group);
  void ToGroup(CMyWebGroupData& group) const;

  std::string m_strGroupTitle;
  std::string m_strGroupFileName;
  std::string m_strComment;
  int m_bYuukou = 0;
  int m_bNewMark = 0;
  int m_bJikanSyuukeiJogai = 0;
  int m_bHidukeHyoujiJogai = 0;
};

/// The rules after the title and file name, shared by the group and page checks: the file name's form,
/// then the picture fields when "画像あり" is set.
CMyWebGroupDataEditDlgModel::Focus CheckNameAndPicture(const std::string& strFileName,
                                                       const char* badNameText,
                                                       const CMyWebPictureDlgModel& picture);
