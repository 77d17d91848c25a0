// The browse-data command: the browse name, the confirmation, the run of the chosen targets and the
// opening of the result.
#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "document/DocWaitCursor.h"
#include "export/BrowseFile.h"
#include "export/BrowseNameChecks.h"
#include "export/CDataByLogType1.h"
#include "platform/Seams.h"
#include "tables/ConstStrings.h"

namespace {

constexpr const char* kDefaultName = "DefaultCarNameForBrawse";
constexpr const char* kBadNameText =
    "CarName（ブラウザ出力用フォルダ名）が不正です。\n\nブラウズデータの出力ができません。";

}  // namespace

std::string CTavimorDoc::GetBrowseRootFolder() const {
  return m_strProgramFolder + m_strCarNameForBrawse + "/" + m_strBrowseDataFolder;
}

BOOL CTavimorDoc::CheckCarNameForBrowse() {
  // A folder string from the profile that would leave the browse root cannot be mended by a name.
  for (const std::string* folder : {&m_strBrowseDataFolder, &m_strBrowsePcDataFolder,
                                    &m_strBrowsePc2DataFolder, &m_strBrowseKeitaiDataFolder}) {
    if (!IsContainedFolder(*folder)) return FALSE;
  }
  if (m_strCarNameForBrawse != kDefaultName && IsUsableBrowseName(m_strCarNameForBrawse)) return TRUE;
  std::string strName = m_strCarNameForBrawse;
  if (!m_host.RunCarNameDialog(0, strName)) return FALSE;
  // A name from a .car file or an editor is used only when it stays one folder under the program's.
  if (!IsUsableBrowseName(strName)) return FALSE;
  m_strCarNameForBrawse = strName;
  SetModifiedFlag();
  return TRUE;
}

void CTavimorDoc::OnToolBrowse() {
  // The run is one user action: a fault that every entry would repeat is told once.
  platform::MessageScope scope;
  if (!CheckCarNameForBrowse()) {
    platform::MessageBox(kBadNameText);
    return;
  }
  CDataByLogType1& stored = *m_pDataByLogType1;
  CDataByLogType1 settings = stored;
  const bool bOutput = m_host.RunBrowseConfirmDialog(settings);
  // The dialog's "設定" button may have changed these even when it was cancelled.
  stored.m_bFileOutPc1 = settings.m_bFileOutPc1;
  stored.m_bFileOutPc2 = settings.m_bFileOutPc2;
  stored.m_bFileOutKeitai1 = settings.m_bFileOutKeitai1;
  stored.m_bFileOutWeb1 = settings.m_bFileOutWeb1;
  stored.m_iSecurityLevelPc1 = settings.m_iSecurityLevelPc1;
  stored.m_iSecurityLevelPc2 = settings.m_iSecurityLevelPc2;
  stored.m_iSecurityLevelKeitai1 = settings.m_iSecurityLevelKeitai1;
  stored.m_iSecurityLevelWeb1 = settings.m_iSecurityLevelWeb1;
  stored.m_bKoujunPc2 = settings.m_bKoujunPc2;
  stored.m_bKoujunKeitai1 = settings.m_bKoujunKeitai1;
  stored.m_bKoujunWeb1 = settings.m_bKoujunWeb1;
  if (bOutput) {
    stored.m_bOpenBrowser = settings.m_bOpenBrowser;
    stored.m_bOpenFolder = settings.m_bOpenFolder;
  }
  SetModifiedFlag();
  if (!bOutput) return;

  DocWaitCursor wait(m_host);
  try {
    if (stored.m_bFileOutPc1 == 1) {
      FileOutBrowsePc1Html();
      FileOutBrowseXmlIchiran();
      FileOutBrowseXmlSoukou();
      FileOutBrowseXmlTeikiOil();
      FileOutBrowseXmlTeiki();
      FileOutBrowseXmlSensya();
      FileOutBrowseXmlKyuuyu();
      FileOutBrowseXmlAlarm();
      FileOutBrowseXsl();
      FileOutBrowseCss();
      if (m_iBrowseDefGraphTypeSvgOrVml == 1) {
        FileOutBrowseSvgSoukou();
        FileOutBrowseSvgNenpi();
      } else if (m_iBrowseDefGraphTypeSvgOrVml == 0) {
        platform::MessageBox(
            "CTavimorDoc::OnToolBrowse() "
            "Vmlﾌｧｲﾙ出力はまだ実装されていません。HtmlﾌｧｲﾙもVml用にコーディングする必要あり");
      } else {
        platform::MessageBox("CTavimorDoc::OnToolBrowse() Bad Code m_iBrowseDefGraphTypeSvgOrVml");
      }
    }
    if (stored.m_bFileOutKeitai1 == 1) {
      FileOutBrowseKeitaiMenu();
      FileOutBrowseKeitai();
    }
    if (stored.m_bFileOutPc2 == 1) {
      FileOutBrowsePc2Menu();
      FileOutBrowsePc2();
    }
    FileOutBrowseIndexAll();
  } catch (const BrowseRunStopped&) {
    return;  // the writer has told the user; nothing is opened
  }
  const std::string strRoot = GetBrowseRootFolder();
  if (stored.m_bOpenBrowser == 1) ShellOpenReporting(strRoot + g_strBrowseFileName[0]);
  if (stored.m_bOpenFolder == 1) ShellOpenReporting(strRoot);
}
