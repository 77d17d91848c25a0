/*
 * Holds the basic data of a car between its record and the dialog, and decides whether OK may
 * close it. FromCarData fills the members from the car and its purchase shop, SelectShop replaces
 * the shop part alone, and ToCarData writes both back. SetSeizouNengappi derives a date text from
 * the maker and the ORGA number; neither loading nor OnOK calls it, so it must be run again after
 * either of them changes.
 */
#include "dialogs/CToolCarData1DlgModel.h"

#include "platform/Seams.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiShopData.h"

namespace {

const char kNoUnitText[] = "燃費計の単位が選択されていません。選択してください。 ";
const char kFixStarredText[] =
    "※印の付いた項目はこれ以降変更できなくなります。よろしいですか？\n\n[ キャンセル ] "
    "を押すと再び設定が可能です。";
const std::array<const char*, 6> kCitroenSpellings = {"ｼﾄﾛｴﾝ",          "シトロエン", "CITROEN",
                                                      "ＣＩＴＲＯＥＮ", "citroen",    "Citroen"};
constexpr long kOrgaNoMax = 99999;

}  // namespace

const std::array<const char*, 2> CToolCarData1DlgModel::kKyoriTanniNames = {"Ｋｍ", "Ｍｉｌｅ"};
const std::array<const char*, 4> CToolCarData1DlgModel::kTransmissionNames = {"オートマチック", "マニュアル",
                                                                              "ＣＶＴ", "その他"};
const std::array<const char*, 3> CToolCarData1DlgModel::kHandleNames = {"右", "左", "その他"};

using M = CToolCarData1DlgModel;

// Only the shop's name has a text row; the other shop members are filled by SelectShop.
const std::array<M::TextField, 12> CToolCarData1DlgModel::kTextFields = {{
    {1129, &M::m_strAisyou, kAisyouLimit, false},
    {1128, &M::m_strMaker, kMakerLimit, false},
    {1131, &M::m_strCarName, kCarNameLimit, false},
    {1130, &M::m_strGrade, kGradeLimit, false},
    {1560, &M::m_strNenshiki, 0, true},
    {1132, &M::m_strGendoukiSyurui, 0, false},
    {1587, &M::m_strBodyColor, 0, false},
    {1585, &M::m_strTransmission, 0, false},
    {1586, &M::m_strHandle, 0, false},
    {1135, &M::m_strShopName, 0, false},
    {1133, &M::m_strOrgaNo, kOrgaNoLimit, false},
    {1319, &M::m_strBikou, kBikouLimit, false},
}};

CToolCarData1DlgModel::CToolCarData1DlgModel() : m_timeShopTouroku(platform::Now()) {}

void CToolCarData1DlgModel::FromCarData(const CSetteiCarData& car) {
  m_strAisyou = car.m_strSyameiAisyou;
  m_strMaker = car.m_strMakerName;
  m_strCarName = car.m_strSyameiTuusyou;
  m_strGrade = car.m_strGrade;
  m_strNenshiki = car.m_strNenshiki;
  m_bNenpikei = car.m_bNenpikeiTuki;
  m_strNenpikeiTanni = car.m_strNenpikeiTanni;
  m_strGendoukiSyurui = car.m_strGendoukiSyurui;
  m_nKyoriTanni = car.m_wKyoriTanni;
  m_bHaioku = car.m_bHaiokuSiyou;
  m_strBodyColor = car.m_strBodyColor;
  m_strTransmission = car.m_strTransmission;
  m_strHandle = car.m_strHandle;
  m_strOrgaNo = car.m_strOrgaNo;
  m_strBikou = car.m_strBikou;
  // The registration time comes along but never goes back: the car's shop keeps its own.
  SelectShop(*car.m_pSetteiShopData);
}

void CToolCarData1DlgModel::ToCarData(CSetteiCarData& car) const {
  car.m_strSyameiAisyou = m_strAisyou;
  car.m_strMakerName = m_strMaker;
  car.m_strSyameiTuusyou = m_strCarName;
  car.m_strGrade = m_strGrade;
  car.m_strNenshiki = m_strNenshiki;
  car.m_bNenpikeiTuki = m_bNenpikei;
  car.m_strNenpikeiTanni = m_strNenpikeiTanni;
  car.m_strGendoukiSyurui = m_strGendoukiSyurui;
  // The record keeps a WORD, so only 0 to 65535 comes through this cast unchanged.
  car.m_wKyoriTanni = static_cast<WORD>(m_nKyoriTanni);
  car.m_bHaiokuSiyou = m_bHaioku;
  car.m_strBodyColor = m_strBodyColor;
  car.m_strTransmission = m_strTransmission;
  car.m_strHandle = m_strHandle;
  car.m_strOrgaNo = m_strOrgaNo;
  car.m_strBikou = m_strBikou;
  // The shop is written in place through the car's pointer, so the car must already hold a shop
  // object.
  CSetteiShopData& shop = *car.m_pSetteiShopData;
  shop.m_strShopName = m_strShopName;
  shop.m_strJuusyo = m_strShopJuusyo;
  shop.m_strTel = m_strShopTel;
  shop.m_strFax = m_strShopFax;
  shop.m_strShopBrand = m_strShopKeiretu;
  shop.m_bShopSelf = m_bShopSelf;
  shop.m_strYuubin = m_strShopYuubinBangou;
  shop.m_strURL = m_strShopURL;
  shop.m_strMail = m_strShopMail;
  shop.m_strShopSyubetu = m_strShopSyubetu;
  shop.m_strBikou = m_strShopBikou;
  shop.m_nShopNo = m_nShopNo;
}

