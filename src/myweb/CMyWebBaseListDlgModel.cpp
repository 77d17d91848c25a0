/*
 * Turns the loaded group, page and section tree into list columns, rows, cells and icons. A column
 * number counts through the group columns, then the page columns, then the section columns, and
 * the display level decides whether the group or the page part is shown in full or by its title
 * alone. LoadExtractedStructure must run before GetRows can return anything, and m_tabNames must
 * hold the tab titles before a tab other than 0 is asked for. The rows point into the loaded tree
 * and do not own it.
 */
#include "myweb/CMyWebBaseListDlgModel.h"

#include <algorithm>
#include <array>

#include "myweb/CMyWebGroupFile.h"
#include "platform/Seams.h"

namespace {

// A heading and its width in pixels; the position in its table is the column number within that
// part of the list.
struct Column {
  const char* title;
  int width;
};

// The 13 entries here, the 17 page entries and the 33 section entries are repeated as plain
// numbers in the methods below, so adding or removing a column means changing those too. Titles
// found in more than one table carry the same width in each.
constexpr Column kGroupColumns[] = {
    {"グループタイトル", 150}, {"グループファイル名", 110}, {"ｸﾞﾙｰﾌﾟ画像ﾀｲﾄﾙ", 150},
    {"ｸﾞﾙｰﾌﾟ画像ﾌｧｲﾙ名", 150}, {"ｸﾞﾙｰﾌﾟｺﾒﾝﾄ", 300},         {"ｸﾞﾙｰﾌﾟ有効", 100},
    {"ｸﾞﾙｰﾌﾟﾆｭｰﾏｰｸ", 100},     {"ｸﾞﾙｰﾌﾟ画像有効", 100},     {"ｸﾞﾙｰﾌﾟ内のﾍﾟｰｼﾞ数", 110},
    {"ｸﾞﾙｰﾌﾟﾅﾝﾊﾞｰ", 110},      {"合計時間", 140},           {"合計時間表示", 100},
    {"日付表示除外", 100},
};

constexpr Column kPageColumns[] = {
    {"ページタイトル", 90},
    {"ページファイル名", 100},
    {"ﾍﾟｰｼﾞ画像ﾀｲﾄﾙ", 150},
    {"ﾍﾟｰｼﾞ画像ﾌｧｲﾙ名", 150},
    {"ﾍﾟｰｼﾞｺﾒﾝﾄ", 180},
    {"ﾍﾟｰｼﾞﾚﾎﾟｰﾄ", 350},
    {"ﾍﾟｰｼﾞ有効", 100},
    {"ﾍﾟｰｼﾞﾆｭｰﾏｰｸ", 100},
    {"ﾍﾟｰｼﾞ画像有効", 100},
    {"ﾍﾟｰｼﾞﾅﾝﾊﾞｰ", 100},
    {"ﾍﾟｰｼﾞﾅﾝﾊﾞｰ（ｸﾞﾙｰﾌﾟ内）", 100},
    {"ｸﾞﾙｰﾌﾟﾅﾝﾊﾞｰ", 110},
    {"合計時間", 140},
    {"合計時間除外", 100},
    {"日付表示除外", 100},
    {"親ｸﾞﾙｰﾌﾟﾀｲﾄﾙ", 100},
    {"親ｸﾞﾙｰﾌﾟﾌｧｲﾙ名", 100},
};

constexpr Column kSectionColumns[] = {
    {"セクションタイトル", 180},
    {"日付", 150},
    {"ｵﾄﾞﾒｰﾀｰ", 80},
    {"所要（作業）時間", 100},
    {"画像有無", 70},
    {"セクション画像タイトル", 150},
    {"セクション画像ファイル名", 150},
    {"セクションレポート", 350},
    {"有効：無効", 70},
    {"ニューマーク", 90},
    {"リンク１有効", 80},
    {"リンクタイトル１", 150},
    {"リンクＵＲＬ１", 150},
    {"リンク２有効", 80},
    {"リンクタイトル２", 150},
    {"リンクＵＲＬ２", 150},
    {"リンク３有効", 80},
    {"リンクタイトル３", 150},
    {"リンクＵＲＬ３", 150},
    {"リンク４有効", 80},
    {"リンクタイトル４", 150},
    {"リンクＵＲＬ４", 150},
    {"リンク５有効", 80},
    {"リンクタイトル５", 150},
    {"リンクＵＲＬ５", 150},
    {"カウント（所属ﾍﾟｰｼﾞ内）", 130},
    {"カウント（所属ｸﾞﾙｰﾌﾟﾞ内）", 135},
    {"カウント（ログ内）", 100},
    {"カウント（全ログ）", 100},
    {"ページタイトル", 90},
    {"ページファイル名", 100},
    {"グループタイトル", 150},
    {"グループファイル名", 110},
};

// Titles the width lookup knows although no column of the dialog uses them.
constexpr Column kExtraWidths[] = {
    {"更新日時", 50}, {"セクション時間合計", 150}, {"時間表示除外", 150}, {"リンク数", 80}};

constexpr int kIconsPerColour = 11;
// Groups 1 to 10 have a block of icons of their own; higher numbers share one more block after
// them.
constexpr int kColours = 10;

}  // namespace

