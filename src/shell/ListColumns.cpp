/*
 * Holds the column tables of the two lists and finds widths by title. LogListColumns picks the
 * table for a tab, while the two width lookups search a fixed set of tables through FindWidth and
 * end the program on a title they do not know. Since the log lookup gets no tab, a title used in
 * several log tables must have the same width in each.
 */
#include "shell/ListColumns.h"

#include <algorithm>
#include <array>

#include "platform/Seams.h"

namespace {

// The position in a table is the nSubItem that also selects the cell text from the entry, so
// inserting or moving a column here shifts the titles against the cells unless the entry's texts
// change with it.
constexpr ListColumnDef kKirokuboIchiran2[] = {
    {"日付", 150},     {"ｵﾄﾞﾒｰﾀｰ", 90}, {"ｲﾍﾞﾝﾄﾀｲﾄﾙ", 110}, {"種別", 280},
    {"作業店名", 110}, {"金額", 80},    {"カウント", 60},   {"ｶｳﾝﾄ(ALL)", 80},
};

constexpr ListColumnDef kSoukou[] = {
    {"出庫日時", 200},
    {"出庫時ｵﾄﾞ", 70},
    {"日付 （ 入庫日時 ）", 200},
    {"入庫時ｵﾄﾞ", 70},
    {"天候", 80},
    {"ｲﾍﾞﾝﾄﾀｲﾄﾙ", 110},
    {"目的地", 90},
    {"経路", 90},
    {"走行距離", 90},
    {"平均速度", 90},
    {"走行状況メモ", 90},
    {"走行メモ", 90},
    {"走行距離平均", 90},
    {"走行距離高燃費", 100},
    {"走行距離低燃費", 100},
    {"平均燃費（全体）", 110},
    {"燃費（当該走行）Km/L", 110},
    {"最高燃費（全体）Km/L", 140},
    {"最悪燃費（全体）Km/L", 140},
    {"仮想燃費（走行状況に応じ想定した燃費）Km/L", 250},
    {"平均的走行をした率", 120},
    {"高燃費走行をした率", 120},
    {"低燃費走行をした率", 120},
    {"使用燃料費（実燃費（当該走行）より算出）", 220},
    {"使用燃料費（仮想燃費より算出）", 180},
    {"燃料単価", 90},
    {"前回満タン給油区間の平均燃料単価（税込み）", 250},
    {"金額", 80},
    {"カウント", 60},
    {"ｶｳﾝﾄ(ALL)", 80},
};

// The first title occurs twice in this table. Both have width 150, so it does not matter that a
// lookup by title stops at the first.
constexpr ListColumnDef kKyuuyu[] = {
    {"日付", 150},
    {"ｲﾍﾞﾝﾄﾀｲﾄﾙ", 110},
    {"ｵﾄﾞﾒｰﾀｰ", 90},
    {"給油量", 80},
    {"燃料単価", 90},
    {"燃料金額", 80},
    {"燃料経費", 80},
    {"燃料金額経費込み", 120},
    {"添加剤名称", 120},
    {"添加剤金額", 80},
    {"燃料，添加剤合計金額", 80},
    {"燃料種類", 150},
    {"満タン給油", 80},
    {"燃費算出除外", 90},
    {"燃費統計算出除外", 110},
    {"日付", 150},
    {"車載燃費計表示", 100},
    {"燃費( Km/L )", 100},
    {"燃費( L/100Km )", 100},
    {"燃費( Km/100円 )", 105},
    {"燃費( 円/Km )", 109},
    {"燃費( Mile/L )", 100},
    {"燃費( L/100Mile )", 103},
    {"燃費( Mile/100円 )", 109},
    {"燃費( 円/Mile )", 109},
    {"燃費算出対象走行距離", 140},
    {"燃費算出対象燃料量(L)", 140},
    {"燃費算出対象燃料費（円/L)", 170},
    {"燃料ﾌﾞﾗﾝﾄﾞ", 109},
    {"給油店名", 120},
    {"給油店系列", 80},
    {"セルフ", 80},
    {"満タン給油区間の走行状況", 200},
    {"満タン給油区間の走行パターン", 200},
    {"満タン給油区間のエアコン", 140},
    {"備考", 120},
    {"カウント", 60},
    {"ｶｳﾝﾄ(ALL)", 80},
};

constexpr ListColumnDef kSeibi[] = {
    {"日付", 150},     {"ｵﾄﾞﾒｰﾀｰ", 90},  {"ｲﾍﾞﾝﾄﾀｲﾄﾙ", 110}, {"定期交換/整備　種別", 130},
    {"整備箇所", 160}, {"作業", 50},     {"ブランド", 120},  {"品　　名", 120},
    {"使用量", 50},    {"単位", 50},     {"作業店名", 110},  {"備考１", 110},
    {"金額", 80},      {"カウント", 60}, {"ｶｳﾝﾄ(ALL)", 80},
};

constexpr ListColumnDef kTeiki[] = {
    {"日付", 150},           {"ｵﾄﾞﾒｰﾀｰ", 90},     {"ｲﾍﾞﾝﾄﾀｲﾄﾙ", 110}, {"オイル種", 100}, {"作業", 50},
    {"オイルブランド", 100}, {"オイル銘柄", 110}, {"粘度", 60},       {"APIｸﾞﾚｰﾄﾞ", 80}, {"GFｸﾞﾚｰﾄﾞ", 80},
    {"JASOｸﾞﾚｰﾄﾞ", 80},      {"使用量", 50},      {"作業店名", 110},  {"備考１", 110},   {"金額", 80},
    {"カウント", 60},        {"ｶｳﾝﾄ(ALL)", 80},
};

// These are the columns of tab 6 in the log list; the separate alarm list uses the next table.
constexpr ListColumnDef kAlarm[] = {
    {"ｱﾗｰﾑ種別", 140},     {"現在の状態", 190},     {"条件", 70},          {"注意報設定日付", 140},
    {"警報設定日付", 140}, {"注意報設定距離", 100}, {"警報設定距離", 100}, {"前回作業日付", 140},
    {"前回作業距離", 90},  {"カウント", 60},        {"ｶｳﾝﾄ(ALL)", 80},
};

constexpr ListColumnDef kAlarmList[] = {
    {"メッセージ", 340},   {"前回作業日付", 140},   {"前回作業距離", 90},  {"注意報設定日付", 140},
    {"警報設定日付", 140}, {"注意報設定距離", 100}, {"警報設定距離", 100},
};

// Titles the lookups know beyond the tables they search.
constexpr ListColumnDef kLogListExtra[] = {{"備考２", 110}};
// Some of these titles also occur in the log tables with other widths: 種別 is 140 here but 280
// there. That is why the two lookups keep separate sets.
constexpr ListColumnDef kAlarmListExtra[] = {
    {"作業店名", 120}, {"種別", 140}, {"現在の状態", 140}, {"条件", 140}};

// Tables are searched in the order given and the first match wins. Titles are compared by content
// and must match exactly, including half-width and full-width forms; -1 means not found.
int FindWidth(std::span<const std::span<const ListColumnDef>> tables, std::string_view strTitle) {
  for (std::span<const ListColumnDef> table : tables)
    for (const ListColumnDef& column : table)
      if (strTitle == column.strTitle) return column.nWidth;
  return -1;
}

}  // namespace

