// Column titles and cell texts of the parts list, one table per tab (PartsJoutai).
#include <iterator>
#include <string>

#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiPartsData.h"

namespace {

// A Cell says what a column shows, whatever its number, so each tab can order its columns freely
// while GetListData needs a single switch. A new value needs a case there.
enum Cell {
  kCarAisyou,
  kCarTuusyou,
  kCarKatasiki,
  kCarSyadaiBangou,
  kHinmei,
  kMaker,
  kHinban,
  kSuuryou,
  kJunseiBuban,
  kBikou,
  kSyubetu,
  kTouroku,
  kKoushin,
  kHacchuubi,
  kShopName,
  kTanka,
  kSyoukei,
  kSyouhizei,
  kGoukei,
  kKeihi,
  kGoukeiKeihiKomi,
  kShiharaibi,
  kKounyuubi,
  kShiyoubi
};

// Title and cell share a row, so moving a column moves its heading and its contents together.
struct Column {
  const char* title;
  Cell cell;
};

// The row's place is the column number: the part name, fifth here, is column 4, and the valid
// columns are 0 to 12.
const Column kOkiniiri[] = {
    {"車名（愛称）", kCarAisyou},
    {"車名（通称）", kCarTuusyou},
    {"型　式", kCarKatasiki},
    {"車台番号", kCarSyadaiBangou},
    {"品　名", kHinmei},
    {"ﾒｰｶｰ名", kMaker},
    {"品　番", kHinban},
    {"数　量", kSuuryou},
    {"参考純正部番", kJunseiBuban},
    {"備　考", kBikou},
    {"種　別", kSyubetu},
    {"登録日時", kTouroku},
    {"更新日時", kKoushin},
};

// The same cells sit at other numbers in this tab: the part name is column 1 here, so a column
// number means nothing without its tab.
const Column kHacchuu[] = {
    {"車名（愛称）", kCarAisyou},
    {"品　名", kHinmei},
    {"ﾒｰｶｰ名", kMaker},
    {"品　番", kHinban},
    {"数　量", kSuuryou},
    {"発注日", kHacchuubi},
    {"発注店名", kShopName},
    {"車名（通称）", kCarTuusyou},
    {"型　式", kCarKatasiki},
    {"車台番号", kCarSyadaiBangou},
    {"参考純正部番", kJunseiBuban},
    {"備　考", kBikou},
    {"種　別", kSyubetu},
    {"登録日時", kTouroku},
    {"更新日時", kKoushin},
};

// Tabs 2 and 3 agree up to column 20; tab 3 then adds the date of use.
// clang-format off
const Column kZaiko[] = {
    {"車名（愛称）", kCarAisyou}, {"品　名", kHinmei}, {"ﾒｰｶｰ名", kMaker}, {"品　番", kHinban},
    {"単　価", kTanka}, {"数　量", kSuuryou}, {"小　計", kSyoukei}, {"消費税", kSyouhizei},
    {"合計金額(税込み）", kGoukei}, {"経　費", kKeihi}, {"合計金額(経費込み）", kGoukeiKeihiKomi},
    {"店　名", kShopName}, {"支払日", kShiharaibi}, {"種　別", kSyubetu}, {"備　考", kBikou},
    {"購入日", kKounyuubi}, {"車名（通称）", kCarTuusyou}, {"型　式", kCarKatasiki},
    {"車台番号", kCarSyadaiBangou}, {"参考純正部番", kJunseiBuban}, {"発注日", kHacchuubi},
    {"種　別", kSyubetu}, {"登録日時", kTouroku}, {"更新日時", kKoushin},
};

// The date of use takes column 21 and pushes the last three along: the registration date is column
// 22 in kZaiko and 23 here. The category appears twice, in columns 13 and 22, with the same text.
const Column kShiyou[] = {
    {"車名（愛称）", kCarAisyou}, {"品　名", kHinmei}, {"ﾒｰｶｰ名", kMaker}, {"品　番", kHinban},
    {"単　価", kTanka}, {"数　量", kSuuryou}, {"小　計", kSyoukei}, {"消費税", kSyouhizei},
    {"合計金額(税込み）", kGoukei}, {"経　費", kKeihi}, {"合計金額(経費込み）", kGoukeiKeihiKomi},
    {"店　名", kShopName}, {"支払日", kShiharaibi}, {"種　別", kSyubetu}, {"備　考", kBikou},
    {"購入日", kKounyuubi}, {"車名（通称）", kCarTuusyou}, {"型　式", kCarKatasiki},
    {"車台番号", kCarSyadaiBangou}, {"参考純正部番", kJunseiBuban}, {"発注日", kHacchuubi},
    {"使用日", kShiyoubi}, {"種　別", kSyubetu}, {"登録日時", kTouroku}, {"更新日時", kKoushin},
};
// clang-format on

struct Tab {
  // The pointer no longer knows the length of its table, and the tables differ in length, so the
  // count travels with it.
  const Column* columns;
  int count;
};

// The order must follow PartsJoutai, as the tab number is used directly as the index:
// PARTS_JOUTAI_ZAIKO is 2 and picks kZaiko.
const Tab kTabs[] = {
    {kOkiniiri, static_cast<int>(std::size(kOkiniiri))},
    {kHacchuu, static_cast<int>(std::size(kHacchuu))},
    {kZaiko, static_cast<int>(std::size(kZaiko))},
    {kShiyou, static_cast<int>(std::size(kShiyou))},
};

// The form with the time is for the registration and update dates; the other dates show the day
// only.
constexpr const char* kFormatA = "%Y 年 %m月 %d日 %H時 %M分 %S秒";
constexpr const char* kFormatB = "%Y 年 %m月 %d日";
// %a adds the short weekday name, used for the payment date alone.
constexpr const char* kFormatC = "%Y 年 %m月 %d日(%a)";

// Both list methods look up their row here, so they accept the same tabs and columns. The method
// name serves only to make the fatal message point to the caller.
const Column& FindColumn(int iTab, int nSubItem, const char* method) {
  // The tab is checked first because the column's upper limit comes from that tab's entry.
  if (iTab < 0 || iTab >= static_cast<int>(std::size(kTabs)))
    platform::FatalError(std::string("Bad  code iTab :CSetteiPartsData::") + method +
                         "(int iTab ,int nSubItem)");
  const Tab& tab = kTabs[iTab];
  // The limit depends on the tab: column 24 is valid in tab 3, which has 25 columns, and fatal in
  // tab 2, which has 24.
  if (nSubItem < 0 || nSubItem >= tab.count)
    platform::FatalError(std::string("Bad  code nSubItem :CSetteiPartsData::") + method +
                         "(int iTab ,int nSubItem)");
  return tab.columns[nSubItem];
}

}  // namespace

