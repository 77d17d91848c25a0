/*
 * Holds a working copy of the browse output settings while the export is being confirmed. Values
 * come in from the stored settings, may be changed through the second dialog's model, and go back
 * with ToSettings. One table of member pointers drives the copying in both directions, so the
 * pairing of the target values is written down once. The summary lines are derived text:
 * OnButtonSettei rebuilds them after OK, but FromSettings does not, so MakeSummaryText has to
 * follow it.
 */
#include "export/CBrowseFileOutKakuninDlgModel.h"

#include "export/CDataByLogType1.h"
#include "export/CToolBrowseOptionDlg2Model.h"

namespace {

// A level outside 0 to 2 gives the error text in the summary line and does not stop the dialog.
std::string SecurityText(int iLevel) {
  switch (iLevel) {
    case kBrowseSecurityNone: return "　　セキュリティレベル　制限なし";
    case kBrowseSecurityMedium: return "　　セキュリティレベル　中";
    case kBrowseSecurityHigh: return "　　セキュリティレベル　高";
    default: return "　　エラー";
  }
}

// Only 1 means descending; any other value, 2 for example, is shown as ascending.
std::string OrderText(int bKoujun) { return bKoujun == 1 ? "　（降順）" : "　（昇順）"; }

std::string OutText(int bFileOut) { return bFileOut == 1 ? "出力する" : "出力しない"; }

using K = CBrowseFileOutKakuninDlgModel;
using D = CToolBrowseOptionDlg2Model;

// The eleven per-target values: this dialog's member, the stored field and the second dialog's member.
struct TargetValue {
  int K::*own;
  int CDataByLogType1::*stored;
  int D::*dlg2;
};

// A row added here takes part in every copy at once. The two open-after-run switches are not in
// the table and are copied by hand.
constexpr TargetValue kTargetValues[] = {
    {&K::m_bFileOutPc1, &CDataByLogType1::m_bFileOutPc1, &D::m_bFileOutPc1},
    {&K::m_bFileOutPc2, &CDataByLogType1::m_bFileOutPc2, &D::m_bFileOutPc2},
    {&K::m_bFileOutKeitai1, &CDataByLogType1::m_bFileOutKeitai1, &D::m_bFileOutKeitai1},
    {&K::m_bFileOutWeb1, &CDataByLogType1::m_bFileOutWeb1, &D::m_bFileOutWeb1},
    {&K::m_iSecurityLevelPc1, &CDataByLogType1::m_iSecurityLevelPc1, &D::m_iSecurityLevelPc1},
    {&K::m_iSecurityLevelPc2, &CDataByLogType1::m_iSecurityLevelPc2, &D::m_iSecurityLevelPc2},
    {&K::m_iSecurityLevelKeitai1, &CDataByLogType1::m_iSecurityLevelKeitai1, &D::m_iSecurityLevelKeitai1},
    {&K::m_iSecurityLevelWeb1, &CDataByLogType1::m_iSecurityLevelWeb1, &D::m_iSecurityLevelWeb1},
    {&K::m_bKoujunPc2, &CDataByLogType1::m_bKoujunPc2, &D::m_bKoujunPc2},
    {&K::m_bKoujunKeitai1, &CDataByLogType1::m_bKoujunKeitai1, &D::m_bKoujunKeitai1},
    {&K::m_bKoujunWeb1, &CDataByLogType1::m_bKoujunWeb1, &D::m_bKoujunWeb1},
};

}  // namespace

void CBrowseFileOutKakuninDlgModel::FromSettings(const CDataByLogType1& settings) {
  for (const TargetValue& v : kTargetValues) this->*v.own = settings.*v.stored;
  m_bOpenBrowser = settings.m_bOpenBrowser;
  m_bOpenFolder = settings.m_bOpenFolder;
}

void CBrowseFileOutKakuninDlgModel::ToSettings(CDataByLogType1& settings) const {
  for (const TargetValue& v : kTargetValues) settings.*v.stored = this->*v.own;
  settings.m_bOpenBrowser = m_bOpenBrowser;
  settings.m_bOpenFolder = m_bOpenFolder;
}

void CBrowseFileOutKakuninDlgModel::MakeSummaryText() {
  m_strSummaryPc1 =
      "PC1 ( XMLメインブラウズ )　：　" + OutText(m_bFileOutPc1) + SecurityText(m_iSecurityLevelPc1);
  m_strSummaryPc2 = "PC2 ( HTML )　　　　　：　" + OutText(m_bFileOutPc2) +
                    SecurityText(m_iSecurityLevelPc2) + OrderText(m_bKoujunPc2);
  m_strSummaryKeitai1 = "keitai1 ( HTML　携帯用１ )　：　" + OutText(m_bFileOutKeitai1) +
                        SecurityText(m_iSecurityLevelKeitai1) + OrderText(m_bKoujunKeitai1);
  // The web1 line is fixed text, whatever its output, security and order values hold; those values
  // are still copied and stored.
  m_strSummaryWeb1 = "web1 ( HTML　Ｗｅｂ用１ )　：　現ﾊﾞｰｼﾞｮﾝでは実装されていません";
}

bool CBrowseFileOutKakuninDlgModel::OnButtonSettei(
    const std::function<bool(CToolBrowseOptionDlg2Model&)>& runDlg2) {
  // The second dialog edits its own model, so leaving it without OK keeps both the members and the
  // summary lines unchanged.
  CToolBrowseOptionDlg2Model dlg;
  for (const TargetValue& v : kTargetValues) dlg.*v.dlg2 = this->*v.own;
  if (!runDlg2(dlg)) return false;
  for (const TargetValue& v : kTargetValues) this->*v.own = dlg.*v.dlg2;
  MakeSummaryText();
  return true;
}
