// The home-page commands of the document: the data command with its car-name check, the settings
// command, and the section operations the page-section window asks for.
#include <memory>
#include <string>
#include <utility>

#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "document/DocWaitCursor.h"
#include "myweb/CMyWebBaseListDlgModel.h"
#include "myweb/CMyWebGroupFile.h"
#include "myweb/CMyWebPageSectionDataEditDlgModel.h"
#include "myweb/CToolMyWebOptionDlgModel.h"
#include "myweb/WebFileName.h"
#include "platform/Files.h"
#include "platform/Seams.h"
#include "records/CLog.h"
#include "settings/CSetteiCarData.h"

namespace {

// Runs the home-page dialogs for a document and takes their results back into it. The data command
// must pass the car-name check before it extracts anything; it then fills a dialog model from the
// document and copies the options back on confirmation. The settings command goes through a
// working file instead: the document's group file is written out, edited by the dialog and loaded
// again, and the document's copy is replaced only when that load succeeds. The section operations
// work directly on the section list held by one entry.
constexpr char kDefaultName[] = "DefaultCarNameForMyWeb";
constexpr char kNotSavedText[] =
    "マイウェブ設定を作業用ファイルに保存できなかったため、マイウェブ設定を開けません。\n\n"
    "文書のマイウェブ設定は変更されていません。";
constexpr char kNotReadText[] =
    "マイウェブ設定の作業用ファイルが見つからないか読み込めなかったため、マイウェブ設定の変更を取り込めません"
    "でした。\n\n"
    "文書のマイウェブ設定は変更されていません。";

bool IsUsableMyWebName(const std::string& strName) { return !strName.empty() && CheckWebCarName(strName); }

}  // namespace

// A stored name that is usable and differs from the default is accepted without asking. Otherwise
// the dialog edits a copy, so cancelling or entering an unusable name returns FALSE and leaves the
// member as it was.
BOOL CTavimorDoc::CheckCarNameForMyWeb() {
  if (m_strCarNameForMyWeb != kDefaultName && IsUsableMyWebName(m_strCarNameForMyWeb)) return TRUE;
  std::string strName = m_strCarNameForMyWeb;
  if (!m_host.RunCarNameDialog(1, strName)) return FALSE;
  // The name becomes part of the site map's file name.
  if (!IsUsableMyWebName(strName)) return FALSE;
  m_strCarNameForMyWeb = strName;
  SetModifiedFlag();
  return TRUE;
}

void CTavimorDoc::OnToolMyWeb() {
  WriteTitleToProfile();
  if (!CheckCarNameForMyWeb()) {
    platform::MessageBox("CarName（マイウェブファイルにおける車名識別用名称）が不正です。");
    return;
  }
  if (platform::MessageBox("ログからマイウェブ関連データを抽出します。よろしいですか？",
                           platform::MB_OKCANCEL) != platform::IDOK)
    return;
  {
    // The inner block limits the wait object to the extraction, so it is gone before the list
    // dialog opens.
    DocWaitCursor wait(m_host);
    MakeMyWebData();
  }
  CMyWebBaseListDlgModel list;
  list.m_rectMyWebBaseListDlg = m_rectMyWebOutDlg;
  list.m_strProgramFolder = m_strProgramFolder;
  list.m_strMyWebDataFolder = m_strMyWebDataFolder;
  list.m_strCarNameForMyWeb = m_strCarNameForMyWeb;
  list.m_strDocTitle = m_strTitle;
  list.m_wKyoriTanni = m_pSetteiCarData->m_wKyoriTanni;
  list.m_nMyWebDesignType = m_nMyWebOutOption1;
  list.m_nMyWebCSSType = m_nMyWebOutOption2;
  list.m_bMyWebEntityFlg = m_nMyWebOutOption3;
  list.m_bMyWebOpenBrowser = m_nMyWebOutOption4;
  list.m_bMyWebOpenFolder = m_nMyWebOutOption5;
  if (m_host.RunMyWebBaseListDialog(list)) {
    m_nMyWebOutOption1 = list.m_nMyWebDesignType;
    m_nMyWebOutOption2 = list.m_nMyWebCSSType;
    m_nMyWebOutOption3 = list.m_bMyWebEntityFlg;
    m_nMyWebOutOption4 = list.m_bMyWebOpenBrowser;
    m_nMyWebOutOption5 = list.m_bMyWebOpenFolder;
    SetModifiedFlag();
  }
  // The window rectangle is kept even when the dialog was cancelled, but it marks the document
  // modified only if it really changed.
  if (!(list.m_rectMyWebBaseListDlg == m_rectMyWebOutDlg)) {
    m_rectMyWebOutDlg = list.m_rectMyWebBaseListDlg;
    SetModifiedFlag();
  }
}

