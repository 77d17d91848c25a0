/*
 * Holds one car's settings and handles them as a whole: set to defaults, copied from another car,
 * and moved to or from an archive. Texts that stand next to each other in the file are listed in
 * tables of member pointers; the same tables drive both the clearing and the transfer, so their
 * order is part of the file format. The shop record is a separate object that is reset and copied
 * along with the car and comes first in the file. A new stored member has to be handled in
 * SetDefault, Copy and SerializeMembers alike.
 */
#include "settings/CSetteiCarData.h"

#include "settings/CSetteiShopData.h"
#include "settings/SetteiFileBase.h"
#include "tables/ConstStrings.h"

TAV_IMPLEMENT_SERIAL(CSetteiCarData, 1)

namespace {

using settei::Xfer;
using C = CSetteiCarData;
using StrMember = std::string CSetteiCarData::*;

// Runs of texts in file order: the names, the basic, owner and plate texts, and the certificate texts.
// clang-format off
const StrMember kNameTexts[] = {
    &C::m_strSyameiTuusyou, &C::m_strSyameiAisyou, &C::m_strMakerName, &C::m_strGrade};
// Kept apart from the names because m_dtYobi3 lies between the two runs in the file.
const StrMember kBasicOwnerTexts[] = {
    &C::m_strNenshiki, &C::m_strTransmission, &C::m_strBodyColor, &C::m_strHandle, &C::m_strBikou,
    &C::m_strOrgaNo, &C::m_strOwnerName, &C::m_strOwnerId, &C::m_strOwnerAddress, &C::m_strOwnerTel,
    &C::m_strOwnerFax, &C::m_strOwnerKeitai, &C::m_strOwnerYuubin, &C::m_strOwnerMail,
    &C::m_strKinmusakiName, &C::m_strKinmusakiAddress, &C::m_strKinmusakiTel, &C::m_strKinmusakiFax,
    &C::m_strKinmusakiYuubin, &C::m_strKinmusakiMail, &C::m_strOwnerBikou,
    &C::m_strKankatu, &C::m_strBunruiBangou, &C::m_strKana, &C::m_strTourokuBangou};
const StrMember kShakenTexts[] = {
    &C::m_strJidousyaSyubetu, &C::m_strYouto, &C::m_strJikayouJigyouyou, &C::m_strSyataiKeijou,
    &C::m_strSyamei, &C::m_strKatasiki, &C::m_strJousyaTeiin, &C::m_strSaidaiSekisairyou,
    &C::m_strSyaryouJuuryou, &C::m_strSyaryouSouJuuryou, &C::m_strSyadaiBangou, &C::m_strGendoukiKatasiki,
    &C::m_strNagasa, &C::m_strHaba, &C::m_strTakasa, &C::m_strSouHaikiryou, &C::m_strNenryouSyurui,
    &C::m_strKatasikiSiteiBangou, &C::m_strRuibetuKubunBangou, &C::m_strSyoyuusyaName,
    &C::m_strSyoyuusyaAddress, &C::m_strSiyousyaName, &C::m_strSiyousyaAddress, &C::m_strSiyouHonkyoIchi,
    &C::m_strZenzenJikujuu, &C::m_strZengoJikujuu, &C::m_strKouzenJikujuu, &C::m_strKougoJikujuu};
// clang-format on

template <std::size_t N>
void ClearTexts(CSetteiCarData& car, const StrMember (&members)[N]) {
  // Each entry names a member, not an object, so car.*m picks that text in the given car.
  for (StrMember m : members) (car.*m).clear();
}

template <std::size_t N>
void XferTexts(CArchive& ar, CSetteiCarData& car, const StrMember (&members)[N]) {
  for (StrMember m : members) Xfer(ar, car.*m);
}

// No count is written, so N is part of the file layout: changing an array's size shifts everything
// after it.
template <class T, std::size_t N>
void XferAll(CArchive& ar, std::array<T, N>& values) {
  for (T& v : values) Xfer(ar, v);
}

template <class Table>
void ResetReservedTable(Table& table) {
  // The whole table is emptied first; done after the fills, this would wipe the 100s.
  table = {};
  table.m_iYobi1.fill(100);
  table.m_iYobi2.fill(100);
  table.m_iYobi3.fill(100);
}

}  // namespace

