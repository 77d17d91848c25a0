// The car record's list columns (car list dialog) and its inspection certificate renderings.
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiShopData.h"

namespace {

using StrMember = std::string CSetteiCarData::*;
using DateMember = COleDateTime CSetteiCarData::*;

// The list cells and both certificate renderings share these two formats, so a date reads the same
// wherever it is shown.
constexpr const char* kDayFormat = "%Y 年 %m月 %d日";
constexpr const char* kMonthFormat = "%Y 年 %m月";

// One column or certificate row: a text member, or a date member with its format.
struct Field {
  const char* label;
  // A row sets either str or date, not both. Rows are filled by position, so a date row passes
  // nullptr here first, and a text row with a unit passes nullptr for date and format to reach the
  // last field.
  StrMember str = nullptr;
  DateMember date = nullptr;
  const char* format = nullptr;
  // Read by CertValue only. A weight stored as "1200" is "1200" in the list and "1200kg" in the
  // certificate.
  const char* unit = "";
};

// The date pointer is tested first and str is the fallback, so a row that sets neither would read
// through a null member pointer. A date row needs its format as well; an empty date comes back as
// an empty text.
std::string FieldValue(const CSetteiCarData& car, const Field& f) {
  if (f.date) return SetteiDateText(car.*(f.date), f.format);
  return car.*(f.str);
}

using C = CSetteiCarData;

// Tab 1 of the car list; column 17's title is short on purpose (it is what the list shows).
const Field kShakenColumns[] = {
    {"管轄", &C::m_strKankatu},
    {"分類番号", &C::m_strBunruiBangou},
    {"かな", &C::m_strKana},
    {"登録番号", &C::m_strTourokuBangou},
    {"登録年月日", nullptr, &C::m_dtTourokuNengappi, kDayFormat},
    {"初度登録年月", nullptr, &C::m_dtSyodoTourokuNengetu, kMonthFormat},
    {"自動車の種別", &C::m_strJidousyaSyubetu},
    {"用途", &C::m_strYouto},
    {"自家用・事業用の別", &C::m_strJikayouJigyouyou},
    {"車体の形状", &C::m_strSyataiKeijou},
    {"車名", &C::m_strSyamei},
    {"型式", &C::m_strKatasiki},
    {"乗車定員", &C::m_strJousyaTeiin},
    {"最大積載量", &C::m_strSaidaiSekisairyou},
    {"車両重量", &C::m_strSyaryouJuuryou},
    {"車両総重量", &C::m_strSyaryouSouJuuryou},
    {"車台番号", &C::m_strSyadaiBangou},
    {"原動機の", &C::m_strGendoukiKatasiki},
    {"長さ", &C::m_strNagasa},
    {"幅", &C::m_strHaba},
    {"高さ", &C::m_strTakasa},
    {"総排気量", &C::m_strSouHaikiryou},
    {"燃料の種類", &C::m_strNenryouSyurui},
    {"型式指定番号", &C::m_strKatasikiSiteiBangou},
    {"類別区分番号", &C::m_strRuibetuKubunBangou},
    {"所有者の氏名", &C::m_strSyoyuusyaName},
    {"所有者の住所", &C::m_strSyoyuusyaAddress},
    {"使用者の氏名", &C::m_strSiyousyaName},
    {"使用者の住所", &C::m_strSiyousyaAddress},
    {"使用の本拠の位置", &C::m_strSiyouHonkyoIchi},
    {"前前軸重", &C::m_strZenzenJikujuu},
    {"前後軸重", &C::m_strZengoJikujuu},
    {"後前軸重", &C::m_strKouzenJikujuu},
    {"後後軸重", &C::m_strKougoJikujuu},
    {"有効期間の満了する日", nullptr, &C::m_dtYuukouKikanManryoubi, kDayFormat},
    {"備考", &C::m_strSyakenBikou},
};

// The position in this array is the column number, from 0 (ID) to 14 (備考). Heading and cell are
// both taken from the same row, so a row inserted in the middle shifts them together, along with
// the number of every later column.
const Field kOwnerColumns[] = {
    {"ID", &C::m_strOwnerId},
    {"氏名", &C::m_strOwnerName},
    {"〒", &C::m_strOwnerYuubin},
    {"住所", &C::m_strOwnerAddress},
    {"tel", &C::m_strOwnerTel},
    {"Fax", &C::m_strOwnerFax},
    {"携帯", &C::m_strOwnerKeitai},
    {"e-Mail", &C::m_strOwnerMail},
    {"勤務先名称", &C::m_strKinmusakiName},
    {"勤務先〒", &C::m_strKinmusakiYuubin},
    {"勤務先住所", &C::m_strKinmusakiAddress},
    {"勤務先TEL", &C::m_strKinmusakiTel},
    {"勤務先FAX", &C::m_strKinmusakiFax},
    {"勤務先e-mail", &C::m_strKinmusakiMail},
    {"備考", &C::m_strOwnerBikou},
};

// Titles only: the cells of this tab come from the switch in GetListData, so both must keep the
// same order. Title 4, 購入店名, belongs to case 4, the shop's name.
const char* const kBasicTitles[] = {"車名（愛称）", "ﾒｰｶｰ名",   "車名（通称）", "ｸﾞﾚｰﾄﾞ",   "購入店名",
                                    "原動機種類",   "距離単位", "ORGANo.",      "carﾌｧｲﾙ名"};

// The certificate: rows 1-6 registration, 7-25 vehicle, 26-30 personal, 31-36 final.
enum Group { kRegistration, kVehicle, kPersonal, kFinal };
// The group decides through RowShown at which security levels the row appears, so a new row with
// personal content has to be given the matching group.
struct CertRow {
  Field field;
  Group group;
};

// Both renderings print the rows in this order. The 36 fields and their order are those of
// kShakenColumns, but labels and units differ: row 18 is 原動機の型式 here and the shorter 原動機の in the
// list. A field added to one table does not show up in the other.
const CertRow kCertRows[] = {
    {{"管轄", &C::m_strKankatu}, kRegistration},
    {{"分類番号", &C::m_strBunruiBangou}, kRegistration},
    {{"かな", &C::m_strKana}, kRegistration},
    {{"登録番号", &C::m_strTourokuBangou}, kRegistration},
    {{"登録年月日", nullptr, &C::m_dtTourokuNengappi, kDayFormat}, kRegistration},
    {{"初度登録年月", nullptr, &C::m_dtSyodoTourokuNengetu, kMonthFormat}, kRegistration},
    {{"自動車の種別", &C::m_strJidousyaSyubetu}, kVehicle},
    {{"用途", &C::m_strYouto}, kVehicle},
    {{"自家用・事業用の別", &C::m_strJikayouJigyouyou}, kVehicle},
    {{"車体の形状", &C::m_strSyataiKeijou}, kVehicle},
    {{"車名", &C::m_strSyamei}, kVehicle},
    {{"型式", &C::m_strKatasiki}, kVehicle},
    {{"乗車定員", &C::m_strJousyaTeiin, nullptr, nullptr, "人"}, kVehicle},
    {{"最大積載量", &C::m_strSaidaiSekisairyou, nullptr, nullptr, "kg"}, kVehicle},
    {{"車両重量", &C::m_strSyaryouJuuryou, nullptr, nullptr, "kg"}, kVehicle},
    {{"車両総重量", &C::m_strSyaryouSouJuuryou, nullptr, nullptr, "kg"}, kVehicle},
    {{"車台番号", &C::m_strSyadaiBangou}, kVehicle},
    {{"原動機の型式", &C::m_strGendoukiKatasiki}, kVehicle},
    {{"長さ", &C::m_strNagasa, nullptr, nullptr, "cm"}, kVehicle},
    {{"幅", &C::m_strHaba, nullptr, nullptr, "cm"}, kVehicle},
    {{"高さ", &C::m_strTakasa, nullptr, nullptr, "cm"}, kVehicle},
    {{"総排気量", &C::m_strSouHaikiryou, nullptr, nullptr, "kW l"}, kVehicle},
    {{"燃料の種類", &C::m_strNenryouSyurui}, kVehicle},
    {{"型式指定番号", &C::m_strKatasikiSiteiBangou}, kVehicle},
    {{"類別区分番号", &C::m_strRuibetuKubunBangou}, kVehicle},
    {{"所有者の氏名", &C::m_strSyoyuusyaName}, kPersonal},
    {{"所有者の住所", &C::m_strSyoyuusyaAddress}, kPersonal},
    {{"使用者の氏名", &C::m_strSiyousyaName}, kPersonal},
    {{"使用者の住所", &C::m_strSiyousyaAddress}, kPersonal},
    {{"使用の本拠の位置", &C::m_strSiyouHonkyoIchi}, kPersonal},
    {{"前前軸重", &C::m_strZenzenJikujuu, nullptr, nullptr, "kg"}, kFinal},
    {{"前後軸重", &C::m_strZengoJikujuu, nullptr, nullptr, "kg"}, kFinal},
    {{"後前軸重", &C::m_strKouzenJikujuu, nullptr, nullptr, "kg"}, kFinal},
    {{"後後軸重", &C::m_strKougoJikujuu, nullptr, nullptr, "kg"}, kFinal},
    {{"有効期間の満了する日", nullptr, &C::m_dtYuukouKikanManryoubi, kDayFormat}, kFinal},
    {{"備考", &C::m_strSyakenBikou}, kFinal},
};

// Level 0 or below shows all 36 rows, level 1 drops the 5 personal ones and leaves 31, and level 2
// or above also drops the 6 registration rows and leaves 25. The default branch covers kVehicle
// and kFinal, which appear at every level.
bool RowShown(Group group, int iSecurityLevel) {
  switch (group) {
    case kRegistration: return iSecurityLevel <= 1;
    case kPersonal: return iSecurityLevel <= 0;
    default: return true;
  }
}

// Both renderings end up in HTML pages, so the user's texts are escaped.
std::string CertValue(const CSetteiCarData& car, const Field& f) {
  // Only the stored value is escaped. The unit here and the labels in the callers are added as
  // they stand, so the table texts must not contain characters that HTML treats as markup.
  return EscapeXml(FieldValue(car, f)) + f.unit;
}

// N is deduced from the array itself, so the limit follows when a row is added to a column table.
template <std::size_t N>
bool InRange(const Field (&)[N], int nSubItem) {
  return nSubItem >= 0 && static_cast<std::size_t>(nSubItem) < N;
}

}  // namespace

