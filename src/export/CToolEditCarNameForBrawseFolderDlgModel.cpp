/*
 * Sets the two labels of the car name editor for its mode and tests the name on OK. m_iMode must
 * be set before either call, as it chooses the labels and decides which default names are refused.
 */
#include "export/CToolEditCarNameForBrawseFolderDlgModel.h"

#include "export/BrowseNameChecks.h"
#include "platform/Seams.h"

namespace {

constexpr const char* kForbiddenText =
    "フォルダ名に使用できない文字が含まれています。\n"
    "\\　/　:　,　;　*　?　\"　<　>　|　.　は使用できません。半角英数字での入力をお願いします。";
constexpr const char* kZenkakuText = "全角文字が含まれています。半角英数字での入力をお願いします。";
constexpr const char* kDefaultText =
    "ﾃﾞﾌｫﾙﾄの名称のままです。ﾃﾞﾌｫﾙﾄ以外の半角英数字20文字以内に変更してください。";

// Returns false so that a failed test can show its message and leave OnOK in one statement.
bool Refuse(const char* text) {
  platform::MessageBox(text, platform::MB_OK, platform::MB_ICONWARNING);
  return false;
}

}  // namespace

void CToolEditCarNameForBrawseFolderDlgModel::OnInitDialog() {
  if (m_iMode == kModeMyWeb) {
    m_strLabel1 = "マイウェブ用CarName";
    m_strLabel2 = "マイウェブのHtmlファイル名の一部に使用される名称です。";
  } else {
    m_strLabel1 = "ﾌﾞﾗｳｽﾞﾌｫﾙﾀﾞ用CarName";
    m_strLabel2 = "ブラウズデータを出力するフォルダ名の一部に使用される名称です。";
  }
}

bool CToolEditCarNameForBrawseFolderDlgModel::OnOK() const {
  if (!CheckNoForbiddenChar(m_strCarName)) return Refuse(kForbiddenText);
  if (!CheckHankakuOnly(m_strCarName)) return Refuse(kZenkakuText);
  // The browse default is refused in both modes, the home page default in its own mode only. The
  // comparison is exact, including case.
  if (m_strCarName == "DefaultCarNameForBrawse" ||
      (m_iMode == kModeMyWeb && m_strCarName == "DefaultCarNameForMyWeb"))
    return Refuse(kDefaultText);
  return true;
}
