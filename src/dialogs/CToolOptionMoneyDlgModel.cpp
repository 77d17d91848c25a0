/*
 * Keeps two ordered lists of money categories, the full one and the one for tabs, and a selected
 * position in each. OnInitDialog() has to run first, since the other operations use the store it
 * creates. A command checks its selection, changes the list, renumbers it when the order or the
 * number of records changed, saves, and then sets the selections to match the refilled list boxes.
 * Positions are plain indices, so they must be corrected or cleared whenever records move.
 */
#include "dialogs/CToolOptionMoneyDlgModel.h"

#include <utility>

#include "platform/Seams.h"
#include "settings/CSetteiMoneySyumokuData.h"
#include "settings/CSetteiMoneySyumokuFile.h"
#include "tables/ConstStrings.h"

namespace {

const char kNoSelection[] = "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。m_ctrListBoxMoneySyomoku";
const char kNoSelectionUp[] =
    "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。CToolOptionMoneyDlg::OnBnClickedButtonMoneySyumokuUp() "
    "m_ctrListBoxMoneySyomoku";
const char kNoSelectionDown[] =
    "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。CToolOptionMoneyDlg::OnBnClickedButtonMoneyDown() "
    "m_ctrListBoxMoneySyomoku";
const char kNoSelectionUpTab[] =
    "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。CToolOptionMoneyDlg::OnBnClickedButtonMoneySyumokuUpTab() "
    "m_ctrListBoxMoneySyomokuTab";
const char kNoSelectionDownTab[] =
    "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。CToolOptionMoneyDlg::OnBnClickedButtonMoneySyumokuDownTab() "
    "m_ctrListBoxMoneySyomoku";
const char kTopItem[] = "選択されているのは一番上のｱｲﾃﾑです。これ以上上には移動できません。";
const char kBottomItem[] = "選択されているのは一番下のｱｲﾃﾑです。これ以上下には移動できません。";

using List = CSetteiMoneySyumokuFile::List;

// Returns a reference, so callers change the store's own list and not a copy.
List& ListOf(CSetteiMoneySyumokuFile& file, bool tab) {
  return tab ? file.m_SetteiMoneySyumokuTabDataList : file.m_SetteiMoneySyumokuDataList;
}

void Renumber(CSetteiMoneySyumokuFile& file, bool tab) { tab ? file.RenumberTab() : file.Renumber(); }

std::vector<std::string> Names(const List& list) {
  std::vector<std::string> names;
  names.reserve(list.size());
  for (const auto& rec : list) names.push_back(rec->m_strSyumokuName);
  return names;
}

bool Confirmed(const char* question) {
  return platform::MessageBox(question, platform::MB_OKCANCEL) == platform::IDOK;
}

// The number in the text comes from g_strMoneyTabSyumokuMax, while the limit tested is
// kMoneyTabSyumokuMax; change both together.
std::string TabLimitText(const char* tail) {
  return std::string("ﾀﾌﾞの種目に追加できる数は") + g_strMoneyTabSyumokuMax + tail;
}

}  // namespace

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// CSetteiMoneySyumokuFile, which the header only declares.
CToolOptionMoneyDlgModel::CToolOptionMoneyDlgModel() = default;
CToolOptionMoneyDlgModel::~CToolOptionMoneyDlgModel() = default;

void CToolOptionMoneyDlgModel::OnInitDialog() {
  m_pSetteiMoneySyumokuFile = std::make_unique<CSetteiMoneySyumokuFile>();
  m_nSel = m_nSelTab = -1;
}

std::vector<std::string> CToolOptionMoneyDlgModel::ListNames() const {
  return Names(m_pSetteiMoneySyumokuFile->m_SetteiMoneySyumokuDataList);
}

std::vector<std::string> CToolOptionMoneyDlgModel::TabNames() const {
  return Names(m_pSetteiMoneySyumokuFile->m_SetteiMoneySyumokuTabDataList);
}

// Positions outside the lists become -1, so later code can index with any selection that is not
// negative. With five categories, 0 to 4 are kept and 5 or -1 gives -1.
void CToolOptionMoneyDlgModel::OnLbnSelchangeListMoneySyumoku(int nSel, int nSelTab) {
  const auto inside = [](int sel, const List& list) {
    return sel >= 0 && sel < static_cast<int>(list.size());
  };
  m_nSel = inside(nSel, m_pSetteiMoneySyumokuFile->m_SetteiMoneySyumokuDataList) ? nSel : -1;
  m_nSelTab = inside(nSelTab, m_pSetteiMoneySyumokuFile->m_SetteiMoneySyumokuTabDataList) ? nSelTab : -1;
}