std::string CSetteiPartsData::GetSuuryouText() const { return FormatDouble2Zero(m_dSuuryou); }

std::string CSetteiPartsData::GetListColumnData(int iTab, int nSubItem) const {
  return FindColumn(iTab, nSubItem, "GetListColumnData").title;
}

std::string CSetteiPartsData::GetListData(int iTab, int nSubItem) const {
  // The car is dereferenced for every column, even those that show none of its fields, so the part
  // must have its car record.
  const CSetteiCarData& car = *m_pSetteiCarData;
  switch (FindColumn(iTab, nSubItem, "GetListData").cell) {
    case kCarAisyou: return car.m_strSyameiAisyou;
    case kCarTuusyou: return car.m_strSyameiTuusyou;
    case kCarKatasiki: return car.m_strKatasiki;
    case kCarSyadaiBangou: return car.m_strSyadaiBangou;
    case kHinmei: return m_strHinmei;
    case kMaker: return m_strPartsMaker;
    case kHinban: return m_strHinban;
    case kSuuryou: return GetSuuryouText();
    case kJunseiBuban: return m_strSankouJunseiBuban;
    case kBikou: return m_strBikou;
    case kSyubetu: return m_strSyubetu;
    case kTouroku: return SetteiDateText(m_dtTourokuNichiji, kFormatA);
    case kKoushin: return SetteiDateText(m_dtKoushinNichiji, kFormatA);
    case kHacchuubi: return SetteiDateText(m_dtHacchuubi, kFormatB);
    case kShopName: return m_strShopName;
    case kTanka: return IntToStr(m_iTanka);
    case kSyoukei: return IntToStr(m_iSyoukei);
    case kSyouhizei: return IntToStr(m_iSyouhizei);
    case kGoukei: return IntToStr(m_iGoukeiKingaku);
    case kKeihi: return IntToStr(m_iKeihi);
    case kGoukeiKeihiKomi: return IntToStr(m_iGoukeiKingakuKeihiKomi);
    case kShiharaibi: return SetteiDateText(m_dtShiharaibi, kFormatC);
    case kKounyuubi: return SetteiDateText(m_dtKounyuubi, kFormatB);
    case kShiyoubi: return SetteiDateText(m_dtShiyoubi, kFormatB);
  }
  // Every Cell value has a case above, so this is reached only if a new one is added without its
  // own; its column would then show blank.
  return {};
}
