/*
 * Clears, copies, prices and archives one part together with the car record it owns. The
 * constructor makes that record, and Copy and Serialize use it without a null check, so the
 * pointer must stay set for the part's whole life. Clear, Copy and Serialize name the members one
 * by one, so a new field needs a line in each.
 */
#include "settings/CSetteiPartsData.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/MoneyArithmetic.h"
#include "platform/Seams.h"
#include "settings/CSetteiCarData.h"
#include "settings/SetteiFileBase.h"

TAV_IMPLEMENT_SERIAL(CSetteiPartsData, 1)

namespace {

using settei::Xfer;

}  // namespace

CSetteiPartsData::CSetteiPartsData() : m_pSetteiCarData(std::make_unique<CSetteiCarData>()) { Clear(); }

// Defined here because deleting the car record needs the complete CSetteiCarData, which the header
// only declares.
CSetteiPartsData::~CSetteiPartsData() = default;

// The car record is left alone, so a part that is cleared for reuse keeps its car values.
void CSetteiPartsData::Clear() {
  const COleDateTime empty = COleDateTime::EmptyDate();
  m_strPartsMaker.clear();
  m_strSankouJunseiBuban.clear();
  m_dSuuryou = 0.0;
  m_dSyouhizeiritu = 0.0;
  m_iZeiMode = 0;
  m_iSyoukei = m_iTanka = m_iSyouhizei = m_iGoukeiKingaku = m_iKeihi = m_iGoukeiKingakuKeihiKomi = 0;
  m_strSyubetu.clear();
  m_strBikou.clear();
  m_strHinmei.clear();
  m_strHinban.clear();
  m_strShopName.clear();
  m_dtShiharaibi = m_dtHacchuubi = m_dtKounyuubi = m_dtShiyoubi = m_dtPartsYobi = empty;
  m_iPartsJoutai = 0;
  m_strBikou2.clear();
  // This clears m_nPartsNo too, since the two names share one int.
  m_iPartsYobi = 0;
  m_dtKoushinNichiji = m_dtTourokuNichiji = empty;
}

void CSetteiPartsData::Copy(const CSetteiPartsData* pSrc) {
  if (pSrc == this) return;
  m_strPartsMaker = pSrc->m_strPartsMaker;
  m_strSankouJunseiBuban = pSrc->m_strSankouJunseiBuban;
  m_dSuuryou = pSrc->m_dSuuryou;
  m_dSyouhizeiritu = pSrc->m_dSyouhizeiritu;
  m_iZeiMode = pSrc->m_iZeiMode;
  m_iSyoukei = pSrc->m_iSyoukei;
  m_iTanka = pSrc->m_iTanka;
  m_iSyouhizei = pSrc->m_iSyouhizei;
  m_iGoukeiKingaku = pSrc->m_iGoukeiKingaku;
  m_iKeihi = pSrc->m_iKeihi;
  m_iGoukeiKingakuKeihiKomi = pSrc->m_iGoukeiKingakuKeihiKomi;
  m_strSyubetu = pSrc->m_strSyubetu;
  m_strBikou = pSrc->m_strBikou;
  m_strHinmei = pSrc->m_strHinmei;
  m_strHinban = pSrc->m_strHinban;
  m_strShopName = pSrc->m_strShopName;
  m_dtShiharaibi = pSrc->m_dtShiharaibi;
  m_dtHacchuubi = pSrc->m_dtHacchuubi;
  m_dtKounyuubi = pSrc->m_dtKounyuubi;
  m_dtShiyoubi = pSrc->m_dtShiyoubi;
  m_dtPartsYobi = pSrc->m_dtPartsYobi;
  m_iPartsJoutai = pSrc->m_iPartsJoutai;
  // The values are copied, not the pointer, so a later change to one part's car does not reach the
  // other part.
  m_pSetteiCarData->Copy(pSrc->m_pSetteiCarData.get());
  m_strBikou2 = pSrc->m_strBikou2;
  m_iPartsYobi = pSrc->m_iPartsYobi;
  m_dtKoushinNichiji = pSrc->m_dtKoushinNichiji;
  m_dtTourokuNichiji = pSrc->m_dtTourokuNichiji;
}

int CSetteiPartsData::CalcPrice() {
  // The calculation works on a local set that starts from the current amounts, so the members stay
  // untouched until it has succeeded.
  money::Amounts amounts{m_iTanka,         m_iSyoukei, m_iSyouhizei,
                         m_iGoukeiKingaku, m_iKeihi,   m_iGoukeiKingakuKeihiKomi};
  bool overflowed = false;
  if (!money::Calc(m_iZeiMode, money::ToHundredths(m_dSuuryou), money::ToHundredths(m_dSyouhizeiritu),
                   amounts, {}, &overflowed)) {
    // On failure the amounts are kept, and the caller gets the previous total.
    return m_iGoukeiKingaku;
  }
  // keihi is handed in but not taken back, so m_iKeihi stays as it was.
  m_iTanka = amounts.tanka;
  m_iSyoukei = amounts.syoukei;
  m_iSyouhizei = amounts.syouhizei;
  m_iGoukeiKingaku = amounts.kingaku;
  m_iGoukeiKingakuKeihiKomi = amounts.kingakuKeihiKomi;
  // The amounts are stored before the message appears, so the part holds the capped results after
  // it is closed.
  if (overflowed) {
    platform::MessageBox("金額が計算できる範囲を超えています。計算結果は上限の値になっています。");
  }
  return m_iGoukeiKingaku;
}

void CSetteiPartsData::Serialize(CArchive& ar) {
  // This order is the file layout and differs from the order of the members in the class, so it
  // must not be tidied to match.
  m_pSetteiCarData->Serialize(ar);
  Xfer(ar, m_iPartsYobi);
  Xfer(ar, m_iPartsJoutai);
  Xfer(ar, m_strBikou2);
  Xfer(ar, m_strPartsMaker);
  Xfer(ar, m_strSankouJunseiBuban);
  Xfer(ar, m_dtTourokuNichiji);
  Xfer(ar, m_dtKoushinNichiji);
  Xfer(ar, m_dtKounyuubi);
  Xfer(ar, m_dtHacchuubi);
  Xfer(ar, m_dtPartsYobi);
  Xfer(ar, m_dtShiyoubi);
  Xfer(ar, m_dSuuryou);
  Xfer(ar, m_dSyouhizeiritu);
  Xfer(ar, m_iZeiMode);
  Xfer(ar, m_iGoukeiKingaku);
  Xfer(ar, m_iGoukeiKingakuKeihiKomi);
  Xfer(ar, m_iKeihi);
  Xfer(ar, m_iSyoukei);
  Xfer(ar, m_iTanka);
  Xfer(ar, m_iSyouhizei);
  Xfer(ar, m_strBikou);
  Xfer(ar, m_strSyubetu);
  Xfer(ar, m_strHinban);
  Xfer(ar, m_strHinmei);
  Xfer(ar, m_strShopName);
  Xfer(ar, m_dtShiharaibi);
}
