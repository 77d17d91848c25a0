// The list texts of the three site-structure records: the extracted-data list cells and the columns and
// cells of the page-section list window.
#include <array>
#include <string>

#include "myweb/CMyWebGroupData.h"
#include "myweb/CMyWebPageData.h"
#include "myweb/CMyWebPageSectionData.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "platform/TimeSpanText.h"

namespace {

// Only the value 1 counts as set: 0 and every other number give the off text.
const char* Flag(BOOL b, const char* on, const char* off) { return b == 1 ? on : off; }

// A total time in whole hours and minutes: 25 hours 5 minutes reads 25時間05分, zero 00時間00分.
std::string TotalTimeCell(const COleDateTimeSpan& span) {
  // A valid span of zero is answered here, so SyoyouJikanText gets the nonzero spans and those
  // whose status is not valid.
  if (span.GetStatus() == COleDateTimeSpan::valid && span.GetTotalDays() == 0.0) return "00時間00分";
  return SyoyouJikanText(span);
}

// Indexed from 0 while the texts count from 1: link 0 shows the digit １.
const std::array<const char*, 5> kLinkDigits = {"１", "２", "３", "４", "５"};

// The three cells of a link (enabled text, title, address), counted from 0 within the link's columns.
std::string LinkCell(const CMyWebPageSectionData& s, int link, int part) {
  // Link 2 with part 0 reads リンク３有効 when its flag is 1. Neither argument is checked: callers must
  // keep link within 0 to 4, and they pass part as a remainder of 3, so the default case means
  // part 2, the address.
  switch (part) {
    case 0: return std::string("リンク") + kLinkDigits[link] + Flag(s.m_bLinkYuukou[link], "有効", "無効");
    case 1: return s.m_strLinkTitle[link];
    default: return s.m_strLinkURL[link];
  }
}

// The title is the column's heading and also the key by which GetListColumnWide finds the width,
// so a changed title changes what that lookup accepts.
struct Column {
  const char* title;
  int width;
};

// The page-section list window's columns, links 1 to 5 filled in at 7 to 21.
const std::array<Column, 26>& SectionListColumns() {
  // Built once, on the first call; later calls return the same array, so the reference stays good
  // until the program ends.
  static const std::array<Column, 26> columns = [] {
    std::array<Column, 26> c{};
    c[0] = {"セクションタイトル", 180};
    c[1] = {"画像有無", 70};
    c[2] = {"セクション画像タイトル", 150};
    c[3] = {"セクション画像ファイル名", 150};
    c[4] = {"セクションレポート", 350};
    c[5] = {"有効：無効", 70};
    c[6] = {"ニューマーク", 90};
    static const char* const kTitles[5][3] = {{"リンク１有効", "リンクタイトル１", "リンクＵＲＬ１"},
                                              {"リンク２有効", "リンクタイトル２", "リンクＵＲＬ２"},
                                              {"リンク３有効", "リンクタイトル３", "リンクＵＲＬ３"},
                                              {"リンク４有効", "リンクタイトル４", "リンクＵＲＬ４"},
                                              {"リンク５有効", "リンクタイトル５", "リンクＵＲＬ５"}};
    // Each link takes three neighbouring columns: i = 0 fills 7, 8 and 9, and i = 4 fills 19, 20
    // and 21, so the count column follows at 22. GetListData splits the same range by 3 and must
    // change together with this loop.
    for (int i = 0; i < 5; ++i) {
      c[7 + 3 * i] = {kTitles[i][0], 80};
      c[8 + 3 * i] = {kTitles[i][1], 150};
      c[9 + 3 * i] = {kTitles[i][2], 150};
    }
    c[22] = {"カウント（ログ内）", 120};
    c[23] = {"ページタイトル", 90};
    c[24] = {"ページファイル名", 100};
    // The width 0 makes GetListColumnWide pass over this entry.
    c[25] = {"", 0};
    return c;
  }();
  return columns;
}

// Titles the width lookup knows although no column of the window uses them.
constexpr Column kSectionListExtraWidths[] = {
    {"グループタイトル", 150},
    {"グループファイル名", 110},
    {"所要（作業）時間", 100},
    {"更新日時", 50},
    {"セクション時間合計", 150},
    {"時間表示除外", 150},
    {"リンク数", 150},
    {"カウント（所属ｸﾞﾙｰﾌﾟﾞ内）", 120},
    {"カウント（所属ﾍﾟｰｼﾞ内）", 120},
    {"カウント（全ログ）", 120},
};

}  // namespace

