/*
 * Stores a refuelling entry and builds its two short texts, the memo text and the one-line
 * summary. Storing hands the archive to CKirokubo first and then passes the refuelling members
 * through one shared list, so the writing order and the reading order cannot drift apart. The
 * summary is also the building block of the XML exports and of one column in the all-entries tab,
 * which call it instead of formatting the litres again.
 */
#include "records/CKyuuyu.h"

#include "platform/ArchiveXfer.h"
#include "platform/StringHelpers.h"

TAV_IMPLEMENT_SERIAL(CKyuuyu, 1)

void CKyuuyu::Serialize(CArchive& ar) {
  // The base part must stay in front, because a stored entry begins with it and reading follows
  // the same order.
  CKirokubo::Serialize(ar);
  // Every field once: the same list writes a refuelling entry and reads it back in that order.
  archive::XferFields(ar, [this](auto x) {
    // The position of a name here is part of the stored layout. Swapping, adding or removing one
    // can make entries stored earlier load into the wrong members.
    x(m_nMantan, m_nKyuuyuYobi1, m_nKyuuyuYobi2, m_nNenpiSansyutuJogai, m_nMantanKyuuyuKukanSoukouPattern,
      m_nMantanKyuuyuKukanSoukouAcOffGentei, m_nNenpiToukeiSansyutuJogai, m_nSoukouKyoriMantanKyuuyuKukan,
      m_dKyuuyuRyouMantanKyuuyuKukan, m_nNenryouhiMantanKyuuyuKukan, m_nSoukouKyoriRuikei,
      m_dKyuuyuRyouRuikei, m_nNenryouhiRuikei, m_dNenryouTankaHeikinZenkaiKukan,
      m_dNenryouTankaHeikinKonkaiKukan, m_nSoukouKyoriZenkaiKyuuyu, m_dKyuuyuRyou,
      m_nNenryouGoukeiKingakuKonkai, m_nNenryouTankaKonkai, m_nNenryouSyouhizei, m_nTenkazaiTanka,
      m_dKyuuyuRyouKasan, m_nTenkazaiSyouhizei, m_dTenkazaiHonsuu, m_nNenryouTenkazaiKingaku,
      m_nNenryouAndTenkazaiKingaku, m_nNenryouZeiMode, m_strNenryouHinban, m_nNenryouKeihiKonkai,
      m_nNenryouGoukeiKingakuKeihiKomiKonkai, m_nTenkazaiZeiMode, m_strTenkazaiHinban, m_nTenkazaiKeihi,
      m_nTenkazaiGoukeiKingakuKeihiKomi, m_strKyuuyuYobi1, m_strKyuuyuYobi2,
      m_strMantanKyuuyuKukanSoukouJoukyou, m_strBikouKyuuyu, m_nNenryouSyoukei, m_nTenkazaiSyoukei,
      m_dNenryouZeiritu, m_dTenkazaiZeiritu, m_nNenryouTenkazaiUmu, m_wKyuuyuYobi, m_dNenpi1, m_dNenpi2,
      m_dNenpi4, m_dNenpi5, m_dNenpi3Zenkai, m_dNenpi6Zenkai, m_dNenpi7Zenkai, m_dNenpi8Zenkai, m_dNenpi3,
      m_dNenpi6, m_dNenpi7, m_dNenpi8, m_strNenryouSyurui, m_strNenryouBrand, m_strNenryouTenkazaiName,
      m_strNenryouSyuruiZenkaiMantan, m_strNenryouBrandZenkaiMantan, m_strNenryouTenkazaiNameZenkaiMantan,
      m_strEngineOilBrand, m_strEngineOilGradeAPI, m_strEngineOilGradeGF, m_strEngineOilGradeJASO,
      m_strEngineOilHinmei, m_strEngineOilNendo1, m_strEngineOilNendo2, m_strEngineOilTenkazaiName,
      m_nEngineOilTenkazaiUmu, m_fEngineOilRyou, m_strEngineOilBrandZenkaiMantan,
      m_strEngineOilGradeAPIZenkaiMantan, m_strEngineOilGradeGFZenkaiMantan,
      m_strEngineOilGradeJASOZenkaiMantan, m_strEngineOilHinmeiZenkaiMantan, m_strEngineOilNendo1ZenkaiMantan,
      m_strEngineOilNendo2ZenkaiMantan, m_strEngineOilTenkazaiNameZenkaiMantan,
      m_nEngineOilTenkazaiUmuZenkaiMantan, m_fEngineOilRyouZenkaiMantan, m_nSelfKyuuyu, m_strTenkazaiName,
      m_strTenkazaiBrand, m_strTenkazaiURL, m_strTenkazaiYobi, m_iTenkazaiYobi, m_dtTenkazaiTourokuNichiji,
      m_dNenpikeiNenpi, m_dNenpikeiNenpiKanzan, m_nNenpikeiNyuuryoku, m_strNenpikeiTanni, m_nNenpikeiYuukou);
  });
}

std::string CKyuuyu::GetAllMemoData() {
  // m_strBikouKyuuyu comes first and the other note follows with nothing between them: "A" and "B"
  // reach WrapMemo as "AB".
  return WrapMemo(m_strBikouKyuuyu + m_strMantanKyuuyuKukanSoukouJoukyou);
}

std::string CKyuuyu::GetStrGaiyou() {
  // Made once per entry for every totals file: one buffer, not one per joined piece.
  const std::string litres = FormatDouble2(m_dKyuuyuRyou);
  std::string text;
  // The 64 covers the fixed labels: in UTF-8 the longer tank label gives 12 + 18 + 12 = 42 bytes,
  // which leaves room to spare before the litres and the brand are counted.
  text.reserve(64 + litres.size() + m_strNenryouBrand.size());
  // Any m_nMantan other than 1 gets the not-full label.
  text.append("給油　：")
      .append(m_nMantan == 1 ? "（満タン）" : "（非満タン）")
      .append(litres)
      .append("リッター");
  text.append(m_strNenryouBrand);
  return text;
}
