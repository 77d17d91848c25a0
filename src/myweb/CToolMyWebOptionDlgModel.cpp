/*
 * Edits the groups and pages of one book's home page, or lets the user choose a page when run in
 * chooser mode. OnInitDialog must come first: it loads the group file that the other handlers work
 * on. The selections are indexes kept in that file and in its groups, while the list texts and
 * m_pCurGroup are derived from them by SetListBoxData. Changes to groups and pages are therefore
 * made in the file, saved at once and followed by a rebuild. The top-page texts are held in the
 * model and stored only when the dialog ends.
 */
#include "myweb/CToolMyWebOptionDlgModel.h"

#include <utility>

#include "myweb/CMyWebGroupDataEditDlgModel.h"
#include "myweb/CMyWebGroupFile.h"
#include "myweb/CMyWebPageDataEditDlgModel.h"
#include "myweb/WebFileName.h"
#include "platform/Seams.h"

namespace {

constexpr char kNoSelection[] = "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。";
constexpr char kAtTop[] = "選択されているのは一番上のｱｲﾃﾑです。これ以上上には移動できません。";
constexpr char kAtBottom[] = "選択されているのは一番下のｱｲﾃﾑです。これ以上下には移動できません。";
constexpr char kDeleteQuestion[] = "削除してもよろしいですか？";

// The sign is tested before the cast, as -1 would otherwise turn into a huge unsigned number.
bool InRange(int nIndex, std::size_t nSize) {
  return nIndex >= 0 && static_cast<std::size_t>(nIndex) < nSize;
}

// Runs the editor again with what was typed until its title and file name are both free, or it is cancelled.
template <class Editor>
bool RunUntilFree(const std::function<bool(Editor&)>& run, Editor& editor,
                  const std::function<bool()>& titleUsed, const std::function<bool()>& fileNameUsed,
                  const std::string& titleText, const std::string& fileNameText) {
  // Both names are tested before a message appears, so a double clash is reported in one round.
  // The tests take no arguments: the callers' lambdas refer to the editor itself and so see what
  // was typed last.
  for (;;) {
    // An editor function that is not set counts as a cancel.
    if (!run || !run(editor)) return false;
    const bool bTitle = titleUsed();
    const bool bFileName = fileNameUsed();
    if (bTitle) platform::MessageBox(titleText);
    if (bFileName) platform::MessageBox(fileNameText);
    if (!bTitle && !bFileName) return true;
  }
}

std::string GroupMessages(const char* what, const char* verb) {
  return std::string("同じグループ") + what + "のグループが既に存在しています。別名で" + verb +
         "してください。";
}

std::string PageMessages(const char* what, const char* verb) {
  return std::string("同じページ") + what + "のページが既に存在しています。別名で" + verb + "してください。";
}

template <class Record>
std::string Entry(const Record& r, const std::string& title, const std::string& fileName,
                  const std::string& text, int nItem) {
  std::string s = r.m_bYuukou == 1 ? "" : "×　";
  if (nItem == 0) return s + title;
  s += "（" + title + "）　";
  switch (nItem) {
    case 1: return s + fileName;
    case 2: return s + r.m_strGazouTitle;
    case 3: return s + r.m_strGazouFileName;
    case 4: return s + text;
    case 5: return s + (r.m_bNewMark == 1 ? "ニューマーク付き" : "ニューマーク無し");
    // Item 6 ends here, and so would any other number not handled above.
    default: return s + (r.m_bJikanSyuukeiJogai == 1 ? "時間集計常に除外" : "時間集計対象");
  }
}

}  // namespace

// Constructor and destructor are defined here, where CMyWebGroupFile is a complete type, which
// deleting the owned group file requires.
CToolMyWebOptionDlgModel::CToolMyWebOptionDlgModel() = default;
CToolMyWebOptionDlgModel::~CToolMyWebOptionDlgModel() = default;

// m_strDocTitle must be set before this call, since it selects the file to load. The group pointer
// is dropped first because replacing the group file destroys the groups it could point to.
void CToolMyWebOptionDlgModel::OnInitDialog() {
  m_pCurGroup = nullptr;
  m_nToolMyWebHyoujiKoumoku = 0;
  m_pMyWebGroupFile = std::make_unique<CMyWebGroupFile>(m_strDocTitle);
  m_pMyWebGroupFile->LoadMyWebGroupFileDefInDoc();
  m_strHomePageTitle = m_pMyWebGroupFile->m_strHomePageTitle;
  m_strTopPageFileName = m_pMyWebGroupFile->m_strTopPageFileName;
  SetListBoxData();
}