// Uses nothing of the car itself, only the fixed tables. The code after each range check relies on
// FatalError not returning; otherwise the array would be read outside its bounds.
std::string CSetteiCarData::GetListColumnData(int iTab, int nSubItem) const {
  switch (iTab) {
    case 0:
      // The 9 is the number of entries in kBasicTitles. A tenth title needs a higher limit here
      // and a case of its own in GetListData.
      if (nSubItem < 0 || nSubItem >= 9)
        platform::FatalError(
            "Bad  code nSubItem :CSetteiCarData::GetListColumnData(int iTab ,int nSubItem) ");
      return kBasicTitles[nSubItem];
    case 1:
      if (!InRange(kShakenColumns, nSubItem))
        platform::FatalError(
            "Bad  code nSubItem CSetteiCarData::GetListColumnData(int iTab ,int nSubItem)  ");
      return kShakenColumns[nSubItem].label;
    case 2:
      if (!InRange(kOwnerColumns, nSubItem))
        platform::FatalError(
            "Bad  code nSubItem CSetteiCarData::GetListColumnData(int iTab ,int nSubItem)ｵｰﾅｰ");
      return kOwnerColumns[nSubItem].label;
    default: platform::FatalError("Bad  code iTab CSetteiCarData::GetListColumnData(int iTab ,int nSubItem)");
  }
}