// Every button starts disabled, and each list's selection enables its own group. With five
// categories and position 4 selected, 4 + 1 equals 5, so "down" stays off while "up" is on. "ok"
// also needs the pick mode, 1. A full tab list does not disable addTab; the command itself
// refuses.
CToolOptionMoneyDlgModel::Buttons CToolOptionMoneyDlgModel::EnableButtons() const {
  const int n = static_cast<int>(m_pSetteiMoneySyumokuFile->m_SetteiMoneySyumokuDataList.size());
  const int nTab = static_cast<int>(m_pSetteiMoneySyumokuFile->m_SetteiMoneySyumokuTabDataList.size());
  Buttons b{};
  if (m_nSel >= 0) {
    b.addTab = b.hensyuu = b.sakujo = true;
    b.ok = m_nSyumokuSelectMode == 1;
    b.up = m_nSel != 0;
    b.down = m_nSel + 1 != n;
  }
  if (m_nSelTab >= 0) {
    b.sakujoTab = true;
    b.upTab = m_nSelTab != 0;
    b.downTab = m_nSelTab + 1 != nTab;
  }
  return b;
}

void CToolOptionMoneyDlgModel::Save() { m_pSetteiMoneySyumokuFile->SaveSetteiFile(); }

void CToolOptionMoneyDlgModel::NoSelection(const char* text) {
  platform::MessageBox(text);
  m_nSel = m_nSelTab = -1;
  Save();
}

// The new category goes to the head, hence the selection 0 afterwards. Cancelling the editor
// returns before anything is created or saved.
void CToolOptionMoneyDlgModel::OnBnClickedButtonMoneySyumokuShinki(const NameEditor& edit) {
  std::string name;
  if (!edit(name)) return;
  auto rec = std::make_unique<CSetteiMoneySyumokuData>();
  rec->m_strSyumokuName = name;
  rec->m_iSyumokuNo = 999;
  rec->m_bKitei = 0;
  rec->m_dtKoushinNichiji = rec->m_dtTourokuNichiji = COleDateTime::GetCurrentTime();
  List& list = m_pSetteiMoneySyumokuFile->m_SetteiMoneySyumokuDataList;
  list.insert(list.begin(), std::move(rec));
  // Runs after the insertion so that the numbering takes in the new record and the ones it pushed
  // down.
  m_pSetteiMoneySyumokuFile->Renumber();
  Save();
  m_nSel = 0;
  m_nSelTab = -1;
}

void CToolOptionMoneyDlgModel::OnBnClickedButtonMoneySyumokuHensyuu(const NameEditor& edit) {
  if (m_nSel < 0) return NoSelection(kNoSelection);
  CSetteiMoneySyumokuData& rec = *m_pSetteiMoneySyumokuFile->m_SetteiMoneySyumokuDataList[m_nSel];
  // The editor works on a copy, so cancelling leaves the record's name and update time alone. Tab
  // entries are separate records and keep their old name.
  std::string name = rec.m_strSyumokuName;
  if (!edit(name)) return;
  rec.m_strSyumokuName = name;
  rec.m_dtKoushinNichiji = COleDateTime::GetCurrentTime();
  Save();
  m_nSelTab = -1;
}

// Shared by both lists; sel refers to the selection of the list concerned. Declining the question
// skips only the deletion: the store is still saved and the selection still cleared.
void CToolOptionMoneyDlgModel::Remove(bool tab, const char* question) {
  int& sel = tab ? m_nSelTab : m_nSel;
  if (sel < 0) return NoSelection(kNoSelection);
  if (Confirmed(question)) {
    List& list = ListOf(*m_pSetteiMoneySyumokuFile, tab);
    list.erase(list.begin() + sel);
    Renumber(*m_pSetteiMoneySyumokuFile, tab);
  }
  Save();
  // The list concerned is refilled; deleting a category refills the tab list too.
  sel = -1;
  m_nSelTab = -1;
}

void CToolOptionMoneyDlgModel::OnBnClickedButtonMoneySyumokuSakujo() {
  Remove(false, "削除してもよろしいですか？");
}