// An empty date gives an empty text instead of a formatted one. Both status and value must equal
// those of EmptyDate; a date that shares only one of them is still formatted.
std::string SetteiDateText(const COleDateTime& dt, const char* format) {
  const COleDateTime empty = COleDateTime::EmptyDate();
  if (dt.GetStatus() == empty.GetStatus() && dt.GetValue() == empty.GetValue()) return {};
  return dt.Format(format);
}

// The shop record is made in the initializer list because SetDefault uses it at once.
CSetteiCarData::CSetteiCarData() : m_pSetteiShopData(std::make_unique<CSetteiShopData>()) { SetDefault(); }

CSetteiCarData::~CSetteiCarData() = default;

void CSetteiCarData::SetDefault() {
  const COleDateTime empty = COleDateTime::EmptyDate();
  m_strCarFileName.clear();
  m_iYobi = 0;
  m_dtYobi1 = m_dtYobi2 = m_dtYobi3 = empty;
  m_strGendoukiSyurui = g_strGendoukiSyuruiName[0];
  m_bHaiokuSiyou = 0;
  m_bNenpikeiTuki = 0;
  m_strNenpikeiTanni.clear();
  m_wKyoriTanni = 0;
  ClearTexts(*this, kNameTexts);
  ClearTexts(*this, kBasicOwnerTexts);
  ClearTexts(*this, kShakenTexts);
  m_pSetteiShopData->SetDefault();
  m_dtTourokuNengappi = m_dtSyodoTourokuNengetu = m_dtYuukouKikanManryoubi = empty;
  ResetReservedTable(m_aYobiHyou1);
  m_aYobiGyou = {};
  // These five texts belong to kShakenTexts, so they have to be set after ClearTexts has emptied
  // that run.
  m_strJidousyaSyubetu = "普通";
  m_strYouto = "乗用";
  m_strJikayouJigyouyou = "自家用";
  m_strSyataiKeijou = "ステーションワゴン";
  m_strNenryouSyurui = "ガソリン";
  // In none of the text tables, as a date separates it from the run before it in the file, so it
  // is cleared on its own.
  m_strSyakenBikou.clear();
  for (std::string& s : m_strYobi) s.clear();
  m_iYobiArray.fill(0);
  m_dYobiArray.fill(0.0);
  ResetReservedTable(m_aYobiHyou2);
}

