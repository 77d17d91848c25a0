/*
 * Stores a solid entry and builds its memo, work-kind and summary texts. Serialize handles the
 * CTeiki part before the class's own fields.
 */
#include "records/CTeikiSolid.h"

#include <array>

#include "platform/ArchiveXfer.h"
#include "tables/ConstStrings.h"

TAV_IMPLEMENT_SERIAL(CTeikiSolid, 1)

namespace {
constexpr WORD kLogSyubetuSensya = 203;
}

void CTeikiSolid::Serialize(CArchive& ar) {
  CTeiki::Serialize(ar);
  archive::XferFields(ar, [this](auto x) {
    // This order is the stored layout: moving or inserting a field would misread files already
    // written.
    x(m_strBikou1, m_nSolidYobi, m_fShiyouryou, m_strShiyouryou, m_strBrand, m_strHinmei, m_strSolidMemo,
      m_nSagyouSyubetu, m_strSagyouKiroku, m_strSuuryouTanni, m_wSolid1, m_wSolid2, m_wSolid3);
  });
}

std::string CTeikiSolid::GetAllMemoData() {
  return WrapMemo(m_strSagyouKiroku + m_strBrand + m_strHinmei + m_strShiyouryou);
}

std::string CTeikiSolid::GetStrSagyouSyubetu() {
  static const std::array<const char*, 16> kSagyou = {
      "交換", "補充", "添加", "新規取付", "取り外し", "分解整備", "清掃", "点検",
      "調整", "修理", "締付", "加工",     "板金",     "塗装",     "処理", "その他"};
  // Indexes 0 to 15 are valid; 16 or -1 gives the error text instead of reading outside the table.
  if (m_nSagyouSyubetu < 0 || m_nSagyouSyubetu >= static_cast<int>(kSagyou.size())) return "ｴﾗｰ";
  return kSagyou[m_nSagyouSyubetu];
}

std::string CTeikiSolid::GetStrGaiyou() {
  // A car wash shows its fixed name, other entries the item found by m_iTeikiSyubetu.
  const std::string category =
      GetLogSyubetu() == kLogSyubetuSensya ? std::string(g_strSensya) : GetStrTeikiSyumokuOf(m_iTeikiSyubetu);
  return std::string(g_strLogGroupName[0]) + "(" + category + ":" + m_strAlarmItemName + ":" + m_strHinmei +
         ")" + GetStrSagyouSyubetu();
}