// Swaps the selected record with its neighbour, step being -1 for up and +1 for down. At position
// 0 with step -1 the target is -1, so the top message appears and neither order nor selection
// changes.
void CToolOptionMoneyDlgModel::Move(bool tab, int step, const char* noSelectionText) {
  int& sel = tab ? m_nSelTab : m_nSel;
  if (sel < 0) return NoSelection(noSelectionText);
  List& list = ListOf(*m_pSetteiMoneySyumokuFile, tab);
  const int to = sel + step;
  if (to < 0 || to >= static_cast<int>(list.size())) {
    platform::MessageBox(step < 0 ? kTopItem : kBottomItem);
    return;
  }
  std::swap(list[sel], list[to]);
  Renumber(*m_pSetteiMoneySyumokuFile, tab);
  if (!tab) m_nSelTab = -1;  // both lists are refilled
  // The selection follows the moved record, so repeated clicks carry the same one further.
  sel = to;
  Save();
}

void CToolOptionMoneyDlgModel::OnBnClickedButtonMoneySyumokuUp() { Move(false, -1, kNoSelectionUp); }
void CToolOptionMoneyDlgModel::OnBnClickedButtonMoneyDown() { Move(false, +1, kNoSelectionDown); }
void CToolOptionMoneyDlgModel::OnBnClickedButtonMoneySyumokuUpTab() { Move(true, -1, kNoSelectionUpTab); }
void CToolOptionMoneyDlgModel::OnBnClickedButtonMoneySyumokuDownTab() { Move(true, +1, kNoSelectionDownTab); }

void CToolOptionMoneyDlgModel::OnBnClickedButtonMoneySyumokuReset() {
  // Declining leaves the store and the selections untouched.
  if (!Confirmed("マネー種目を初期状態に戻します。よろしいですか？")) return;
  m_pSetteiMoneySyumokuFile->MakeDefaultList();
  Save();
  m_nSel = -1;
}

void CToolOptionMoneyDlgModel::OnBnClickedButtonMoneySyumokuAddTab() {
  if (m_nSel < 0) return NoSelection(kNoSelection);
  List& tabs = m_pSetteiMoneySyumokuFile->m_SetteiMoneySyumokuTabDataList;
  // Tested before adding: with 29 tabs the thirtieth is accepted, with 30 the command stops.
  if (static_cast<int>(tabs.size()) >= kMoneyTabSyumokuMax) {
    platform::MessageBox(TabLimitText("個までです。"));
    return;
  }
  // The tab list gets a record of its own, so deleting the category on the left later does not
  // remove the tab entry. The same category can be added more than once, as no duplicate test is
  // made.
  auto copy = std::make_unique<CSetteiMoneySyumokuData>();
  copy->Copy(m_pSetteiMoneySyumokuFile->m_SetteiMoneySyumokuDataList[m_nSel].get());
  tabs.push_back(std::move(copy));
  m_pSetteiMoneySyumokuFile->RenumberTab();
  Save();
  m_nSelTab = static_cast<int>(tabs.size()) - 1;
}

void CToolOptionMoneyDlgModel::OnBnClickedButtonMoneySyumokuSakujoTab() {
  Remove(true, "タブの項目から削除してもよろしいですか？");
}

void CToolOptionMoneyDlgModel::OnBnClickedButtonMoneySyumokuResetTab() {
  if (!Confirmed("タブの種目を初期状態に戻します。よろしいですか？")) return;
  m_pSetteiMoneySyumokuFile->MakeDefaultTabList();
  Save();
  m_nSelTab = -1;
}

// With a selection its name becomes the choice. Without one the message appears, but
// m_strSelectSyumoku keeps its earlier value and the checks go on with that; only an empty text is
// refused.
bool CToolOptionMoneyDlgModel::OnOK() {
  if (m_nSel >= 0)
    m_strSelectSyumoku = m_pSetteiMoneySyumokuFile->m_SetteiMoneySyumokuDataList[m_nSel]->m_strSyumokuName;
  else
    platform::MessageBox(kNoSelection);
  if (m_strSelectSyumoku.empty()) {
    platform::MessageBox("種目が空白です。");
    return false;
  }
  // Thirty tabs is what "＞" allows, so a full tab list must not block a pick.
  if (static_cast<int>(m_pSetteiMoneySyumokuFile->m_SetteiMoneySyumokuTabDataList.size()) >
      kMoneyTabSyumokuMax) {
    platform::MessageBox(TabLimitText("個までです。削除してください。"));
    return false;
  }
  Save();
  return true;
}

void CToolOptionMoneyDlgModel::OnCancel() { Save(); }
