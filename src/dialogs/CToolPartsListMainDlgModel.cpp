/*
 * Keeps a parts list as three linked layers: the store of all parts, m_rows with the store
 * positions shown on the current tab, and m_selection with row numbers into m_rows. OnInitDialog
 * must run first, because it creates the store that the other methods read through Part. A tab
 * change rebuilds the rows, a column click reorders them and carries the selection along, and a
 * new selection is normalised. Button states and guidance text are derived from the tab, the
 * selection size and the use mode.
 */
#include "dialogs/CToolPartsListMainDlgModel.h"

#include <algorithm>

#include "platform/Seams.h"
#include "settings/CSetteiPartsData.h"
#include "settings/CSetteiPartsFile.h"

const std::array<const char*, 4> CToolPartsListMainDlgModel::kTabNames = {
    " お気に入りﾊﾟｰﾂ (発注前) ",
    " ｵｰﾀﾞｰﾊﾟｰﾂ        (発注中) ",
    " ｽﾄｯｸﾊﾟｰﾂ         (在庫中) ",
    " ﾕｰｽﾞﾄﾞﾊﾟｰﾂ       (使用後) ",
};

namespace {

// Guidance text per tab and selection (none, one, several).
const char* const kSetsumei[4][3] = {
    {
        "発注前のﾊﾟｰﾂです。新規登録するには　[　ﾊﾟｰﾂ登録　]"
        "　ﾎﾞﾀﾝを押してください。\n発注するときは該当ﾊﾟｰﾂを選択（複数可）して[　ｵｰﾀﾞｰﾊﾟｰﾂへ　]"
        "　ﾎﾞﾀﾝを押してください。",
        "[　＞　ｵｰﾀﾞｰﾊﾟｰﾂへ　]"
        "　ﾎﾞﾀﾝを押すと選択したﾊﾟｰﾂがｵｰﾀﾞｰﾊﾟｰﾂ（発注中）へ移行します。\n発注ﾊﾟｰﾂが複数ある場合は複数選択して"
        "ください。",
        "”[　＞　ｵｰﾀﾞｰﾊﾟｰﾂへ　]　ﾎﾞﾀﾝを押すと選択したﾊﾟｰﾂがｵｰﾀﾞｰﾊﾟｰﾂ（発注中）へ移行します。",
    },
    {
        "発注中のﾊﾟｰﾂです。\nﾊﾟｰﾂを受領した時点で、該当ﾊﾟｰﾂを選択して　[　＞ "
        "ｽﾄｯｸﾊﾟｰﾂへ　]　ﾎﾞﾀﾝを押してください。（複数選択不可）",
        "　[　＞ "
        "ｽﾄｯｸﾊﾟｰﾂへ　]　ﾎﾞﾀﾝを押してください。ﾎﾞﾀﾝを押すと選択したﾊﾟｰﾂがｽﾄｯｸﾊﾟｰﾂ（在庫中）へ移動します。",
        "　複数選択ではｽﾄｯｸﾊﾟｰﾂ（在庫中）への移動はできません。",
    },
    {
        "在庫中のﾊﾟｰﾂです。\nﾊﾟｰﾂを使用する場合は各定期交換/"
        "整備記録ﾃﾞｰﾀ等入力時に該当ﾊﾟｰﾂを選択することによりﾕｰｽﾞﾄﾞﾊﾟｰﾂへ移動できます。",
        "ﾊﾟｰﾂをﾕｰｽﾞﾄﾞﾊﾟｰﾂへ移動することはこのﾀﾞｲｱﾛｸﾞからはできません。\nﾊﾟｰﾂを使用する場合は各定期交換/"
        "整備記録ﾃﾞｰﾀ等入力時に該当ﾊﾟｰﾂを選択して[パーツを使用]ボタンを押すと移動されます。",
        "ﾊﾟｰﾂをﾕｰｽﾞﾄﾞﾊﾟｰﾂへ移動することはこのﾀﾞｲｱﾛｸﾞからはできません。\nﾊﾟｰﾂを使用する場合は各定期交換/"
        "整備記録ﾃﾞｰﾀ入力時に該当ﾊﾟｰﾂを選択して[パーツを使用]ボタンを押すと移動されます。",
    },
    {
        "使用してしまったﾊﾟｰﾂの記録です。\n再度発注したい時は該当ﾊﾟｰﾂを選択後　[　<<　お気に入りへｺﾋﾟｰ　]"
        "　ﾎﾞﾀﾝを押してｺﾋﾟｰを作成してください。",
        "　[　<<　お気に入りへｺﾋﾟｰ　]"
        "　ﾎﾞﾀﾝを押すと選択したﾊﾟｰﾂのｺﾋﾟｰを作成して　お気に入りﾊﾟｰﾂ　へ移行します。",
        "複数選択でのｺﾋﾟｰはできません。",
    },
};

const char kShiyouModeZaikoText[] = "使用するﾊﾟｰﾂをひとつ選択して　[ﾊﾟｰﾂを使用]　ﾎﾞﾀﾝを押してください。";
const char kShiyouModeOtherText[] = "選択できるのはｽﾄｯｸﾊﾟｰﾂのみです。ｽﾄｯｸﾊﾟｰﾂﾀﾌﾞを押してください。";

// Indexed by tab. The empty entries are the tabs with no move that way: nothing precedes tab 0,
// and tab 2 offers no next step.
const char* const kModosuCaption[4] = {"", "＜ お気に入りﾊﾟｰﾂへ", "＜ ｵｰﾀﾞｰﾊﾟｰﾂへ", "＜ ｽﾄｯｸﾊﾟｰﾂへ"};
const char* const kTugiCaption[4] = {"＞ ｵｰﾀﾞｰﾊﾟｰﾂへ", "＞ ｽﾄｯｸﾊﾟｰﾂへ", "", "≪お気に入りへｺﾋﾟｰ"};
const int kColumnCount[4] = {13, 15, 24, 25};

}  // namespace