// Copies every member that SerializeMembers transfers, and the shop record. pSrc must not be null;
// a car given itself is left as it is.
void CSetteiCarData::Copy(const CSetteiCarData* pSrc) {
  if (pSrc == this) return;
  m_strCarFileName = pSrc->m_strCarFileName;
  m_iYobi = pSrc->m_iYobi;
  m_dtYobi1 = pSrc->m_dtYobi1;
  m_dtYobi2 = pSrc->m_dtYobi2;
  m_strGendoukiSyurui = pSrc->m_strGendoukiSyurui;
  m_bHaiokuSiyou = pSrc->m_bHaiokuSiyou;
  m_bNenpikeiTuki = pSrc->m_bNenpikeiTuki;
  m_strNenpikeiTanni = pSrc->m_strNenpikeiTanni;
  m_wKyoriTanni = pSrc->m_wKyoriTanni;
  m_strSyameiTuusyou = pSrc->m_strSyameiTuusyou;
  m_strSyameiAisyou = pSrc->m_strSyameiAisyou;
  m_strMakerName = pSrc->m_strMakerName;
  m_strGrade = pSrc->m_strGrade;
  m_dtYobi3 = pSrc->m_dtYobi3;
  m_strNenshiki = pSrc->m_strNenshiki;
  m_strTransmission = pSrc->m_strTransmission;
  m_strBodyColor = pSrc->m_strBodyColor;
  m_strHandle = pSrc->m_strHandle;
  m_strBikou = pSrc->m_strBikou;
  // Copied by content, so that each car keeps a shop record of its own and later changes to one do
  // not show in the other.
  m_pSetteiShopData->Copy(pSrc->m_pSetteiShopData.get());
  m_strOrgaNo = pSrc->m_strOrgaNo;
  m_strOwnerName = pSrc->m_strOwnerName;
  m_strOwnerId = pSrc->m_strOwnerId;
  m_strOwnerAddress = pSrc->m_strOwnerAddress;
  m_strOwnerTel = pSrc->m_strOwnerTel;
  m_strOwnerFax = pSrc->m_strOwnerFax;
  m_strOwnerKeitai = pSrc->m_strOwnerKeitai;
  m_strOwnerYuubin = pSrc->m_strOwnerYuubin;
  m_strOwnerMail = pSrc->m_strOwnerMail;
  m_strKinmusakiName = pSrc->m_strKinmusakiName;
  m_strKinmusakiAddress = pSrc->m_strKinmusakiAddress;
  m_strKinmusakiTel = pSrc->m_strKinmusakiTel;
  m_strKinmusakiFax = pSrc->m_strKinmusakiFax;
  m_strKinmusakiYuubin = pSrc->m_strKinmusakiYuubin;
  m_strKinmusakiMail = pSrc->m_strKinmusakiMail;
  m_strOwnerBikou = pSrc->m_strOwnerBikou;
  m_strKankatu = pSrc->m_strKankatu;
  m_strBunruiBangou = pSrc->m_strBunruiBangou;
  m_strKana = pSrc->m_strKana;
  m_strTourokuBangou = pSrc->m_strTourokuBangou;
  m_dtTourokuNengappi = pSrc->m_dtTourokuNengappi;
  m_aYobiHyou1 = pSrc->m_aYobiHyou1;
  m_dtSyodoTourokuNengetu = pSrc->m_dtSyodoTourokuNengetu;
  m_aYobiGyou = pSrc->m_aYobiGyou;
  m_strJidousyaSyubetu = pSrc->m_strJidousyaSyubetu;
  m_strYouto = pSrc->m_strYouto;
  m_strJikayouJigyouyou = pSrc->m_strJikayouJigyouyou;
  m_strSyataiKeijou = pSrc->m_strSyataiKeijou;
  m_strSyamei = pSrc->m_strSyamei;
  m_strKatasiki = pSrc->m_strKatasiki;
  m_strJousyaTeiin = pSrc->m_strJousyaTeiin;
  m_strSaidaiSekisairyou = pSrc->m_strSaidaiSekisairyou;
  m_strSyaryouJuuryou = pSrc->m_strSyaryouJuuryou;
  m_strSyaryouSouJuuryou = pSrc->m_strSyaryouSouJuuryou;
  m_strSyadaiBangou = pSrc->m_strSyadaiBangou;
  m_strGendoukiKatasiki = pSrc->m_strGendoukiKatasiki;
  m_strNagasa = pSrc->m_strNagasa;
  m_strHaba = pSrc->m_strHaba;
  m_strTakasa = pSrc->m_strTakasa;
  m_strSouHaikiryou = pSrc->m_strSouHaikiryou;
  m_strNenryouSyurui = pSrc->m_strNenryouSyurui;
  m_strKatasikiSiteiBangou = pSrc->m_strKatasikiSiteiBangou;
  m_strRuibetuKubunBangou = pSrc->m_strRuibetuKubunBangou;
  m_strSyoyuusyaName = pSrc->m_strSyoyuusyaName;
  m_strSyoyuusyaAddress = pSrc->m_strSyoyuusyaAddress;
  m_strSiyousyaName = pSrc->m_strSiyousyaName;
  m_strSiyousyaAddress = pSrc->m_strSiyousyaAddress;
  m_strSiyouHonkyoIchi = pSrc->m_strSiyouHonkyoIchi;
  m_strZenzenJikujuu = pSrc->m_strZenzenJikujuu;
  m_strZengoJikujuu = pSrc->m_strZengoJikujuu;
  m_strKouzenJikujuu = pSrc->m_strKouzenJikujuu;
  m_strKougoJikujuu = pSrc->m_strKougoJikujuu;
  m_dtYuukouKikanManryoubi = pSrc->m_dtYuukouKikanManryoubi;
  m_strSyakenBikou = pSrc->m_strSyakenBikou;
  m_strYobi = pSrc->m_strYobi;
  m_iYobiArray = pSrc->m_iYobiArray;
  m_dYobiArray = pSrc->m_dYobiArray;
  m_aYobiHyou2 = pSrc->m_aYobiHyou2;
}

