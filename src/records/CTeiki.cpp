#include "records/CTeiki.h"

#include <cmath>

#include "platform/ArchiveXfer.h"
#include "platform/StringHelpers.h"
#include "tables/ConstStrings.h"

TAV_IMPLEMENT_SERIAL(CTeiki, 1)

void CTeiki::Serialize(CArchive& ar) {
  CKirokubo::Serialize(ar);
  // The category travels as a WORD and must name an entry the program knows before anything else is read.
  WORD category = static_cast<WORD>(m_iTeikiSyubetu);
  archive::XferFields(ar, [this, &category](auto x) { x(m_wTeikiSyubetu, category); });
  if (!ar.IsStoring()) {
    // Every text of the entry names its category from the table of eight or as a car wash.
    if (category >= INT_TEIKI_SYUMOKU_NAME_COUNT && category != kTeikiSyubetuSensya) {
      throw ArchiveException("periodic category out of range");
    }
    m_iTeikiSyubetu = category;
  }
  archive::XferFields(ar, [this](auto x) {
    x(m_dtAlarmKeihouSetteiHiduke, m_iAlarmSyubetu, m_nAlarmNen, m_nAlarmTsuki, m_nAlarmKyori,
      m_nAlarmKeihouSetteiKyori, m_nAlarmChuuihouSetteiKyori, m_nAlarmChuuihouNissuu,
      m_dtAlarmChuuihouSetteiHiduke, m_nAlarmChuuihouKyori, m_nAlarmKeihouKakuninFlg,
      m_nAlarmChuuihouKakuninFlg, m_nAlarmKeihouFlg, m_nAlarmChuuihouFlg, m_nAlarmHatureiJouken,
      m_strAlarmItemName, m_dtAlarmTourokuNichiji);
  });
}

std::string CTeiki::MakeAmountText(float amount) {
  const std::string text = FormatDouble2Always(amount);
  // An amount that rounds to nothing still reads as ".00"; the lists' "****" marks a lost value.
  return text == "****" && std::isfinite(amount) ? ".00" : text;
}

std::string CTeiki::GetStrTeikiSyumokuOf(int nTeikiSyubetu) {
  if (nTeikiSyubetu == kTeikiSyubetuSensya) return g_strSensya;
  if (nTeikiSyubetu < 0 || nTeikiSyubetu >= INT_TEIKI_SYUMOKU_NAME_COUNT) return "ｴﾗｰ";
  return g_strTeikiSyumokuName[nTeikiSyubetu];
}