// Constructor and destructor are defined here because the header only declares CMyWebGroupFile,
// and unique_ptr needs the complete type to delete it.
CMyWebBaseListDlgModel::CMyWebBaseListDlgModel() = default;
CMyWebBaseListDlgModel::~CMyWebBaseListDlgModel() = default;

void CMyWebBaseListDlgModel::LoadExtractedStructure() {
  // Replaces the former tree, so rows taken from it earlier must no longer be used.
  m_pMyWebGroupFile = std::make_unique<CMyWebGroupFile>(m_strDocTitle);
  m_pMyWebGroupFile->LoadMyWebGroupFile();
}

std::vector<std::string> CMyWebBaseListDlgModel::GetTabNames() const {
  std::vector<std::string> names{"一覧"};
  // A local object reads the transfer file, so m_pMyWebGroupFile and m_tabNames stay as they are.
  // The first group title lands at index 1, after the tab for everything.
  CMyWebGroupFile transfer(m_strDocTitle);
  transfer.LoadMyWebGroupFileDefInDoc();
  for (const auto& group : transfer.m_MyWebGroupDataList) names.push_back(group->m_strGroupTitle);
  return names;
}

// The totals are 35 columns at level 0 (1+1+33), 47 at level 1 (13+1+33) and 51 at level 2
// (1+17+33).
void CMyWebBaseListDlgModel::GetCountColumnForBaseInDlg(int nHyoujiLevel) {
  switch (nHyoujiLevel) {
    case 0:
      m_nCountColumnGroup = 1;
      m_nCountColumnPage = 1;
      break;
    case 1:
      m_nCountColumnGroup = 13;
      m_nCountColumnPage = 1;
      break;
    case 2:
      m_nCountColumnGroup = 1;
      m_nCountColumnPage = 17;
      break;
    default:
      platform::MessageBox(
          "nHyoujiLevelが不正です。開発者へ連絡してください。  "
          "CMyWebBaseListDlg::GetCountColumnForBaseInDlg(int "
          "nHyoujiLevel)");
      return;
  }
  m_nCountColumnSection = 33;
}

