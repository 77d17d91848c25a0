#include "export/CBrowseFileOutKakuninDlgModel.h"

#include "export/CDataByLogType1.h"
#include "export/CToolBrowseOptionDlg2Model.h"

namespace {

std::string SecurityText(int iLevel) {
  switch (iLevel) {
    case kBrowseSecurityNone: return "　　セキュリティレベル　制限なし";
    case kBrowseSecurityMedium: return "　　セキュリティレベル　中";
    case kBrowseSecurityHigh: return "　　セキュリティレベル　高";
    default: return "　　エラー";
  }
}

std::string OrderText(int bKoujun) { return bKoujun == 1 ? "　（降順）" : "　（昇順）"; }

std::string OutText(int bFileOut) { return bFileOut == 1 ? "出力する" : "出力しない"; }

}  // namespace

void CBrowseFileOutKakuninDlgModel::FromSettings(const CDataByLogType1& s) {
  m_bFileOutPc1 = s.m_bFileOutPc1;
  m_bFileOutPc2 = s.m_bFileOutPc2;
  m_bFileOutKeitai1 = s.m_bFileOutKeitai1;
  m_bFileOutWeb1 = s.m_bFileOutWeb1;
  m_iSecurityLevelPc1 = s.m_iSecurityLevelPc1;
  m_iSecurityLevelPc2 = s.m_iSecurityLevelPc2;
  m_iSecurityLevelKeitai1 = s.m_iSecurityLevelKeitai1;
  m_iSecurityLevelWeb1 = s.m_iSecurityLevelWeb1;
  m_bKoujunPc2 = s.m_bKoujunPc2;
  m_bKoujunKeitai1 = s.m_bKoujunKeitai1;
  m_bKoujunWeb1 = s.m_bKoujunWeb1;
  m_bOpenBrowser = s.m_bOpenBrowser;
  m_bOpenFolder = s.m_bOpenFolder;
}

void CBrowseFileOutKakuninDlgModel::ToSettings(CDataByLogType1& s) const {
  s.m_bFileOutPc1 = m_bFileOutPc1;
  s.m_bFileOutPc2 = m_bFileOutPc2;
  s.m_bFileOutKeitai1 = m_bFileOutKeitai1;
  s.m_bFileOutWeb1 = m_bFileOutWeb1;
  s.m_iSecurityLevelPc1 = m_iSecurityLevelPc1;
  s.m_iSecurityLevelPc2 = m_iSecurityLevelPc2;
  s.m_iSecurityLevelKeitai1 = m_iSecurityLevelKeitai1;
  s.m_iSecurityLevelWeb1 = m_iSecurityLevelWeb1;
  s.m_bKoujunPc2 = m_bKoujunPc2;
  s.m_bKoujunKeitai1 = m_bKoujunKeitai1;
  s.m_bKoujunWeb1 = m_bKoujunWeb1;
  s.m_bOpenBrowser = m_bOpenBrowser;
  s.m_bOpenFolder = m_bOpenFolder;
}

void CBrowseFileOutKakuninDlgModel::MakeSummaryText() {
  m_strSummaryPc1 = "PC1 ( XMLメインブラウズ )　：　" + OutText(m_bFileOutPc1) + SecurityText(m_iSecurityLevelPc1);
  m_strSummaryPc2 = "PC2 ( HTML )　　　　　：　" + OutText(m_bFileOutPc2) + SecurityText(m_iSecurityLevelPc2) +
                    OrderText(m_bKoujunPc2);
  m_strSummaryKeitai1 = "keitai1 ( HTML　携帯用１ )　：　" + OutText(m_bFileOutKeitai1) +
                        SecurityText(m_iSecurityLevelKeitai1) + OrderText(m_bKoujunKeitai1);
  m_strSummaryWeb1 = "web1 ( HTML　Ｗｅｂ用１ )　：　現ﾊﾞｰｼﾞｮﾝでは実装されていません";
}

bool CBrowseFileOutKakuninDlgModel::OnButtonSettei(const std::function<bool(CToolBrowseOptionDlg2Model&)>& runDlg2) {
  CToolBrowseOptionDlg2Model dlg;
  dlg.m_bFileOutPc2 = m_bFileOutPc2;
  dlg.m_bFileOutKeitai1 = m_bFileOutKeitai1;
  dlg.m_bFileOutPc1 = m_bFileOutPc1;
  dlg.m_bFileOutWeb1 = m_bFileOutWeb1;
  dlg.m_iSecurityLevelKeitai1 = m_iSecurityLevelKeitai1;
  dlg.m_iSecurityLevelPc1 = m_iSecurityLevelPc1;
  dlg.m_iSecurityLevelWeb1 = m_iSecurityLevelWeb1;
  dlg.m_iSecurityLevelPc2 = m_iSecurityLevelPc2;
  dlg.m_bKoujunKeitai1 = m_bKoujunKeitai1;
  dlg.m_bKoujunPc2 = m_bKoujunPc2;
  dlg.m_bKoujunWeb1 = m_bKoujunWeb1;
  if (!runDlg2(dlg)) return false;
  m_bFileOutPc2 = dlg.m_bFileOutPc2;
  m_bFileOutKeitai1 = dlg.m_bFileOutKeitai1;
  m_bFileOutPc1 = dlg.m_bFileOutPc1;
  m_bFileOutWeb1 = dlg.m_bFileOutWeb1;
  m_iSecurityLevelKeitai1 = dlg.m_iSecurityLevelKeitai1;
  m_iSecurityLevelPc1 = dlg.m_iSecurityLevelPc1;
  m_iSecurityLevelWeb1 = dlg.m_iSecurityLevelWeb1;
  m_iSecurityLevelPc2 = dlg.m_iSecurityLevelPc2;
  m_bKoujunKeitai1 = dlg.m_bKoujunKeitai1;
  m_bKoujunPc2 = dlg.m_bKoujunPc2;
  m_bKoujunWeb1 = dlg.m_bKoujunWeb1;
  MakeSummaryText();
  return true;
}