// The spans point into constant tables that last as long as the program, so callers may keep them.
std::span<const ListColumnDef> LogListColumns(int nTab) {
  switch (nTab) {
    case 0: return kKirokuboIchiran2;
    case 1: return kSoukou;
    case 2: return kKyuuyu;
    case 3:
    case 5: return kSeibi;
    case 4: return kTeiki;
    case 6: return kAlarm;
    default: return {};
  }
}

std::span<const ListColumnDef> AlarmListColumns() { return kAlarmList; }

int GetListColumnWideInView(std::string_view strTitle) {
  // The error text is in none of the tables, so without this test a damaged entry's column would
  // end the program.
  if (strTitle == kListErrorText) return kListErrorColumnWidth;
  // From kAlarmList only メッセージ is new to this search, as its other titles are already in kAlarm.
  const std::array<std::span<const ListColumnDef>, 8> tables = {
      kKirokuboIchiran2, kSoukou, kKyuuyu, kSeibi, kTeiki, kAlarm, kLogListExtra, kAlarmList};
  const int nWidth = FindWidth(tables, strTitle);
  if (nWidth < 0)
    platform::FatalError("Bad strClumnData code:CTavimorView::GetListColumnWideInView(CString strClumnData)");
  return nWidth;
}

int GetListColumnWideAlarmInViewAlarmList(std::string_view strTitle) {
  if (strTitle == kListErrorText) return kListErrorColumnWidth;
  const std::array<std::span<const ListColumnDef>, 2> tables = {kAlarmList, kAlarmListExtra};
  const int nWidth = FindWidth(tables, strTitle);
  if (nWidth < 0)
    platform::FatalError(
        "Bad strClumnData code:CTavimorView::GetListColumnWideAlarmInViewAlarmList(CString strClumnData)");
  return nWidth;
}