// Call this after any change to the groups, their order or the selected index. m_pCurGroup does
// not own its group and would otherwise point to a deleted or wrong one.
void CToolMyWebOptionDlgModel::SetListBoxData() {
  m_pCurGroup = nullptr;
  m_groupEntries.clear();
  m_pageEntries.clear();
  const auto& groups = m_pMyWebGroupFile->m_MyWebGroupDataList;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    m_groupEntries.push_back(EntryText(*groups[i]));
    // An index that matches no group, such as -1, leaves m_pCurGroup null and the page list empty.
    if (static_cast<int>(i) == m_pMyWebGroupFile->m_nSelectGroupIndex) m_pCurGroup = groups[i].get();
  }
  if (m_pCurGroup)
    for (const auto& page : m_pCurGroup->m_MyWebPageDataList) m_pageEntries.push_back(EntryText(*page));
}

std::string CToolMyWebOptionDlgModel::EntryText(const CMyWebGroupData& g) const {
  return Entry(g, g.m_strGroupTitle, g.m_strGroupFileName, g.m_strComment, m_nToolMyWebHyoujiKoumoku);
}

std::string CToolMyWebOptionDlgModel::EntryText(const CMyWebPageData& p) const {
  return Entry(p, p.m_strPageTitle, p.m_strPageFileName, p.m_strPageReport, m_nToolMyWebHyoujiKoumoku);
}

// Checks the stored index against the present list, so callers may use any result of 0 or more
// directly as an index.
int CToolMyWebOptionDlgModel::SelectedGroup() const {
  const int n = m_pMyWebGroupFile->m_nSelectGroupIndex;
  return InRange(n, m_pMyWebGroupFile->m_MyWebGroupDataList.size()) ? n : -1;
}

// A result of 0 or more also proves that m_pCurGroup is not null; the page handlers rely on this.
int CToolMyWebOptionDlgModel::SelectedPage() const {
  if (!m_pCurGroup) return -1;
  const int n = m_pCurGroup->m_nSelectPageIndex;
  return InRange(n, m_pCurGroup->m_MyWebPageDataList.size()) ? n : -1;
}

CToolMyWebOptionDlgModel::ControlStates CToolMyWebOptionDlgModel::GetControlStates() const {
  ControlStates s;
  const int nGroup = SelectedGroup();
  const int nGroups = static_cast<int>(m_groupEntries.size());
  s.bGroupEdit = s.bGroupDelete = nGroup >= 0;
  s.bGroupUp = nGroup > 0;
  // With 3 groups and index 2 the test 2 < 2 fails, so the last group cannot go down; the same
  // group can go up because 2 > 0.
  s.bGroupDown = nGroup >= 0 && nGroup < nGroups - 1;
  const int nPage = SelectedPage();
  const int nPages = static_cast<int>(m_pageEntries.size());
  s.bPageEdit = s.bPageDelete = nPage >= 0;
  s.bPageUp = nPage > 0;
  s.bPageDown = nPage >= 0 && nPage < nPages - 1;
  s.bSelect = m_iMode == kModeChooser && nPage >= 0;
  s.bPageAdd = m_pCurGroup != nullptr;
  // Must stay after the rules above, as it overrides them: choosing a page leaves the selection
  // usable but no editing.
  if (m_iMode == kModeChooser) {
    s.bPageEdit = s.bPageDelete = s.bPageAdd = s.bPageUp = s.bPageDown = false;
    s.bGroupAdd = s.bGroupEdit = s.bGroupDelete = s.bGroupUp = s.bGroupDown = false;
    s.bTopPageEdits = s.bCarNameEdit = false;
  }
  return s;
}

// The page index belongs to each group, so coming back to a group brings back the page selected
// there.
void CToolMyWebOptionDlgModel::OnSelectGroup(int nIndex) {
  m_pMyWebGroupFile->m_nSelectGroupIndex = nIndex;
  SetListBoxData();
}

// No rebuild is needed, since the selected page changes neither list's texts.
void CToolMyWebOptionDlgModel::OnSelectPage(int nIndex) {
  if (m_pCurGroup) m_pCurGroup->m_nSelectPageIndex = nIndex;
}

void CToolMyWebOptionDlgModel::OnHyoujiKoumoku(int nItem) {
  // A number out of range keeps the present item; the lists are rebuilt either way.
  if (nItem >= 0 && nItem < kHyoujiKoumokuCount) m_nToolMyWebHyoujiKoumoku = nItem;
  SetListBoxData();
}

