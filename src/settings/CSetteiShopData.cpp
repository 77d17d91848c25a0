/*
 * Holds one shop record: resets it, copies it, moves it to or from an archive and supplies the
 * texts of an eleven-column list. Serialize adds a version word in front of SerializeFields, while
 * the shop store calls SerializeFields directly. One Xfer sequence serves loading and saving, so
 * both car records and the shop store depend on its order.
 */
#include "settings/CSetteiShopData.h"

#include "platform/Seams.h"
#include "settings/SetteiFileBase.h"

TAV_IMPLEMENT_SERIAL(CSetteiShopData, 1)

void CSetteiShopData::SetDefault() {
  m_strShopName.clear();
  m_strJuusyo.clear();
  m_strTel.clear();
  m_strFax.clear();
  m_strYuubin.clear();
  m_strURL.clear();
  m_strMail.clear();
  m_strShopSyubetu.clear();
  m_strBikou.clear();
  // Also clears m_nShopNo, which shares this storage.
  m_iShopYobi = 0;
  m_dtKoushinNichiji = COleDateTime::EmptyDate();
  m_dtTourokuNichiji = COleDateTime::EmptyDate();
  m_strShopBrand.clear();
  m_bShopSelf = 0;
}

void CSetteiShopData::Copy(const CSetteiShopData* pSrc) {
  if (pSrc != this) *this = *pSrc;
}

void CSetteiShopData::Serialize(CArchive& ar) {
  // Loading overwrites this 1 with the stored number, which is not tested: the same layout is read
  // whatever it says.
  WORD version = 1;
  settei::Xfer(ar, version);
  SerializeFields(ar);
}

void CSetteiShopData::SerializeFields(CArchive& ar) {
  using settei::Xfer;
  // The order is the file layout, not the member order: brand and self-service flag sit between
  // fax and postal code. Moving a line would misread existing files.
  Xfer(ar, m_strShopName);
  Xfer(ar, m_strJuusyo);
  Xfer(ar, m_strTel);
  Xfer(ar, m_strFax);
  Xfer(ar, m_strShopBrand);
  Xfer(ar, m_bShopSelf);
  Xfer(ar, m_strYuubin);
  Xfer(ar, m_strURL);
  Xfer(ar, m_strMail);
  Xfer(ar, m_strShopSyubetu);
  Xfer(ar, m_strBikou);
  Xfer(ar, m_iShopYobi);
  Xfer(ar, m_dtTourokuNichiji);
  Xfer(ar, m_dtKoushinNichiji);
}

namespace {
// Exactly 1 counts as self-service; 0 or 2 alike give the other text.
const char* SelfText(int bShopSelf) { return bShopSelf == 1 ? "セルフ" : "ノンセルフ"; }
}  // namespace

std::string CSetteiShopData::GetListColumnData(int nSubItem) const {
  // The null entry keeps column 3's place, so that 4 still finds the telephone title. The return
  // below must test for 3 first, since a std::string cannot be built from null.
  static const char* const kTitles[] = {"カテゴリー", "店　　名", "系　　列", nullptr,
                                        "電話番号",   "Fax 番号", "住　　所", "郵便番号",
                                        "ＵＲＬ",     "Ｍａｉｌ", "備　考"};
  if (nSubItem < 0 || nSubItem > 10)
    platform::FatalError("Bad  code nSubItem :CSetteiShopData::GetListColumnData(int nSubItem)");
  return nSubItem == 3 ? SelfText(m_bShopSelf) : kTitles[nSubItem];
}

std::string CSetteiShopData::GetListData(int nSubItem) const {
  switch (nSubItem) {
    case 0: return m_strShopSyubetu;
    case 1: return m_strShopName;
    case 2: return m_strShopBrand;
    case 3: return SelfText(m_bShopSelf);
    case 4: return m_strTel;
    case 5: return m_strFax;
    case 6: return m_strJuusyo;
    case 7: return m_strYuubin;
    case 8: return m_strURL;
    case 9: return m_strMail;
    case 10: return m_strBikou;
    default: platform::FatalError("Bad  code nSubItem :CSetteiShopData::GetListData(int nSubItem) ");
  }
}
