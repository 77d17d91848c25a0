#pragma once
// Small record books for the fuel-economy tests: refuellings, drives and oil changes appended in date
// order, one day apart.
#include <memory>
#include <string>

#include "document/CTavimorDoc.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"

namespace nenpibook {

inline COleDateTime Day(CTavimorDoc& doc) {
  return COleDateTime(2005, 1, 1, 9, 0, 0) + COleDateTimeSpan(static_cast<long>(doc.m_LogList.size()), 0, 0, 0);
}

/// A refuelling: odometer, litres, money for fuel and additive, full tank or not, added fuel.
inline CKyuuyu& AddKyuuyu(CTavimorDoc& doc, int nOdometer, double dRyou, int nKingaku, bool bMantan,
                          double dKasan = 0.0) {
  auto e = std::make_unique<CKyuuyu>();
  e->m_wLogElementType = 1;
  e->m_dtEventDate = Day(doc);
  e->m_strEventTitle = "給油" + std::to_string(doc.m_LogList.size());
  e->m_nOdometer = nOdometer;
  e->m_dKyuuyuRyou = dRyou;
  e->m_dKyuuyuRyouKasan = dKasan;
  e->m_nNenryouAndTenkazaiKingaku = nKingaku;
  e->m_nMantan = bMantan ? 1 : 0;
  auto& ref = *e;
  doc.m_LogList.push_back(std::move(e));
  return ref;
}

/// A drive of nSpan with the distances of the average, high-economy and low-economy patterns.
inline CSoukou& AddDrive(CTavimorDoc& doc, int nSpan, int nHeikin = 0, int nKounenpi = 0, int nTeinenpi = 0) {
  auto e = std::make_unique<CSoukou>();
  e->m_wLogElementType = 0;
  e->m_dtEventDate = Day(doc);
  e->m_nSoukouSpan = nSpan;
  e->m_nSoukouHeikinKyori = nHeikin;
  e->m_nSoukouKounenpiKyori = nKounenpi;
  e->m_nSoukouTeinenpiKyori = nTeinenpi;
  auto& ref = *e;
  doc.m_LogList.push_back(std::move(e));
  return ref;
}

/// An oil change of the given oil kind (0 engine oil) with every snapshot text derived from the brand.
inline CTeikiOil& AddOil(CTavimorDoc& doc, WORD wSyurui, const std::string& brand) {
  auto e = std::make_unique<CTeikiOil>();
  e->m_wLogElementType = 2;
  e->m_dtEventDate = Day(doc);
  e->m_wOilSyurui = wSyurui;
  e->m_strBrand = brand;
  e->m_strOilGradeAPI = brand + "-SN";
  e->m_strOilGradeGF = brand + "-GF5";
  e->m_strOilGradeJASO = brand + "-MA";
  e->m_strHinmei = brand + "-品名";
  e->m_strOilNendo1 = brand + "-5W";
  e->m_strOilNendo2 = brand + "-30";
  e->m_strOilTenkazaiName = brand + "-添加剤";
  e->m_nOilTenkazaiUmu = 1;
  e->m_fOilShiyouryou = 3.5f;
  auto& ref = *e;
  doc.m_LogList.push_back(std::move(e));
  return ref;
}

}  // namespace nenpibook