void CToolCarData1DlgModel::SelectShop(const CSetteiShopData& shop) {
  m_strShopName = shop.m_strShopName;
  m_strShopJuusyo = shop.m_strJuusyo;
  m_strShopTel = shop.m_strTel;
  m_strShopFax = shop.m_strFax;
  m_strShopKeiretu = shop.m_strShopBrand;
  m_bShopSelf = shop.m_bShopSelf;
  m_strShopYuubinBangou = shop.m_strYuubin;
  m_strShopURL = shop.m_strURL;
  m_strShopMail = shop.m_strMail;
  m_strShopSyubetu = shop.m_strShopSyubetu;
  m_strShopBikou = shop.m_strBikou;
  m_nShopNo = shop.m_nShopNo;
  m_timeShopTouroku = shop.m_dtTourokuNichiji;
}

std::optional<long> CToolCarData1DlgModel::StrToIntOrgaNo(std::string_view text) {
  // Without this test an empty text would skip the loop and give 0, which is a valid number with a
  // date of its own.
  if (text.empty()) return std::nullopt;
  static constexpr std::string_view kZenkakuZero = "０";  // U+FF10..U+FF19: EF BC 90..99
  long n = 0;
  for (std::size_t i = 0; i < text.size();) {
    int digit;
    if (text[i] >= '0' && text[i] <= '9') {
      digit = text[i] - '0';
      i += 1;
    } else if (text.substr(i, 2) == kZenkakuZero.substr(0, 2) && i + 2 < text.size() &&
               static_cast<unsigned char>(text[i + 2]) >= 0x90 &&
               static_cast<unsigned char>(text[i + 2]) <= 0x99) {
      // A full-width 5 is EF BC 95, so 0x95 - 0x90 gives 5, and the index moves on by the
      // character's three bytes. The length test in the condition keeps a cut-off character from
      // being read past the end.
      digit = static_cast<unsigned char>(text[i + 2]) - 0x90;
      i += 3;
    } else {
      return std::nullopt;
    }
    // Anything above the range gives no date either way; stop counting before the number can overflow.
    n = n > kOrgaNoMax ? n : n * 10 + digit;
  }
  // Above 99999 the result only says "too large": 1234567 stands still at 123456. The remaining
  // characters are still checked, so 1234567x gives nothing.
  return n;
}

void CToolCarData1DlgModel::SetSeizouNengappi() {
  // Clearing first means that each early return below leaves no date from an earlier maker or
  // number.
  m_strSeizouNengappi.clear();
  bool bCitroen = false;
  // The comparison is exact, so a spelling outside the table, even one with a trailing blank,
  // gives no date.
  for (const char* spelling : kCitroenSpellings) bCitroen = bCitroen || m_strMaker == spelling;
  if (!bCitroen) return;
  const std::optional<long> n = StrToIntOrgaNo(m_strOrgaNo);
  if (!n || *n > kOrgaNoMax) return;
  COleDateTime date;
  // The number counts days from this date, and a COleDateTime value counts days in its whole part,
  // so adding n moves it n days: 0 gives 7 November 1976, 1 the 8th, and 365 gives 7 November
  // 1977.
  date.SetDate(1976, 11, 7);
  date = COleDateTime(date.GetValue() + static_cast<double>(*n));
  m_strSeizouNengappi = "製造年月日：" + date.Format("%Y 年 %m月 %d日(%a)");
}

CToolCarData1DlgModel::OkResult CToolCarData1DlgModel::OnOK() {
  // The unit is cleared before the question below is asked, so it stays cleared even when that
  // question is cancelled.
  if (m_bNenpikei == 0) {
    m_strNenpikeiTanni.clear();
  } else if (m_strNenpikeiTanni.empty()) {
    platform::MessageBox(kNoUnitText);
    return OkResult::stayOnNenpikeiTanni;
  }
  // Asked last, so that the user confirms only once the unit check has passed; any m_bShinki other
  // than 1 closes without asking.
  if (m_bShinki == 1 && platform::MessageBox(kFixStarredText, platform::MB_OKCANCEL) != platform::IDOK)
    return OkResult::stay;
  return OkResult::close;
}
