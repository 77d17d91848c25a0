#pragma once
// Small record books for the fuel-economy tests: refuellings, drives and oil changes appended in date
// order, one day apart.
#include <string>

#include "AppendEntry.h"
#include "document/CTavimorDoc.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"

namespace nenpibook {

inline COleDateTime Day(CTavimorDoc& doc) {
  return COleDateTime(2005, 1, 1, 9, 0, 0) +
         COleDateTimeSpan(static_cast<long>(doc.m_LogList.size()), 0, 0, 0);
}

/// A refuelling: odometer, litres, money for fuel and additive, full tank or not, added fuel.
inline CKyuuyu& AddKyuuyu(CTavimorDoc& doc, int nOdometer, double dRyou, int nKingaku, bool bMantan,
                          double dKasan = 0.0) {
  CKyuuyu& e =
      AppendEntry<CKyuuyu>(doc, 1, 202, Day(doc), "給油" + std::to_string(doc.m_LogList.size()), nOdometer);
  e.m_dKyuuyuRyou = dRyou;
  e.m_dKyuuyuRyouKasan = dKasan;
  e.m_nNenryouAndTenkazaiKingaku = nKingaku;
  e.m_nMantan = bMantan ? 1 : 0;
  return e;
}

/// A drive of nSpan with the distances of the average, high-economy and low-economy patterns.
inline CSoukou& AddDrive(CTavimorDoc& doc, int nSpan, int nHeikin = 0, int nKounenpi = 0, int nTeinenpi = 0) {
  CSoukou& e = AppendEntry<CSoukou>(doc, 0, 204, Day(doc), "", 0);
  e.m_nSoukouSpan = nSpan;
  e.m_nSoukouHeikinKyori = nHeikin;
  e.m_nSoukouKounenpiKyori = nKounenpi;
  e.m_nSoukouTeinenpiKyori = nTeinenpi;
  return e;
}

/// An oil change of the given oil kind (0 engine oil) with every snapshot text derived from the brand.
inline CTeikiOil& AddOil(CTavimorDoc& doc, WORD wSyurui, const std::string& brand) {
  CTeikiOil& e = AppendEntry<CTeikiOil>(doc, 2, 200, Day(doc), "", 0);
  e.m_wOilSyurui = wSyurui;
  e.m_strBrand = brand;
  e.m_strOilGradeAPI = brand + "-SN";
  e.m_strOilGradeGF = brand + "-GF5";
  e.m_strOilGradeJASO = brand + "-MA";
  e.m_strHinmei = brand + "-品名";
  e.m_strOilNendo1 = brand + "-5W";
  e.m_strOilNendo2 = brand + "-30";
  e.m_strOilTenkazaiName = brand + "-添加剤";
  e.m_nOilTenkazaiUmu = 1;
  e.m_fOilShiyouryou = 3.5f;
  return e;
}

}  // namespace nenpibook