CToolPartsListMainDlgModel::CToolPartsListMainDlgModel(Dialogs dialogs)
    : m_timeShiyoubi(platform::Now()), m_dialogs(std::move(dialogs)) {}

CToolPartsListMainDlgModel::~CToolPartsListMainDlgModel() = default;

void CToolPartsListMainDlgModel::OnInitDialog() {
  m_sort = ListSortState();
  // SetListData only ever raises this number, so it has to start from 0 for a freshly loaded
  // store.
  m_dwMaxNo = 0;
  m_pSetteiPartsData.reset();
  m_pSetteiPartsFile = std::make_unique<CSetteiPartsFile>();
  // m_iTab is public and indexes tables of four entries, so a value set from outside is brought
  // into range before its first use.
  if (m_iTab < 0 || m_iTab > 3) m_iTab = 0;
  SetListData();
}

int CToolPartsListMainDlgModel::ColumnCount() const { return kColumnCount[m_iTab]; }

std::string CToolPartsListMainDlgModel::ColumnTitle(int nColumn) const {
  // A title depends on the tab and column, not on a record, so a default part is enough and an
  // empty list still has headers.
  const CSetteiPartsData any;
  return any.GetListColumnData(m_iTab, nColumn);
}

// The row is not checked here; the caller must keep it below RowCount().
std::string CToolPartsListMainDlgModel::CellText(std::size_t row, int nColumn) const {
  return Part(m_rows[row]).GetListData(m_iTab, nColumn);
}

// Takes a store position, not a row number; rows go through m_rows first.
CSetteiPartsData& CToolPartsListMainDlgModel::Part(std::size_t index) const {
  return *m_pSetteiPartsFile->m_SetteiPartsDataList[index];
}

