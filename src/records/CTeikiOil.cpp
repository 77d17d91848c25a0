/*
 * Stores and reloads an oil entry and builds its memo and summary texts. Loading takes the base
 * part first, then the oil fields, then checks the oil kind and rebuilds the amount text that
 * lists and exports show. The full summary is the short one with the work word appended.
 */
#include "records/CTeikiOil.h"

#include "platform/ArchiveXfer.h"
#include "tables/ConstStrings.h"

TAV_IMPLEMENT_SERIAL(CTeikiOil, 1)

void CTeikiOil::Serialize(CArchive& ar) {
  CTeiki::Serialize(ar);
  // The same list writes and reads, so its order is the file layout. Moving, inserting or retyping
  // a member would make existing files load wrongly.
  archive::XferFields(ar, [this](auto x) {
    x(m_nOkiniiriOil, m_fOilShiyouryou, m_nKoukanHojuu, m_strBrand, m_strOilBikou1, m_strOilGradeAPI,
      m_strOilGradeGF, m_strOilGradeJASO, m_strHinmei, m_strOilNendo1, m_strOilNendo2, m_strShiyouOil,
      m_strOilYobi1, m_strOilYobi2, m_strOilTenkazaiName, m_nOilTenkazaiUmu, m_fOilTenkazaiRyou,
      m_strTenkazaiBrand, m_strTenkazaiName, m_strOilTenkazaiSonota, m_iTenkazaiYobi, m_strTenkazaiURL,
      m_strTenkazaiYobi, m_dtTenkazaiTourokuNichiji, m_wOilSyurui, m_wOilRandomNo1, m_wOilRandomNo2);
  });
  if (!ar.IsStoring()) {
    // The oil kind names the entry in its summary and export rows.
    if (m_wOilSyurui >= INT_OIL_TYPE_NAME_COUNT) throw ArchiveException("oil kind out of range");
    // The amount text is not in the file; without this every reopened entry would show no amount.
    m_strOilShiyouryou = MakeAmountText(m_fOilShiyouryou);
  }
}

std::string CTeikiOil::GetAllMemoData() {
  return WrapMemo(m_strOilBikou1 + m_strBrand + m_strHinmei + m_strOilGradeAPI + m_strTenkazaiBrand +
                  m_strTenkazaiName);
}

std::string CTeikiOil::GetStrSagyouSyubetu() {
  switch (m_nKoukanHojuu) {
    case 0: return "交換";
    case 1: return "補充";
    default: return "！エラー！";
  }
}

std::string CTeikiOil::GetStrGaiyouWithoutSagyou() {
  // Serialize checks only loaded entries, so the kind is tested again before it indexes the table.
  const std::string oilType = m_wOilSyurui < INT_OIL_TYPE_NAME_COUNT ? g_strOilTypeName[m_wOilSyurui] : "ｴﾗｰ";
  return std::string(g_strLogGroupName[0]) + "(" + GetStrTeikiSyumokuOf(m_iTeikiSyubetu) + ":" + oilType +
         ":" + m_strHinmei + ")";
}

std::string CTeikiOil::GetStrGaiyou() { return GetStrGaiyouWithoutSagyou() + GetStrSagyouSyubetu(); }