void CToolMyWebOptionDlgModel::OnGroupAdd() {
  CMyWebGroupDataEditDlgModel editor;
  editor.m_bYuukou = 1;
  CMyWebGroupFile& f = *m_pMyWebGroupFile;
  // A new group has no record in the file yet, hence nullptr in both tests. Nothing is created
  // until the names are free, so a cancel leaves the file unchanged.
  if (!RunUntilFree<CMyWebGroupDataEditDlgModel>(
          runGroupEditor, editor, [&] { return f.IsGroupTitleUsed(editor.m_strGroupTitle, nullptr); },
          [&] { return f.IsGroupFileNameUsed(editor.m_strGroupFileName, nullptr); },
          GroupMessages("タイトル", "追加"), GroupMessages("ファイル名", "追加")))
    return;
  auto group = std::make_unique<CMyWebGroupData>();
  editor.ToGroup(*group);
  f.AddGroup(std::move(group));
  f.SaveMyWebGroupFileDefInDoc();
  // Selects the last group, and does so before the rebuild so that m_pCurGroup and the page list
  // follow.
  f.m_nSelectGroupIndex = static_cast<int>(f.m_MyWebGroupDataList.size()) - 1;
  SetListBoxData();
}

void CToolMyWebOptionDlgModel::OnGroupEdit() {
  const int nGroup = SelectedGroup();
  if (nGroup < 0) {
    platform::MessageBox(std::string(kNoSelection) + "m_ctrListBoxMyWebGroup");
    return;
  }
  CMyWebGroupFile& f = *m_pMyWebGroupFile;
  // Stays valid while the editor runs, because the list is not changed until the method is done.
  CMyWebGroupData* pGroup = f.m_MyWebGroupDataList[static_cast<std::size_t>(nGroup)].get();
  CMyWebGroupDataEditDlgModel editor;
  editor.FromGroup(*pGroup);
  // The group itself goes into both tests, as its own title and file name are already in the list.
  if (!RunUntilFree<CMyWebGroupDataEditDlgModel>(
          runGroupEditor, editor, [&] { return f.IsGroupTitleUsed(editor.m_strGroupTitle, pGroup); },
          [&] { return f.IsGroupFileNameUsed(editor.m_strGroupFileName, pGroup); },
          GroupMessages("タイトル", "編集"), GroupMessages("ファイル名", "編集")))
    return;
  // Reached only after an accepted edit, so a cancel keeps the old update time.
  pGroup->m_dtKousinNichiji = platform::Now();
  editor.ToGroup(*pGroup);
  f.SaveMyWebGroupFileDefInDoc();
  SetListBoxData();
}

void CToolMyWebOptionDlgModel::OnGroupDelete() {
  const int nGroup = SelectedGroup();
  if (nGroup < 0) {
    platform::MessageBox(std::string(kNoSelection) + "m_ctrListBoxMyWebGroup");
    return;
  }
  CMyWebGroupFile& f = *m_pMyWebGroupFile;
  if (platform::MessageBox(kDeleteQuestion, platform::MB_OKCANCEL) == platform::IDOK) {
    f.m_MyWebGroupDataList.erase(f.m_MyWebGroupDataList.begin() + nGroup);
    // The group before the deleted one becomes selected: deleting index 2 selects 1. Deleting
    // index 0 gives -1, which means no selection even if groups remain.
    f.m_nSelectGroupIndex = nGroup - 1;
  }
  f.SaveMyWebGroupFileDefInDoc();
  SetListBoxData();
}

// Expects a step of -1 or 1. The checks for the first and last place then guarantee that the
// neighbour exists before the swap.
void CToolMyWebOptionDlgModel::MoveGroup(int nStep) {
  const int nGroup = SelectedGroup();
  CMyWebGroupFile& f = *m_pMyWebGroupFile;
  const int nLast = static_cast<int>(f.m_MyWebGroupDataList.size()) - 1;
  if (nGroup < 0) {
    platform::MessageBox(
        std::string(kNoSelection) +
        (nStep < 0 ? "CToolMyWebOptionDlg::OnBnClickedButtonMyWebGroupUp() m_ctrListBoxMyWebGroupe"
                   : "CToolMyWebOptionDlg::OnBnClickedButtonMyWebGroupDown() m_ctrListBoxMyWebGroup"));
    return;
  }
  if (nStep < 0 && nGroup == 0) return void(platform::MessageBox(kAtTop));
  if (nStep > 0 && nGroup == nLast) return void(platform::MessageBox(kAtBottom));
  // Only the owning pointers change places; the group objects stay where they are in memory.
  std::swap(f.m_MyWebGroupDataList[static_cast<std::size_t>(nGroup)],
            f.m_MyWebGroupDataList[static_cast<std::size_t>(nGroup + nStep)]);
  // The selection follows the moved group, so repeated presses keep moving the same one.
  f.m_nSelectGroupIndex = nGroup + nStep;
  SetListBoxData();
  f.SaveMyWebGroupFileDefInDoc();
}