// Rebuilds m_rows in store order. Since it holds positions, it must be rebuilt after parts are
// added to, removed from or moved within the store, or change state.
void CToolPartsListMainDlgModel::SetListData() {
  const auto& list = m_pSetteiPartsFile->m_SetteiPartsDataList;
  m_rows.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const CSetteiPartsData& part = *list[i];
    // Every state counts towards the next serial number, not only the shown tab.
    if (part.m_nPartsNo > 0 && static_cast<DWORD>(part.m_nPartsNo) > m_dwMaxNo)
      m_dwMaxNo = static_cast<DWORD>(part.m_nPartsNo);
    if (part.m_iPartsJoutai == m_iTab) m_rows.push_back(i);
  }
  // The old row numbers refer to the previous m_rows, and SetButtonStatus counts the selection, so
  // it is emptied first.
  m_selection.clear();
  SetButtonStatus();
}

void CToolPartsListMainDlgModel::OnTcnSelchangeTab(int iTab) {
  if (iTab < 0 || iTab > 3) return;
  m_iTab = iTab;
  SetListData();
}

void CToolPartsListMainDlgModel::OnLvnColumnclickList(int nColumn) {
  if (nColumn < 0 || nColumn >= ColumnCount()) return;
  m_sort.Click(nColumn);
  // Taken before the sort, while the row numbers still match m_rows. With rows {4, 7, 9} and row 0
  // selected this yields 4; if the sort gives {9, 7, 4}, the selection becomes row 2.
  const std::vector<std::size_t> selected = SelectedIndices();
  SortListRows(
      m_rows, [&](std::size_t index) { return Part(index).GetListData(m_iTab, nColumn); },
      m_sort.m_bSortFlag);
  // Sized by the whole store, not by the rows, because it is indexed by store position.
  std::vector<bool> chosen(m_pSetteiPartsFile->m_SetteiPartsDataList.size(), false);
  for (std::size_t index : selected) chosen[index] = true;
  // Walking the rows upwards leaves the selection ascending, as SetSelection does. Its size does
  // not change, so the buttons need no update.
  m_selection.clear();
  for (std::size_t row = 0; row < m_rows.size(); ++row)
    if (chosen[m_rows[row]]) m_selection.push_back(row);
}

void CToolPartsListMainDlgModel::SetSelection(std::vector<std::size_t> rows) {
  // Sorting lets unique find duplicates and puts numbers past the end last, where they can be
  // popped. With 6 rows, {5, 1, 1, 9} becomes {1, 5}.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  while (!rows.empty() && rows.back() >= m_rows.size()) rows.pop_back();
  m_selection = std::move(rows);
  SetButtonStatus();
}

std::vector<std::size_t> CToolPartsListMainDlgModel::SelectedIndices() const {
  std::vector<std::size_t> indices;
  indices.reserve(m_selection.size());
  for (std::size_t row : m_selection) indices.push_back(m_rows[row]);
  return indices;
}

void CToolPartsListMainDlgModel::SetButtonStatus() {
  const std::size_t n = m_selection.size();
  // Picks the guidance column: 0 for none, 1 for one, 2 for any larger selection.
  const int count = n == 0 ? 0 : n == 1 ? 1 : 2;
  ButtonStatus& b = m_buttons;
  b.strModosu = kModosuCaption[m_iTab];
  b.strTugi = kTugiCaption[m_iTab];
  b.bTouroku = m_iTab == 0;
  b.bHensyuu = n == 1;
  b.bSakujo = n >= 1;
  b.bModosu = m_iTab != 0 && n >= 1;
  // Several parts can be ordered at once from tab 0, but tabs 1 and 3 take exactly one; tab 2
  // never enables this button.
  b.bTugi = (m_iTab == 0 && n >= 1) || ((m_iTab == 1 || m_iTab == 3) && n == 1);
  b.bOk = m_bShiyouMode && m_iTab == 2 && n == 1;
  if (m_bShiyouMode)
    m_strSetsumei = m_iTab == 2 ? kShiyouModeZaikoText : kShiyouModeOtherText;
  else
    m_strSetsumei = kSetsumei[m_iTab][count];
}