// Level 1 is the level that spells out the group, with cells 0 to 12; at levels 0 and 2 a group
// has its title alone, and another cell number is fatal. No return follows the last switch, so the
// code counts on FatalError not coming back.
std::string CMyWebGroupData::GetListDataForBase(int nSubItem, int nHyoujiLevel) const {
  const char* kBadSubItem =
      "Bad  code nSubItem :CMyWebGroupData::GetListDataForBase(int nSubItem , int nHyoujiLevel)";
  if (nHyoujiLevel == 0 || nHyoujiLevel == 2) {
    if (nSubItem != 0) platform::FatalError(kBadSubItem);
    return m_strGroupTitle;
  }
  if (nHyoujiLevel != 1)
    platform::FatalError(
        "Bad  code nHyoujiLevel :CMyWebGroupData::GetListDataForBase(int nSubItem , int nHyoujiLevel)");
  switch (nSubItem) {
    case 0: return m_strGroupTitle;
    case 1: return m_strGroupFileName;
    case 2: return m_strGazouTitle;
    case 3: return m_strGazouFileName;
    case 4: return m_strComment;
    // The three flags here use different off texts: validity and picture name both states, while
    // the new mark leaves its cell blank when it is not set.
    case 5: return Flag(m_bYuukou, "有効", "無効");
    case 6: return Flag(m_bNewMark, "New", "");
    case 7: return Flag(m_bGazouAri, "画像有効", "画像無効");
    // The group's own number of pages (the stored page count runs on over the earlier groups).
    case 8: return IntToStr(static_cast<int>(m_MyWebPageDataList.size()));
    case 9: return IntToStr(m_nGroupNo);
    case 10: return TotalTimeCell(m_spanGoukeiJikan);
    case 11: return Flag(m_bJikanSyuukeiJogai, "時間表示除外", "");
    case 12: return Flag(m_bHidukeHyoujiJogai, "日付表示除外", "");
    default: platform::FatalError(kBadSubItem);
  }
}

// Works like the group's method, but here level 2 spells out the record, with cells 0 to 16, and
// levels 0 and 1 give the title alone. The numbers differ from the group's: the report at 5 moves
// the validity flag to 6, and the parent group's title and file name close the row at 15 and 16.
std::string CMyWebPageData::GetListDataForBase(int nSubItem, int nHyoujiLevel) const {
  const char* kBadSubItem =
      "Bad  code nSubItem :CMyWebPageData::GetListDataForBase(int nSubItem , int nHyoujiLevel)";
  if (nHyoujiLevel == 0 || nHyoujiLevel == 1) {
    if (nSubItem != 0) platform::FatalError(kBadSubItem);
    return m_strPageTitle;
  }
  if (nHyoujiLevel != 2)
    platform::FatalError(
        "Bad  code nHyoujiLevel :CMyWebPageData::GetListDataForBase(int nSubItem , int nHyoujiLevel)");
  switch (nSubItem) {
    case 0: return m_strPageTitle;
    case 1: return m_strPageFileName;
    case 2: return m_strGazouTitle;
    case 3: return m_strGazouFileName;
    case 4: return m_strPageComment;
    case 5: return m_strPageReport;
    case 6: return Flag(m_bYuukou, "有効", "無効");
    case 7: return Flag(m_bNewMark, "New", "");
    case 8: return Flag(m_bGazouAri, "画像有効", "画像無効");
    case 9: return IntToStr(m_nPageNo);
    case 10: return IntToStr(m_nPageNoInGroup);
    case 11: return IntToStr(m_nGroupNo);
    case 12: return TotalTimeCell(m_spanGoukeiJikan);
    case 13: return Flag(m_bJikanSyuukeiJogai, "時間表示除外", "");
    case 14: return Flag(m_bHidukeHyoujiJogai, "日付表示除外", "");
    case 15: return m_strOyaGroupTitle;
    case 16: return m_strOyaGroupFileName;
    default: platform::FatalError(kBadSubItem);
  }
}