void CToolMyWebOptionDlgModel::OnGroupUp() { MoveGroup(-1); }
void CToolMyWebOptionDlgModel::OnGroupDown() { MoveGroup(1); }

void CToolMyWebOptionDlgModel::OnPageAdd() {
  if (!m_pCurGroup) return;
  CMyWebPageDataEditDlgModel editor;
  editor.m_bYuukou = 1;
  CMyWebGroupFile& f = *m_pMyWebGroupFile;
  // The names are tested through the whole group file and not through the current group, although
  // the page is added only to that group.
  if (!RunUntilFree<CMyWebPageDataEditDlgModel>(
          runPageEditor, editor, [&] { return f.IsPageTitleUsed(editor.m_strPageTitle, nullptr); },
          [&] { return f.IsPageFileNameUsed(editor.m_strPageFileName, nullptr); },
          PageMessages("タイトル", "追加"), PageMessages("ファイル名", "追加")))
    return;
  auto page = std::make_unique<CMyWebPageData>();
  editor.ToPage(*page);
  m_pCurGroup->AddPage(std::move(page));
  f.SaveMyWebGroupFileDefInDoc();
  // The rebuild finds the same group again, as the group index has not changed; only the page
  // selection moves to the last place.
  m_pCurGroup->m_nSelectPageIndex = static_cast<int>(m_pCurGroup->m_MyWebPageDataList.size()) - 1;
  SetListBoxData();
}

void CToolMyWebOptionDlgModel::OnPageEdit() {
  const int nPage = SelectedPage();
  if (nPage < 0) {
    platform::MessageBox(std::string(kNoSelection) + "m_ctrListBoxMyWebPage");
    return;
  }
  CMyWebGroupFile& f = *m_pMyWebGroupFile;
  // m_pCurGroup needs no test of its own here, because SelectedPage gives -1 without a group.
  CMyWebPageData* pPage = m_pCurGroup->m_MyWebPageDataList[static_cast<std::size_t>(nPage)].get();
  CMyWebPageDataEditDlgModel editor;
  editor.FromPage(*pPage);
  if (!RunUntilFree<CMyWebPageDataEditDlgModel>(
          runPageEditor, editor, [&] { return f.IsPageTitleUsed(editor.m_strPageTitle, pPage); },
          [&] { return f.IsPageFileNameUsed(editor.m_strPageFileName, pPage); },
          PageMessages("タイトル", "編集"), PageMessages("ファイル名", "編集")))
    return;
  pPage->m_dtKousinNichiji = platform::Now();
  // The editor writes into the existing page object, so its place in the list and the selection
  // stay the same.
  editor.ToPage(*pPage);
  f.SaveMyWebGroupFileDefInDoc();
  SetListBoxData();
}

void CToolMyWebOptionDlgModel::OnPageDelete() {
  const int nPage = SelectedPage();
  if (nPage < 0) {
    platform::MessageBox(std::string(kNoSelection) + "m_ctrListBoxMyWebPage");
    return;
  }
  if (platform::MessageBox(kDeleteQuestion, platform::MB_OKCANCEL) == platform::IDOK) {
    m_pCurGroup->m_MyWebPageDataList.erase(m_pCurGroup->m_MyWebPageDataList.begin() + nPage);
    // As with groups, deleting the first page gives -1 and leaves no page selected.
    m_pCurGroup->m_nSelectPageIndex = nPage - 1;
  }
  m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc();
  SetListBoxData();
}