std::string CMyWebBaseListDlgModel::GetListColumnDataInDlg(int nSubItem, int nHyoujiLevel) const {
  if (nHyoujiLevel < 0 || nHyoujiLevel > 2)
    platform::FatalError(
        "Bad  code nHyoujiLevel :CMyWebBaseListDlg::GetListColumnDataForBaseInDlg(int nSubItem , int "
        "nHyoujiLevel)");
  // At level 1, column 12 is the last group column, 13 the page title and 14 the first section
  // column; at level 2, columns 1 to 17 belong to the page and 18 starts the section.
  const int groups = nHyoujiLevel == 1 ? 13 : 1;
  const int pages = nHyoujiLevel == 2 ? 17 : 1;
  if (nSubItem >= 0 && nSubItem < groups) return kGroupColumns[nSubItem].title;
  if (nSubItem >= groups && nSubItem < groups + pages) return kPageColumns[nSubItem - groups].title;
  if (nSubItem >= groups + pages && nSubItem < groups + pages + 33)
    return kSectionColumns[nSubItem - groups - pages].title;
  platform::FatalError(
      "Bad  code nSubItem :CMyWebBaseListDlg::GetListColumnDataForBaseInDlg(int iTab ,int nSubItem)");
}

int CMyWebBaseListDlgModel::GetColumnWide(std::string_view strColumnData) {
  // Zero stands for "not found", so no table entry may have a width of 0. The tables are tried in
  // order and the first match counts.
  const auto find = [&](const auto& columns) -> int {
    for (const Column& c : columns)
      if (strColumnData == c.title) return c.width;
    return 0;
  };
  for (int w : {find(kGroupColumns), find(kPageColumns), find(kSectionColumns), find(kExtraWidths)})
    if (w != 0) return w;
  platform::FatalError("Bad strClumnData code:CMyWebBaseListDlg::GetColumnWide(CString strColumnData)");
}

int CMyWebBaseListDlgModel::GetRowIcon(const CMyWebPageSectionData& section, int nRowGroupNo) {
  const int g = section.m_nGroupNoInPageSection;
  const int p = section.m_nPageNoInGroupInPageSection;
  // A target the last check did not find (numbers -1 or 0) is crossed out.
  if (g <= 0 || p <= 0 || section.m_nPageNoInPageSection <= 0) return 0;
  // Group 3, page 4 gives 2*11+4 = 26. Group 12, page 15 gives 10*11+11 = 121, the highest index,
  // as page numbers above 11 share the last icon of their colour.
  const int colour = (g > kColours || nRowGroupNo > kColours) ? kColours : g - 1;
  return colour * kIconsPerColour + std::min(p, kIconsPerColour);
}

std::vector<CMyWebBaseListDlgModel::Row> CMyWebBaseListDlgModel::GetRows(int iTab) const {
  std::vector<Row> rows;
  if (!m_pMyWebGroupFile) return rows;
  // A tab number outside m_tabNames leaves the pointer null, and the loop then skips the groups,
  // so the result is empty.
  const std::string* tabName = iTab > 0 && iTab < static_cast<int>(m_tabNames.size())
                                   ? &m_tabNames[static_cast<std::size_t>(iTab)]
                                   : nullptr;
  for (const auto& group : m_pMyWebGroupFile->m_MyWebGroupDataList) {
    // Tabs are matched by title and not by position, so groups with the same title appear
    // together.
    if (iTab != 0 && (tabName == nullptr || *tabName != group->m_strGroupTitle)) continue;
    for (const auto& page : group->m_MyWebPageDataList)
      for (const auto& section : page->m_MyWebPageSectionDataList)
        rows.push_back({group.get(), page.get(), section.get(), GetRowIcon(*section, group->m_nGroupNo)});
  }
  return rows;
}

std::string CMyWebBaseListDlgModel::GetCell(const Row& row, int nSubItem, int nHyoujiLevel) const {
  // Splits the columns as GetListColumnDataInDlg does but checks no range: the caller passes a
  // level from 0 to 2 and a column below the total for that level.
  const int groups = nHyoujiLevel == 1 ? 13 : 1;
  const int pages = nHyoujiLevel == 2 ? 17 : 1;
  if (nSubItem < groups) return row.pGroup->GetListDataForBase(nSubItem, nHyoujiLevel);
  if (nSubItem < groups + pages) return row.pPage->GetListDataForBase(nSubItem - groups, nHyoujiLevel);
  return row.pSection->GetListDataForBase(nSubItem - groups - pages);
}