std::string CSetteiCarData::GetListData(int iTab, int nSubItem) const {
  switch (iTab) {
    case 0:
      switch (nSubItem) {
        case 0: return m_strSyameiAisyou;
        case 1: return m_strMakerName;
        case 2: return m_strSyameiTuusyou;
        case 3: return m_strGrade;
        // Needs the owned shop record to exist; the pointer is not tested.
        case 4: return m_pSetteiShopData->m_strShopName;
        case 5: return m_strGendoukiSyurui;
        // Only 0 and 1 are known units. Any other stored value, such as 2, brings up a message and
        // gives an empty cell, so bad data in one car is handled more mildly than a bad column
        // number, which goes to FatalError.
        case 6:
          if (m_wKyoriTanni == 0) return "Km";
          if (m_wKyoriTanni == 1) return "Mile";
          platform::MessageBox(
              "Bad  code m_wKyoriTanni CSetteiCarData::GetListData(int iTab ,int nSubItem) ");
          return {};
        case 7: return m_strOrgaNo;
        case 8: return m_strCarFileName;
        default:
          // This branch has no return or break, so it too relies on FatalError not returning;
          // control would otherwise run on into the certificate tab.
          platform::FatalError(
              "Bad  code nSubItem void  CSetteiCarData::GetListData(int iTab ,int nSubItem) 基本");
      }
    case 1:
      if (!InRange(kShakenColumns, nSubItem))
        platform::FatalError(
            "Bad  code nSubItem void CSetteiCarData::GetListData(int iTab ,int nSubItem) 車検証 ");
      // FieldValue rather than CertValue, because a dialog cell is not HTML: the text stays
      // unescaped and has no unit.
      return FieldValue(*this, kShakenColumns[nSubItem]);
    case 2:
      if (!InRange(kOwnerColumns, nSubItem))
        platform::FatalError(
            "Bad  code nSubItem vvoid CSetteiCarData::GetListData(int iTab ,int nSubItem)ｵｰﾅｰ");
      return FieldValue(*this, kOwnerColumns[nSubItem]);
    default:
      platform::FatalError("Bad  code iTab void CSetteiCarData::GetListData(int iTab ,int nSubItem)  ");
  }
}

// Builds one line per visible row; a seating capacity stored as "5" becomes "乗車定員 : 5人", followed
// by the line break. Empty fields keep their line.
std::string CSetteiCarData::GetShakenshouText(int iSecurityLevel) const {
  std::string text;
  for (const CertRow& row : kCertRows) {
    // A hidden row is skipped as a whole, label included.
    if (!RowShown(row.group, iSecurityLevel)) continue;
    text += row.field.label;
    text += " : ";
    text += CertValue(*this, row.field);
    text += "<br>\n";
  }
  return text;
}

// Same loop and filter as GetShakenshouText, so a change to which rows appear belongs in RowShown,
// where it reaches both forms. The table is opened and closed outside the loop and stays well
// formed however many rows are left out.
std::string CSetteiCarData::GetShakenshouHtmlTable(int iSecurityLevel) const {
  std::string html = "<table border=\"1\" rules=\"all\">\n";
  for (const CertRow& row : kCertRows) {
    if (!RowShown(row.group, iSecurityLevel)) continue;
    html += "\t<tr>\n\t\t<td nowrap>";
    html += row.field.label;
    html += "</td>\n\t\t<td nowrap>";
    html += CertValue(*this, row.field);
    html += "</td>\n\t</tr>\n";
  }
  html += "</table>\n";
  return html;
}