void CTavimorDoc::OnToolMyWebOption() {
  WriteTitleToProfile();
  // Every working file of the dialog is named by this book's title, whatever book opens meanwhile.
  m_pMyWebGroupFile->UseDocTitle(m_strTitle);
  // The dialog edits the transfer file: without this document's structure in it there is nothing to edit.
  if (!m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc()) {
    platform::MessageBox(kNotSavedText);
    return;
  }
  CToolMyWebOptionDlgModel option;
  option.m_iMode = CToolMyWebOptionDlgModel::kModeSettings;
  option.m_strCarNameForMyWeb = m_strCarNameForMyWeb;
  option.m_strDocTitle = m_strTitle;
  m_host.RunMyWebOptionDialog(option);
  m_strCarNameForMyWeb = option.m_strCarNameForMyWeb;

  // A missing or damaged transfer file would empty the site at the next save: keep the document's own.
  auto loaded = std::make_unique<CMyWebGroupFile>(m_strTitle);
  if (platform::FileExists(loaded->FilePath(CMyWebGroupFile::kTransferFileName)) &&
      loaded->LoadMyWebGroupFileDefInDoc()) {
    // The file was read into a separate object, so a failed load cannot leave the document with
    // half-read data. The section check has to follow the move to work with the new structure.
    m_pMyWebGroupFile = std::move(loaded);
    CheckMyWebPageSections();
  } else {
    platform::MessageBox(kNotReadText);
  }
  UpdateAllViews();
  SetModifiedFlag();
}

// nPos matters only when bShinki is false. A new section is prefilled from the entry's title and
// memo texts and goes to the end of the list.
void CTavimorDoc::EditMyWebPageSection(BOOL bShinki, CLog* pLog, std::size_t nPos) {
  auto& sections = pLog->m_MyWebPageSectionList;
  if (!bShinki && nPos >= sections.size())
    platform::FatalError("CTavimorDoc::EditMyWebPageSection(int bShinki, CLog* pLog, POSITION pos) pos");
  // The page chooser and the check read the transfer file named by the title.
  WriteTitleToProfile();
  CMyWebPageSectionDataEditDlgModel edit;
  edit.m_strDocTitle = m_strTitle;
  if (bShinki) {
    edit.m_strSectionTitle = pLog->GetEventTitle();
    edit.m_strSectionReport = pLog->GetAllMemoData();
  } else {
    edit.FromSection(*sections[nPos]);
  }
  if (m_host.RunMyWebSectionEditDialog(edit)) {
    // Owns a new section until it is moved into the list; it stays null when an existing section
    // is edited, which is how the push_back below is skipped.
    std::unique_ptr<CMyWebPageSectionData> added;
    CMyWebPageSectionData* pSection = nullptr;
    if (bShinki) {
      added = std::make_unique<CMyWebPageSectionData>();
      pSection = added.get();
    } else {
      pSection = sections[nPos].get();
    }
    pSection->m_dtKousinNichiji = platform::Now();
    edit.ToSection(*pSection);
    if (added) sections.push_back(std::move(added));
    SetModifiedFlag();
  }
  // Runs after a cancelled dialog as well.
  CheckMyWebPageSections();
}

void CTavimorDoc::DeleteMyWebPageSection(CLog* pLog, std::size_t nPos) {
  auto& sections = pLog->m_MyWebPageSectionList;
  if (platform::MessageBox("選択されたマイウェブページセクションデータを削除してよろしいですか？",
                           platform::MB_OKCANCEL) != platform::IDOK)
    return;
  // An index past the end changes nothing and leaves the document unmodified.
  if (nPos >= sections.size()) return;
  sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(nPos));
  SetModifiedFlag();
}

// nUp 1 swaps with the section before, 0 with the one after. A move beyond either end does
// nothing: with three sections, nPos 2 and nUp 0 fail the test 2 + 1 < 3, so the method returns
// without setting the modified flag.
void CTavimorDoc::MoveMyWebPageSection(CLog* pLog, std::size_t nPos, int nUp) {
  auto& sections = pLog->m_MyWebPageSectionList;
  if (nPos >= sections.size()) return;
  if (nUp == 1 && nPos > 0) {
    std::swap(sections[nPos - 1], sections[nPos]);
  } else if (nUp == 0 && nPos + 1 < sections.size()) {
    std::swap(sections[nPos], sections[nPos + 1]);
  } else {
    return;
  }
  SetModifiedFlag();
}