// Works like MoveGroup, but inside the current group: a page cannot cross into another group this
// way.
void CToolMyWebOptionDlgModel::MovePage(int nStep) {
  const int nPage = SelectedPage();
  if (nPage < 0) {
    platform::MessageBox(
        std::string(kNoSelection) +
        (nStep < 0 ? "CToolMyWebOptionDlg::OnBnClickedButtonMyWebPageUp() m_ctrListBoxMyWebPage"
                   : "CToolMyWebOptionDlg::OnBnClickedButtonMyWebPageDown() m_ctrListBoxMyWebPage"));
    return;
  }
  auto& pages = m_pCurGroup->m_MyWebPageDataList;
  if (nStep < 0 && nPage == 0) return void(platform::MessageBox(kAtTop));
  if (nStep > 0 && nPage == static_cast<int>(pages.size()) - 1) return void(platform::MessageBox(kAtBottom));
  std::swap(pages[static_cast<std::size_t>(nPage)], pages[static_cast<std::size_t>(nPage + nStep)]);
  m_pCurGroup->m_nSelectPageIndex = nPage + nStep;
  m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc();
  SetListBoxData();
}

void CToolMyWebOptionDlgModel::OnPageUp() { MovePage(-1); }
void CToolMyWebOptionDlgModel::OnPageDown() { MovePage(1); }

void CToolMyWebOptionDlgModel::OnCarNameEdit() {
  // The editor gets a copy, so a cancel keeps the old name. An accepted name is only held in the
  // model here.
  std::string strName = m_strCarNameForMyWeb;
  if (runCarNameEditor && runCarNameEditor(strName)) m_strCarNameForMyWeb = strName;
}

// Stops at the first failing rule, so one message appears and the returned focus names the control
// it is about. The empty name is caught first, which gives it its own message instead of the one
// about characters.
CToolMyWebOptionDlgModel::Focus CToolMyWebOptionDlgModel::CheckTopPageData() const {
  if (m_strHomePageTitle.empty()) {
    platform::MessageBox("トップページデータのタイトルが空白です。入力してください。");
    return kFocusHomePageTitle;
  }
  if (m_strTopPageFileName.empty()) {
    platform::MessageBox("トップページデータのファイル名が空白です。入力してください。");
    return kFocusTopPageFileName;
  }
  if (!CheckTopPageFileName(m_strTopPageFileName)) {
    platform::MessageBox(
        "トップページデータのファイル名に使用できない文字列であるか、または使用できない文字が含まれています。"
        "\n\n"
        "パスは入力する必要はありません。");
    return kFocusTopPageFileName;
  }
  // Any dot is enough: "index.html" passes and "index" is refused.
  if (m_strTopPageFileName.find('.') == std::string::npos) {
    platform::MessageBox(
        "トップページデータのファイル名は拡張子を入力する必要があります。\n\n.html   .shtml "
        "等ﾎｰﾑﾍﾟｰｼﾞのﾄｯﾌﾟﾍﾟｰｼﾞの拡張子も併せて入力してください");
    return kFocusTopPageFileName;
  }
  return kFocusNone;
}

// The one place where the top-page texts go back into the file after OnInitDialog copied them out.
// Callers run CheckTopPageData first.
void CToolMyWebOptionDlgModel::StoreTopPageAndSave() {
  m_pMyWebGroupFile->m_strTopPageFileName = m_strTopPageFileName;
  m_pMyWebGroupFile->m_strHomePageTitle = m_strHomePageTitle;
  m_pMyWebGroupFile->SaveMyWebGroupFileDefInDoc();
}

// Cancel does not discard anything: group and page changes were saved as they were made, and the
// top-page texts are stored here under the same rules as for OK.
bool CToolMyWebOptionDlgModel::OnCancel() {
  if (CheckTopPageData() != kFocusNone) return false;
  StoreTopPageAndSave();
  return true;
}

bool CToolMyWebOptionDlgModel::OnOK() {
  if (CheckTopPageData() != kFocusNone) return false;
  // The choice is handed over as copied texts, so it remains usable after the group file is gone.
  if (const int nPage = SelectedPage(); nPage >= 0) {
    const CMyWebPageData& page = *m_pCurGroup->m_MyWebPageDataList[static_cast<std::size_t>(nPage)];
    m_strSelectPageTitle = page.m_strPageTitle;
    m_strSelectPageFileName = page.m_strPageFileName;
  } else {
    // A missing selection is reported but does not stop the OK. Both texts are cleared so that no
    // earlier choice is taken for the new one.
    platform::MessageBox(std::string(kNoSelection) + "CToolMyWebOptionDlg::OnOK() m_ctrListBoxMyWebPage");
    m_strSelectPageTitle.clear();
    m_strSelectPageFileName.clear();
  }
  StoreTopPageAndSave();
  return true;
}