// The shop record precedes the version word, so by the time the version is known the shop has
// already been read; the version cannot decide how to read it.
void CSetteiCarData::Serialize(CArchive& ar) {
  m_pSetteiShopData->Serialize(ar);
  // Written as 1; on reading, the file's value replaces it and is dropped with the local variable.
  WORD wVersion = 1;
  Xfer(ar, wVersion);  // read and not tested
  SerializeMembers(ar);
}

// The values follow one another without names, so reading relies on this order alone: a line
// moved, added or removed puts later values of an existing file into the wrong members.
void CSetteiCarData::SerializeMembers(CArchive& ar) {
  Xfer(ar, m_strCarFileName);
  Xfer(ar, m_iYobi);
  Xfer(ar, m_dtYobi1);
  Xfer(ar, m_dtYobi2);

  Xfer(ar, m_strGendoukiSyurui);
  Xfer(ar, m_bHaiokuSiyou);
  Xfer(ar, m_bNenpikeiTuki);
  Xfer(ar, m_strNenpikeiTanni);
  Xfer(ar, m_wKyoriTanni);

  XferTexts(ar, *this, kNameTexts);
  Xfer(ar, m_dtYobi3);
  XferTexts(ar, *this, kBasicOwnerTexts);
  Xfer(ar, m_dtTourokuNengappi);

  // Stored row by row: the text and three numbers of row 0, then those of row 1, 80 values in all.
  // Sending the columns through XferAll would give another layout.
  for (std::size_t i = 0; i < 20; ++i) {
    Xfer(ar, m_aYobiHyou1.m_strYobi[i]);
    Xfer(ar, m_aYobiHyou1.m_iYobi1[i]);
    Xfer(ar, m_aYobiHyou1.m_iYobi2[i]);
    Xfer(ar, m_aYobiHyou1.m_iYobi3[i]);
  }

  Xfer(ar, m_dtSyodoTourokuNengetu);
  // A single row with the same four fields, in the same order, as one row of m_aYobiHyou1.
  Xfer(ar, m_aYobiGyou.m_strYobi);
  Xfer(ar, m_aYobiGyou.m_iYobi1);
  Xfer(ar, m_aYobiGyou.m_iYobi2);
  Xfer(ar, m_aYobiGyou.m_iYobi3);

  XferTexts(ar, *this, kShakenTexts);
  Xfer(ar, m_dtYuukouKikanManryoubi);

  Xfer(ar, m_strSyakenBikou);
  XferAll(ar, m_strYobi);
  XferAll(ar, m_iYobiArray);
  XferAll(ar, m_dYobiArray);

  // Row by row again, but with two texts in each row, so 20 rows make 100 values.
  for (std::size_t i = 0; i < 20; ++i) {
    Xfer(ar, m_aYobiHyou2.m_strYobi1[i]);
    Xfer(ar, m_aYobiHyou2.m_strYobi2[i]);
    Xfer(ar, m_aYobiHyou2.m_iYobi1[i]);
    Xfer(ar, m_aYobiHyou2.m_iYobi2[i]);
    Xfer(ar, m_aYobiHyou2.m_iYobi3[i]);
  }
}