// Takes no level, since a section has one set of cells, 0 to 32. This numbering is separate from
// that of GetListData: the links start at 10 here and at 7 there.
std::string CMyWebPageSectionData::GetListDataForBase(int nSubItem) const {
  // Cells 10 to 24 are five links of three cells each. For cell 17, 7 / 3 = 2 and 7 % 3 = 1, which
  // is the title of the third link.
  if (nSubItem >= 10 && nSubItem <= 24) return LinkCell(*this, (nSubItem - 10) / 3, (nSubItem - 10) % 3);
  switch (nSubItem) {
    case 0: return m_strSectionTitle;
    case 1: return m_dtLogEventDate.Format("%Y 年 %m月 %d日 (%a)");
    case 2: return GetStrFromLong(m_lLogOdometer);
    case 3: return SyoyouJikanText(m_spanSyoyouJikan);
    case 4: return Flag(m_bGazouAri, "画像有効", "画像無効");
    case 5: return m_strGazouTitle;
    case 6: return m_strGazouFileName;
    case 7: return m_strSectionReport;
    case 8: return Flag(m_bYuukou, "有効", "無効");
    case 9: return Flag(m_bNewMark, "ニューマーク付き", "ニューマーク無し");
    case 25: return IntToStr(m_nCountInPage);
    case 26: return IntToStr(m_nCountInGroup);
    case 27: return IntToStr(m_nCountInLog);
    case 28: return IntToStr(m_nCountAll);
    case 29: return m_strWebPageTitleInPageSection;
    case 30: return m_strWebPageFileNameInPageSection;
    case 31: return m_strGroupTitleInPageSection;
    case 32: return m_strGroupFileNameInPageSection;
    default:
      platform::FatalError("Bad  code nSubItem :CMyWebPageSectionData::GetListDataForBase(int nSubItem)");
  }
}

// Gives the heading of a column in the page-section list window. The range is checked before the
// cast, because a negative number would turn into a huge index; 25 is the last index of the array.
std::string CMyWebPageSectionData::GetListColumnData(int nSubItem) {
  if (nSubItem < 0 || nSubItem > 25)
    platform::FatalError(
        "Bad  code nSubItem :CMyWebPageSectionData::GetListColumnData(int iTab ,int nSubItem)");
  return SectionListColumns()[static_cast<std::size_t>(nSubItem)].title;
}

// Finds a width by comparing the whole title, first with the window's own columns and then with
// the extra titles. A title found in neither table is fatal, so a new heading that is looked up
// here needs an entry in one of them.
int CMyWebPageSectionData::GetListColumnWide(std::string_view strClumnData) {
  for (const Column& c : SectionListColumns())
    if (c.width != 0 && strClumnData == c.title) return c.width;
  for (const Column& c : kSectionListExtraWidths)
    if (strClumnData == c.title) return c.width;
  platform::FatalError(
      "Bad strClumnData code:CMyWebPageSectionData::GetListColumnWide(CString strClumnData)");
}

// Gives the cell under the heading that GetListColumnData returns for the same number, so the two
// must keep the same order. Cells run from 0 to 24; column 25 has a heading entry but no cell, and
// asking for it is fatal.
std::string CMyWebPageSectionData::GetListData(int nSubItem) const {
  // For cell 21, 14 / 3 = 4 and 14 % 3 = 2, which is the address of the fifth link.
  if (nSubItem >= 7 && nSubItem <= 21) return LinkCell(*this, (nSubItem - 7) / 3, (nSubItem - 7) % 3);
  switch (nSubItem) {
    case 0: return m_strSectionTitle;
    case 1: return Flag(m_bGazouAri, "画像有効", "画像無効");
    case 2: return m_strGazouTitle;
    case 3: return m_strGazouFileName;
    case 4: return m_strSectionReport;
    case 5: return Flag(m_bYuukou, "有効", "無効");
    case 6: return Flag(m_bNewMark, "ニューマーク付き", "ニューマーク無し");
    case 22: return IntToStr(m_nCountInLog);
    case 23: return m_strWebPageTitleInPageSection;
    case 24: return m_strWebPageFileNameInPageSection;
    default: platform::FatalError("Bad  code nSubItem :CMyWebPageSectionData::GetListData(int nSubItem)");
  }
}
